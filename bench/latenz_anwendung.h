// The application of morvex-latenz: a QApplication that lets the measurement
// look at every event before it is delivered and learn when the outermost
// event handled by the loop has returned, paint and flush included.
#pragma once

#include <QApplication>
#include <functional>

class TMessanwendung final : public QApplication {
public:
    TMessanwendung(int& argc, char** argv) : QApplication(argc, argv) {}

    // aussen: the loop itself delivers the event, it is not sent from inside another one.
    std::function<void(QObject* ziel, QEvent* ereignis, bool aussen)> VorDerZustellung;
    // The outermost event has returned; only its type is passed, as a posted event is gone by then.
    std::function<void(QEvent::Type art)> NachDemEreignis;

    bool notify(QObject* ziel, QEvent* ereignis) override {
        const QEvent::Type art = ereignis->type();
        if (VorDerZustellung) VorDerZustellung(ziel, ereignis, tiefe_ == 0);
        ++tiefe_;
        const bool ergebnis = QApplication::notify(ziel, ereignis);
        if (--tiefe_ == 0 && NachDemEreignis) NachDemEreignis(art);
        return ergebnis;
    }

private:
    int tiefe_ = 0;
};
