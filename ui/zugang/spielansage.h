// What a blind player hears of the game, in words: the start and the side
// played, the piece picked up or put back, each move with what it captured
// or whether it reached a base line, a refused move's message and the end of
// the game; the player's own move only briefly, so that the computer's
// answer follows at once. An answer that comes within a moment of the own
// move is said first, the own move after it in the same utterance. It listens to the game's notifications
// itself; each thing is said once, a winning move before the end. The computer's move is said once the
// board shows it, and whatever follows it after it.
#pragma once

#include <QString>
#include <QTimer>
#include <string>

#include "core/typen.h"
#include "engine/zugwahl.h"
#include "spiel/spielbeobachter.h"
#include "ui/partie/nachdemmalen.h"
#include "ui/zugang/ansage.h"

class TPartie;

// The level as the menu names it: "Anfänger", "Fortgeschrittener", "Profi".
QString Stufenname(TStufe stufe);

class TSpielAnsage {
public:
    // partie: the game whose notifications it connects to, its state, level and the colours its pieces are
    // shown in (Rot and Grün instead of Schwarz and Weiß).
    TSpielAnsage(TAnsager& ansager, const TPartie& partie);
    // A typed move picks its piece up only to play it at once: that is not said.
    void AuswahlStill(bool still) { auswahlStill_ = still; }

    // The game's notifications of the same names.
    void SpielBegonnen(TSeite spielerseite);
    void ZugGespielt(const TGespielterZug& zug);
    void AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt);
    void EingabeVerworfen(TVerworfen wie, TRegelbruch bruch);
    void SpielBeendet(TSpielende grund);

    // How long the own move waits for the computer's answer to go first.
    static constexpr int AntwortWarteMs = 250;

private:
    // The own move still waiting, said now: before anything else is said.
    void EigenenZugSagen();
    // At once, or after the board's repaint: then everything after it waits too, to keep the order.
    void Sagen(const QString& text, TAnsageArt art, bool nachDemMalen = false);

    TAnsager& ansager_;
    const TPartie& partie_;
    bool auswahlStill_ = false;
    // The piece picked up was just let go: a refusal that follows says so.
    bool ebenAbgelegt_ = false;
    QString eigenerZug_;  // the own move's words, waiting for the answer
    QTimer warteTakt_;
    TNachDemMalen nachDemMalen_;
};
