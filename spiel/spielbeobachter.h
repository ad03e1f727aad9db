// What the game tells whoever shows it, in the game's own words: moves and
// positions, the piece being entered, messages, the score, the clocks, whose
// turn it is, which actions are allowed, the level and how a game ended.
// How to show them is the window's business; the tests record them.
#pragma once

#include <cstdint>

#include "core/typen.h"
#include "core/zugpruefung.h"
#include "engine/zugwahl.h"
#include "spiel/gespielterzug.h"

// Who may move now: nobody before the first game and after the end of one.
enum class TZugrecht : std::uint8_t { Niemand, Mensch, Computer };

enum class TSpielende : std::uint8_t {
    Gewonnen,                 // the human's move won
    Verloren,                 // the computer's piece still stands on the human's base line
    GrundlinieNichtGeklaert,  // the human's move did not answer the computer's base-line move
    ComputerGewinnt,          // the computer's move won
    Aufgegeben,
    ComputerOhneZug,  // the computer had no move to play
};

// Why the piece or move being entered is gone.
enum class TVerworfen : std::uint8_t {
    Abgelehnt,  // the rules refused it; the broken rule comes with it
    Abgelegt,   // the human put the selected piece back
};

// The actions a person may take now.
struct TAktionen {
    bool Starten = true;  // as Weiss or as Schwarz
    bool Aufgeben = false;
    bool StufeWaehlen = true;

    friend bool operator==(const TAktionen&, const TAktionen&) = default;
};

class TSpielBeobachter {
public:
    virtual ~TSpielBeobachter() = default;
    // Nothing to report: the game waits for a start or for the human's move (whoever
    // shows it may show its title then). A refusal comes as EingabeVerworfen, the
    // end of a game as SpielBeendet alone.
    virtual void NichtsZuMelden() = 0;

    // A new game has begun; the human plays spielerseite, the board is oriented for it.
    virtual void SpielBegonnen(TSeite spielerseite) = 0;
    // The whole position is new (a new game, or one continued from a given position).
    virtual void StellungGeaendert(const TStellung& stellung) = 0;
    // A move has been applied to the game's position.
    virtual void ZugGespielt(const TGespielterZug& zug) = 0;
    // The human's piece on feld is selected, or no longer.
    virtual void AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt) = 0;
    // The piece or move being entered was refused or dropped: the human starts again. bruch is
    // the rule it broke, Keiner when it was put back.
    virtual void EingabeVerworfen(TVerworfen wie, TRegelbruch bruch) = 0;
    // The running score, from the computer's point of view.
    virtual void BewertungGeaendert(std::int32_t spielbewertung) = 0;
    // The time seite has taken in this game.
    virtual void UhrGeaendert(TSeite seite, std::uint32_t millisekunden) = 0;
    virtual void ZugrechtGeaendert(TZugrecht zugrecht) = 0;
    virtual void AktionenGeaendert(TAktionen aktionen) = 0;
    virtual void StufeGewaehlt(TStufe stufe) = 0;
    // A move list of the computer's turn was full: no game has ever needed that many moves.
    virtual void ZuglisteUebergelaufen() = 0;
    // The game is over; grund says how.
    virtual void SpielBeendet(TSpielende grund) = 0;
};
