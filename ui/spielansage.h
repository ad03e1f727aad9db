// What a blind player hears of the game, in words: the start and the side
// played, the piece picked up or put back, each move with what it captured
// or whether it reached a base line, a refused move's message and the end of
// the game; the player's own move only briefly, so that the computer's
// answer follows at once. An answer that comes within a moment of the own
// move is said first, the own move after it in the same utterance. Fed by the main window from the game's
// notifications; each thing is said once, a winning move before the end.
#pragma once

#include <QString>
#include <QTimer>
#include <string>

#include "core/typen.h"
#include "engine/zugwahl.h"
#include "spiel/spielbeobachter.h"

class TAnsager;
class TBrett;

// The level as the menu names it: "Anfänger", "Fortgeschrittener", "Profi".
QString Stufenname(TStufe stufe);

class TSpielAnsage {
public:
    // brett: the game's state and the colours the pieces are shown in.
    TSpielAnsage(TAnsager& ansager, const TBrett& brett);

    // The game's notifications of the same names.
    void MeldungGesetzt(const std::string& text);
    void SpielBegonnen(TSeite spielerseite, TStufe stufe);
    void ZugGespielt(const TGespielterZug& zug);
    void AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt);
    void EingabeVerworfen(TVerworfen wie);
    void SpielBeendet(TSpielende grund);

    // How long the own move waits for the computer's answer to go first.
    static constexpr int AntwortWarteMs = 250;

private:
    // The own move still waiting, said now: before anything else is said.
    void EigenenZugSagen();

    TAnsager& ansager_;
    const TBrett& brett_;
    // The latest message: a refusal is said in its words.
    QString meldung_;
    // The piece picked up was just let go: a refusal that follows says so.
    bool ebenAbgelegt_ = false;
    QString eigenerZug_;  // the own move's words, waiting for the answer
    QTimer warteTakt_;
};
