// The computer's choice of one move, cut into steps so that its caller can
// let other work in between: the turn begins by listing the candidates, and
// every further step values one of them by a full search. The move choice
// knows neither windows nor clocks; whoever drives it decides when a step runs.
#pragma once

#include <cstdint>

#include "core/maskenstellung.h"
#include "core/typen.h"
#include "core/zufall.h"
#include "engine/stufen.h"
#include "engine/suchhelfer.h"
#include "engine/suchzaehler.h"
#include "engine/zugliste.h"

// What the choice reads of the game; it never changes it.
struct TZugwahlEingabe {
    TStellung Stellung;
    TSeite AmZug = Weiss;
    std::int32_t Spielbewertung = 0;  // from the point of view of the side to move
    std::int32_t Zugzahl = 0;         // the opponent's moves so far
};

// The outcome of one step.
enum class TZugwahlSchritt : std::uint8_t {
    KandidatBewertet,  // one candidate valued, more steps to come
    ZugGewaehlt,       // no candidate left: GewaehlterZug() is this turn's move
    KeinZug,           // no candidate left and none was valued: there is no move to play
};

class TZugwahl {
public:
    TZugListe Kandidatenliste{};
    TFeldzug BesterZug{};  // kept across turns; only a candidate of this turn may be played
    std::int32_t BesteBewertung = -9999;

    // The level holds for every turn until the next is set.
    void StufeSetzen(TStufe stufe) { stufe_ = stufe; }
    TStufe Stufe() const { return stufe_; }

    // With threads to help, the candidates further down the list are valued
    // on them while the steps take the values in order; null, or a helper
    // without threads, values each candidate in its own step.
    void HelferSetzen(TSuchhelfer* helfer) { helfer_ = helfer; }

    // Lists the candidates of the side to move and keeps what the steps read
    // of the game, the position with its masks built once for every search.
    void ZugBeginnen(const TZugwahlEingabe& eingabe);

    // Values the candidate generated last, or, with none left, ends the turn.
    TZugwahlSchritt Schritt(TZufall& zufall);

    TFeldzug GewaehlterZug() const { return BesterZug; }

    // The value of the candidate the last step valued.
    std::int32_t LetzterWert() const { return letzterWert_; }

    // Whether the last ZugBeginnen or Schritt found a move list full and
    // dropped moves from it; the game tells the user.
    bool Uebergelaufen() const { return uebergelaufen_; }

    // What the searches of this turn counted; ZugBeginnen sets them to 0.
    const TSuchzaehler& Zaehler() const { return zaehler_; }

private:
    TStufe stufe_ = Anfangsstufe;
    // The turn's input as ZugBeginnen found it; before the first turn a zero value no step reads.
    TMaskenstellung stellung_{TStellung{}};
    TSeite amZug_ = Weiss;
    std::int32_t spielbewertung_ = 0;
    std::int32_t zugzahl_ = 0;
    TSuchzaehler zaehler_;
    TSuchhelfer* helfer_ = nullptr;
    bool mitHelfern_ = false;  // this turn's candidates go to helfer_
    int genommen_ = 0;         // candidates taken this turn
    std::int32_t letzterWert_ = 0;
    bool uebergelaufen_ = false;
    bool kandidatBewertet_ = false;
};

// A whole turn at once, for tools and tests: the chosen move, or false when
// there is none.
bool ZugWaehlen(TZugwahl& zugwahl, const TZugwahlEingabe& eingabe, TZufall& zufall, TFeldzug& zug);
