// A position together with its masks: the fields of each side and of each
// kind of piece. The hot loops ask the masks; the position stays the value
// the rules speak of. Both change only together, through Ziehen.
#pragma once

#include <array>

#include "core/bits.h"
#include "core/stellung.h"
#include "core/typen.h"

struct TMasken {
    std::array<TMaske, 2> Seite{};  // by Weiss and Schwarz
    std::array<TMaske, 6> Art{};    // by Figurenart, both sides

    TMaske Alle() const { return Seite[Weiss] | Seite[Schwarz]; }
};

inline TMasken MaskenAus(const TStellung& stellung) {
    TMasken masken;
    for (int feld = 0; feld < Brettgroesse * Brettgroesse; ++feld) {
        const TFigur& figur = stellung[TFeldNr(feld)];
        if (figur.Besitzer == Leer) continue;
        masken.Seite[figur.Besitzer] |= FeldBit(feld);
        masken.Art[Figurenart(figur)] |= FeldBit(feld);
    }
    return masken;
}

struct TMaskenstellung {
    TStellung Stellung;
    TMasken Masken;

    explicit TMaskenstellung(const TStellung& stellung) : Stellung(stellung), Masken(MaskenAus(stellung)) {}

    // ZugAusfuehren, with the masks moved along: whatever stood on the
    // target is gone, and the piece leaves its source for the target.
    void Ziehen(TFeldzug zug) {
        const TFigur figur = Stellung[zug.Von];
        const TMaske nach = FeldBit(zug.Nach);
        for (TMaske& maske : Masken.Seite) maske &= ~nach;
        for (TMaske& maske : Masken.Art) maske &= ~nach;
        Masken.Seite[figur.Besitzer] ^= FeldBit(zug.Von) | nach;
        Masken.Art[Figurenart(figur)] ^= FeldBit(zug.Von) | nach;
        ZugAusfuehren(Stellung, zug);
    }
};
