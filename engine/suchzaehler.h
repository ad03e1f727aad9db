// What a search counts besides its value: the calls of Suche and of the
// exchange estimate (one per step of a recapture chain), which the bench
// reports, and the moves a full reply list had to drop, which the game
// reports to the user. The caller owns the counts and hands them down the
// recursion, so two searches never share them.
#pragma once

#include <cstdint>

struct TSuchzaehler {
    std::uint64_t Suche = 0;
    std::uint64_t AbtauschWert = 0;
    std::uint64_t Verworfen = 0;

    TSuchzaehler& operator+=(const TSuchzaehler& andere) {
        Suche += andere.Suche;
        AbtauschWert += andere.AbtauschWert;
        Verworfen += andere.Verworfen;
        return *this;
    }
};
