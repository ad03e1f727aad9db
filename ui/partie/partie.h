// The running game beside the windows. It owns the game (TSpiel) with its
// notifications as Qt signals (TSpielSignale), its clock and random numbers,
// the two timers that tick the human's clock and run the computer's turn one
// step per event, the queue that lets that turn start only behind the
// repaints already asked for, the game read back ply by ply, and the colour
// scheme. The window, the board, its cells, the announcer and the keys take
// it: they hand it what the person does and show or speak what it tells them.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "core/uhr.h"
#include "core/zufall.h"
#include "spiel/spiel.h"
#include "ui/partie/nachdemmalen.h"
#include "ui/partie/rueckblick.h"
#include "ui/partie/spielsignale.h"
#include "ui/worte/farbschema.h"

class TPartie : public QObject {
    Q_OBJECT

public:
    // With the system's clock and random numbers seeded from the time of day.
    explicit TPartie(QObject* eltern = nullptr);
    // With a given clock and random numbers, which outlive the game.
    TPartie(TUhr& uhr, TZufall& zufall, QObject* eltern = nullptr);

    const TSpiel& Spiel() const { return spiel_; }
    const TSpielzustand& Zustand() const { return spiel_.Zustand(); }
    TStufe Stufe() const { return spiel_.Stufe(); }
    TZugrecht Zugrecht() const { return spiel_.Zugrecht(); }
    // What the game tells, to every part that shows it; whoever connects first hears first.
    const TSpielSignale& Signale() const { return signale_; }
    // For tests that tell the parts what the game would.
    TSpielSignale& Signale() { return signale_; }
    const TFarbschema& Farbschema() const { return farbschema_; }

    // Ticks the human's clock while a game runs.
    const QTimer& SpielerUhrTakt() const { return spielerUhrTakt_; }
    // Runs one step of the computer's turn per event while it is to move: a zero interval lets the loop deliver
    // whatever waits (repaints, clock ticks, the resign button) between two steps.
    const QTimer& ComputerzugTakt() const { return computerzugTakt_; }

    // Tells how things stand before the first game, to whoever listens by now: the banner, the level, the
    // actions allowed.
    void Vorstellen();
    // What the person does, in the game's words.
    void Starten(TSeite spielerseite) { spiel_.Starten(spielerseite); }
    void FeldGewaehlt(TFeldNr feld) { spiel_.FeldGewaehlt(feld); }
    void AuswahlAufheben() { spiel_.AuswahlAufheben(); }
    void Aufgeben() { spiel_.Aufgeben(); }
    void StufeWaehlen(TStufe stufe) { spiel_.StufeWaehlen(stufe); }
    // Continues the running game from a given position (tests).
    void StellungVorgeben(const TStellung& stellung, TSeite amZug, std::int32_t spielbewertung) {
        spiel_.StellungVorgeben(stellung, amZug, spielbewertung);
    }
    void FarbschemaWaehlen(TFarbschema farbschema);

    // The game read back one ply at a time, each in full (the keys V and N): back from the newest, or on from
    // the first, from the ply read last. A new ply or a new game starts afresh.
    QString ZugZurueck() { return rueckblick_.Zurueck(Zustand()); }
    QString ZugVor() { return rueckblick_.Vor(Zustand()); }

signals:
    // After each step of the computer's turn, once every part has shown what it changed.
    void ComputerSchrittGetan(TComputerSchritt schritt);
    void FarbschemaGeaendert(TFarbschema farbschema);

private:
    void TakteAnlegen();
    void ZugrechtGeaendert(TZugrecht zugrecht);

    TSystemUhr systemUhr_;
    TSystemZufall systemZufall_;  // seeded from the clock when the game is created
    TSpielSignale signale_;
    TSpiel spiel_;
    QTimer spielerUhrTakt_;
    QTimer computerzugTakt_;
    // Starts the computer's turn once the window shows the position it starts from.
    TNachDemMalen nachDemMalen_;
    TRueckblick rueckblick_;
    TFarbschema farbschema_;
};
