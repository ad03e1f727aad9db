// The exchange estimate at the leaves of the search: a move is scored
// together with the chain of recaptures that may follow on its target field.
#pragma once

#include <cstdint>

#include "core/typen.h"
#include "engine/figurenmasken.h"

// A capturer's field; Zeile 0 means there is none.
struct TSchlagfeld {
    std::uint8_t Zeile = 0;
    std::uint8_t Spalte = 0;
};

// Names two of seite's pieces that can capture on (zeile, spalte): the one of
// lowest material and the one that gains most position. With no capturer,
// bestplatziert.Zeile is 0 and billigster is left as it was.
void RueckschlagSuchen(const TStellung& stellung, int zeile, int spalte, TSeite seite, TSchlagfeld& billigster,
                       TSchlagfeld& bestplatziert);

// The move's score for seite with the exchange on its target included; once
// a recapture exists the result is never below 0.
std::int32_t AbtauschWert(const TStellung& stellung, int vonZeile, int vonSpalte, int nachZeile, int nachSpalte,
                          TSeite seite);

// The same for the engine's inner loop: fields as numbers 0..35 and the
// masks of the position passed in, so nothing is derived again.
std::int32_t AbtauschWert(const TStellung& stellung, const TFigurenmasken& masken, int von, int nach, TSeite seite);
