#include "ui/partie/partie.h"

TPartie::TPartie(QObject* eltern) : QObject(eltern), spiel_(signale_.Beobachter(), systemUhr_, systemZufall_) {
    TakteAnlegen();
}

TPartie::TPartie(TUhr& uhr, TZufall& zufall, QObject* eltern)
    : QObject(eltern), spiel_(signale_.Beobachter(), uhr, zufall) {
    TakteAnlegen();
}

void TPartie::TakteAnlegen() {
    spielerUhrTakt_.setObjectName(QStringLiteral("SpielerUhrTakt"));
    // The clock measures the time itself; precise ticks show each new second as it passes.
    spielerUhrTakt_.setTimerType(Qt::PreciseTimer);
    spielerUhrTakt_.setInterval(static_cast<int>(UhrTaktMs));
    connect(&spielerUhrTakt_, &QTimer::timeout, this, [this] { spiel_.UhrTakt(); });

    computerzugTakt_.setObjectName(QStringLiteral("ComputerzugTakt"));
    computerzugTakt_.setTimerType(Qt::PreciseTimer);
    computerzugTakt_.setInterval(0);
    connect(&computerzugTakt_, &QTimer::timeout, this, [this] { emit ComputerSchrittGetan(spiel_.ComputerSchritt()); });

    connect(&signale_, &TSpielSignale::ZugrechtGeaendert, this, &TPartie::ZugrechtGeaendert);
    connect(&signale_, &TSpielSignale::SpielBegonnen, this, [this] { rueckblick_.Zuruecksetzen(); });
    connect(&signale_, &TSpielSignale::ZugGespielt, this, [this] { rueckblick_.Zuruecksetzen(); });
}

void TPartie::Vorstellen() { spiel_.Vorstellen(); }

// Each part shows the new colours, a finished game's last position included.
void TPartie::FarbschemaWaehlen(TFarbschema farbschema) {
    farbschema_ = farbschema;
    emit FarbschemaGeaendert(farbschema_);
}

// The human's clock runs while a game does, a clock already running keeping its count. While the computer is
// to move, its steps run. Its turn starts only once the
// window shows the position it starts from: the first step waits behind the
// repaints already asked for (the human's move, its label), so the human's
// move is seen before the turn takes the loop.
void TPartie::ZugrechtGeaendert(TZugrecht zugrecht) {
    if (zugrecht == TZugrecht::Niemand)
        spielerUhrTakt_.stop();
    else if (!spielerUhrTakt_.isActive())
        spielerUhrTakt_.start();
    if (zugrecht != TZugrecht::Computer) {
        computerzugTakt_.stop();
        return;
    }
    if (computerzugTakt_.isActive()) return;
    nachDemMalen_.Einreihen([this] {
        if (spiel_.Zugrecht() == TZugrecht::Computer) computerzugTakt_.start();
    });
}
