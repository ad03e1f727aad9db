#include "ui/zeitgeber.h"

namespace {

// "As soon as the loop is free" is Qt's zero-interval timer: it fires on the
// next pass of the event loop, after the input, paint and posted events that
// are waiting, instead of sleeping a millisecond first.
int TimerIntervall(unsigned intervall) { return intervall == 1 ? 0 : static_cast<int>(intervall); }

}  // namespace

TZeitgeber::TZeitgeber(QObject* eltern, const QString& name, bool enabled, unsigned intervall)
    : QObject(eltern), enabled_(enabled), intervall_(intervall) {
    setObjectName(name);
    // The game clock adds the nominal interval per tick: no coalescing shifts the ticks.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TZeitgeber::OnTimer);
    Aktualisieren();
}

void TZeitgeber::EnabledSetzen(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Aktualisieren();
}

void TZeitgeber::IntervallSetzen(unsigned millisekunden) {
    if (millisekunden == intervall_) return;
    intervall_ = millisekunden;
    Aktualisieren();
}

void TZeitgeber::Aktualisieren() {
    if (enabled_ && intervall_ > 0)
        timer_.start(TimerIntervall(intervall_));
    else
        timer_.stop();
}
