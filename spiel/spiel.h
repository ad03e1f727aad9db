// The game: runs one game of Brunic between a person and the computer from
// its start to its end. Actions come in in the game's words (a field was
// chosen, start as Weiss or as Schwarz, resign, one step of the computer's
// turn, one tick of the clock); what changed goes out to a TSpielBeobachter.
// Nothing here knows a window: whoever drives the game decides when the
// computer's next step runs, so it can let other work in between.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/uhr.h"
#include "core/zufall.h"
#include "engine/zugwahl.h"
#include "spiel/spielbeobachter.h"
#include "spiel/spielzustand.h"

// The moves a game holds before its list grows.
inline constexpr std::size_t ZugReserve = 1024;

// The period of the human's clock: how often whoever runs the game calls UhrTakt.
inline constexpr std::uint32_t UhrTaktMs = 100;

// What one step of the computer's turn did.
enum class TComputerSchritt : std::uint8_t {
    Keiner,              // the computer is not to move: nothing happened
    KandidatenGelistet,  // the turn began
    KandidatBewertet,
    ZugGewaehlt,  // the next step plays it
    KeinZug,      // no move to play: the game has ended
    ZugGespielt,  // the turn is over
};

class TSpiel {
public:
    TSpiel(TSpielBeobachter& beobachter, TUhr& uhr, TZufall& zufall);

    const TSpielzustand& Zustand() const { return zustand_; }
    const TZugwahl& Zugwahl() const { return zugwahl_; }
    TStufe Stufe() const { return zugwahl_.Stufe(); }
    TZugrecht Zugrecht() const;

    // Tells the observer how things stand before the first game: the
    // banner, the level and the actions allowed.
    void Vorstellen();

    // Continues the running game from a given position, for tests and tools:
    // sets the position, the side to move and the score, and counts the pieces.
    void StellungVorgeben(const TStellung& stellung, TSeite amZug, std::int32_t spielbewertung);

    // A new game; the computer moves first when the human plays Schwarz.
    void Starten(TSeite spielerseite);
    // The human chose a field: the piece to move, then its target. Fields off the board are ignored.
    void FeldGewaehlt(TFeldNr feld);
    // The selected piece is no longer selected.
    void AuswahlAufheben();
    void Aufgeben();
    // Between games only: the level holds for the whole of the next game.
    void StufeWaehlen(TStufe stufe);

    // One step of the computer's turn; run one after the other while
    // Zugrecht() is TZugrecht::Computer. Steps at any other time do nothing.
    TComputerSchritt ComputerSchritt();
    // While a game runs, the human's clock adds the time since the game's start or the tick before, measured
    // on the monotonic clock: a late tick loses nothing.
    void UhrTakt();

private:
    enum class TPhase : std::uint8_t { Auflisten, Bewerten, Ausspielen };

    void SpielBeenden(TSpielende grund);
    void SpielerzugSpielen(TFeldzug zug);
    void ComputerzugSpielen();
    void ZugMelden(const TGespielterZug& gespielt);
    // Drops the selected piece and reports it; false when none was selected.
    bool AuswahlLoesen();
    void ZugrechtMelden();
    // The computer's clock counts only the time spent inside its own steps.
    void RechenzeitBuchen(std::int64_t beginn);

    TSpielBeobachter& beobachter_;
    TUhr& uhr_;
    TZufall& zufall_;
    TSpielzustand zustand_;
    // The machine's other cores value candidates ahead of the steps.
    TSuchhelfer helfer_{Suchfaeden() - 1};
    TZugwahl zugwahl_;
    TPhase phase_ = TPhase::Auflisten;
    std::int64_t letzterTakt_ = 0;  // the monotonic time the human's clock counted up to
};
