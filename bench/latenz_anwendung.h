// The application of morvex-latenz: a QApplication that lets the measurement
// look at every event before it is delivered and learn when the outermost
// event handled by the loop has returned, paint and flush included.
#pragma once

#include <QApplication>
#include <functional>

class TMessanwendung final : public QApplication {
public:
    TMessanwendung(int& argc, char** argv) : QApplication(argc, argv) {}

    std::function<void(QObject* ziel, QEvent* ereignis)> VorDerZustellung;
    std::function<void()> NachDemEreignis;

    bool notify(QObject* ziel, QEvent* ereignis) override {
        if (VorDerZustellung) VorDerZustellung(ziel, ereignis);
        ++tiefe_;
        const bool ergebnis = QApplication::notify(ziel, ereignis);
        if (--tiefe_ == 0 && NachDemEreignis) NachDemEreignis();
        return ergebnis;
    }

private:
    int tiefe_ = 0;
};
