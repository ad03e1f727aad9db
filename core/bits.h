// Sets of fields as 36-bit masks, bit n for the field numbered n, and the
// few operations on them that the rules and the engine use.
#pragma once

#include <bit>
#include <cstdint>

#include "core/typen.h"

using TMaske = std::uint64_t;

constexpr TMaske FeldBit(int feld) { return TMaske{1} << feld; }
constexpr bool Enthaelt(TMaske maske, int feld) { return ((maske >> feld) & 1) != 0; }

// The lowest and the highest field of a mask that is not empty.
constexpr TFeldNr NiedrigstesFeld(TMaske maske) { return TFeldNr(std::countr_zero(maske)); }
constexpr TFeldNr HoechstesFeld(TMaske maske) { return TFeldNr(63 - std::countl_zero(maske)); }

// Takes the lowest field out of the mask and returns it.
constexpr TFeldNr FeldAbnehmen(TMaske& maske) {
    const TFeldNr feld = NiedrigstesFeld(maske);
    maske &= maske - 1;
    return feld;
}

// The number of set bits of every byte, in that byte. Counts of several
// masks can be added so before one final Bytesumme while no byte passes 255.
constexpr TMaske BitsJeByte(TMaske maske) {
    maske -= (maske >> 1) & 0x5555555555555555u;
    maske = (maske & 0x3333333333333333u) + ((maske >> 2) & 0x3333333333333333u);
    return (maske + (maske >> 4)) & 0x0f0f0f0f0f0f0f0fu;
}
constexpr int Bytesumme(TMaske bytes) {
    const TMaske paare = (bytes & 0x00ff00ff00ff00ffu) + ((bytes >> 8) & 0x00ff00ff00ff00ffu);
    return static_cast<int>((paare * 0x0001000100010001u) >> 48);
}
