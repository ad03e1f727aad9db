// A timer that behaves like the toolkit's: it runs while it is enabled and
// its interval is above 0. The chain of the computer's turn leaves its timers
// enabled and switches them by the interval alone: 0 stops one, 1 makes it
// fire as soon as the event loop is free (a zero-interval QTimer, so each
// step is its own event and whatever waits in the loop comes in between).
#pragma once

#include <QObject>
#include <QTimer>

class TZeitgeber : public QObject {
    Q_OBJECT

public:
    TZeitgeber(QObject* eltern, const QString& name, bool enabled, unsigned intervall);

    bool Enabled() const { return enabled_; }
    void EnabledSetzen(bool enabled);

    unsigned Intervall() const { return intervall_; }
    // A new interval restarts the count, as in the toolkit; the same one changes nothing.
    void IntervallSetzen(unsigned millisekunden);

    bool Laeuft() const { return timer_.isActive(); }
    // The interval the Qt timer runs with: 0 for interval 1.
    int QtIntervall() const { return timer_.interval(); }

signals:
    void OnTimer();

private:
    void Aktualisieren();

    QTimer timer_;
    bool enabled_;
    unsigned intervall_;
};
