// The computer's turn, cut into timer events so that the window is never
// blocked for longer than the valuation of one candidate move.
#pragma once

#include <cstdint>

#include "core/fenster.h"
#include "core/spielzustand.h"
#include "core/uhr.h"
#include "engine/zugliste.h"

struct TSpielstaerke {
    std::int32_t Rechentiefe;  // depth budget of the search
    std::int32_t Volltiefe;    // full-width budget of the search
};

inline constexpr TSpielstaerke Anfaenger{4, 2};
inline constexpr TSpielstaerke Fortgeschrittener{6, 4};
inline constexpr TSpielstaerke Profi{10, 6};

class TZugwahl {
public:
    std::int32_t Rechentiefe = Fortgeschrittener.Rechentiefe;
    std::int32_t Volltiefe = Fortgeschrittener.Volltiefe;
    TZugListe Kandidatenliste{};
    TListenZug BesterZug{};  // kept across turns; only a candidate of this turn may be played
    std::int32_t BesteBewertung = -9999;

    void StaerkeSetzen(TSpielstaerke staerke);

    // Lists the candidates of the side to move and starts ZugwahlTimer.
    void AlleZuegeTimerTimer(TSpielzustand& zustand, TFenster& fenster, TUhr& uhr);

    // Values one candidate per call. When none is left it hands the best one
    // to the completion through LetzterZug and starts CompZugEndeTimer, and
    // returns true; if this turn had no candidate at all it starts nothing
    // and returns false, so the caller can end the game.
    bool ZugwahlTimerTimer(TSpielzustand& zustand, TFenster& fenster, TUhr& uhr, TZufall& zufall);

private:
    bool kandidatBewertet_ = false;
};
