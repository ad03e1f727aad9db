// What the monkey test checks in the real main window. Every change of the
// position is a new game or one legal move of the side to move, the
// computer's from its generator's list; the score follows the moves; after a
// game's end nothing of it changes; controls, cursor, timers, clock and
// coordinate labels match the game's state; and after every event and
// computer move the board on the screen is pixel for pixel a fresh paint of
// the game's state, the chosen colours and the keys' focus by a second board,
// and its sampled field colours agree with the position.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <map>

#include "spiel/spielzustand.h"
#include "tests/spielverfolgung.h"
#include "ui/brett/brett.h"
#include "ui/fenster/brunicform.h"

class TAffenPruefung : public QObject {
public:
    // Follows the computer's turn from inside: it hooks onto the game's steps after the game's own handlers.
    TAffenPruefung(const TPartie& partie, TBrunicForm& form);

    // After every event of the monkey; false at the first broken invariant, whose text Fehler() gives.
    bool Pruefen(const QString& ereignis);
    const QString& Fehler() const { return fehler_; }

    int Spiele = 0;
    int Spielerzuege = 0;
    int Computerzuege = 0;
    int Brettvergleiche = 0;
    std::map<QString, int> Enden;  // games by the message they ended with

private:
    enum class TQuelle { Ereignis, Kandidat, Computerzug };

    void Nachsehen(TQuelle quelle);
    void Uebergang(TQuelle quelle);
    void Steuerung();
    void Brett();
    void Melden(const QString& text);

    const TPartie& partie_;
    TBrunicForm& form_;
    TSpielzustand vorher_;
    QString zugLabelVorher_;
    QString meldungVorher_;
    TSpielverfolgung verfolgung_;
    TSpielzustand vergleichszustand_;
    TFarbschema vergleichsfarben_;
    TBrett vergleich_{nullptr, vergleichszustand_, vergleichsfarben_};
    QString ereignis_;
    TQuelle quelle_ = TQuelle::Ereignis;
    QString fehler_;
};
