// The value of one move by a depth-limited negamax without pruning.
#pragma once

#include <cstdint>

#include "core/maskenstellung.h"
#include "core/typen.h"
#include "engine/suchzaehler.h"

// The value of the move for seite (higher is better for it). The full-width
// budget counts the levels whose replies are all moves before only captures
// and goal-row moves are followed; the depth budget is spent one unit per
// reply searched further, so the replies taken first are searched deepest
// and the rest are scored by the exchange estimate. Both budgets are at
// least 1. The calls and the replies that found a list full are added to zaehler.
std::int32_t Suche(const TMaskenstellung& maskenstellung, TFeldzug zug, TSeite seite, unsigned vollBudget,
                   unsigned tiefenBudget, TSuchzaehler& zaehler);

// The same on a bare position, counting for no one.
inline std::int32_t Suche(const TStellung& stellung, TFeldzug zug, TSeite seite, unsigned vollBudget,
                          unsigned tiefenBudget) {
    TSuchzaehler zaehler;
    return Suche(TMaskenstellung(stellung), zug, seite, vollBudget, tiefenBudget, zaehler);
}
