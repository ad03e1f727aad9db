#include "ui/zeitgeber.h"

TZeitgeber::TZeitgeber(QObject* eltern, const QString& name, bool enabled, unsigned intervall)
    : QObject(eltern), enabled_(enabled), intervall_(intervall) {
    setObjectName(name);
    // The 1 ms steps of the computer's turn must not be stretched by timer coalescing.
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
        timer_.start(static_cast<int>(intervall_));
    else
        timer_.stop();
}
