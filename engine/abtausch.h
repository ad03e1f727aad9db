// The exchange estimate at the leaves of the search: a move is scored
// together with the chain of recaptures that may follow on its target field.
#pragma once

#include <cstdint>

#include "core/bits.h"
#include "core/maskenstellung.h"
#include "core/typen.h"
#include "engine/bewertung.h"
#include "engine/suchzaehler.h"

// Among the capturers on ziel (at least one, all of one side): the one of
// lowest material, and the one whose kind gains most position by moving to
// ziel. Among equals the one on the earlier ray seen from ziel.
TFeldNr BilligsterSchlaeger(const TStellung& stellung, TFeldNr ziel, TMaske schlaeger);
TFeldNr BestplatzierterSchlaeger(const TStellung& stellung, TFeldNr ziel, TMaske schlaeger, TSeite seite);

// The move's score for seite with the exchange on its target included; once
// a recapture exists the result is never below 0. Each recapture after the
// move counts one in zaehler.AbtauschWert; the caller counts the move itself,
// for a whole list at once. zugwert is the move's own ZugBewerten, which
// the search has at hand already.
std::int32_t AbtauschWert(const TMaskenstellung& maskenstellung, TFeldzug zug, TSeite seite, std::int32_t zugwert,
                          TSuchzaehler& zaehler);
inline std::int32_t AbtauschWert(const TMaskenstellung& maskenstellung, TFeldzug zug, TSeite seite,
                                 TSuchzaehler& zaehler) {
    return AbtauschWert(maskenstellung, zug, seite, ZugBewerten(maskenstellung.Stellung, seite, zug), zaehler);
}

// True when no exchange can score a move of seite above max(its own value, 0):
// then the first recapture is always worth something to its taker, because
// no piece of the recapturing side stands on its goal row, and a chain worth
// more to seite than the move alone would need a recapture worth less than nothing.
bool AbtauschHoechstensZugwert(const TMasken& masken, TSeite seite);

// The same, counting for no one.
inline std::int32_t AbtauschWert(const TMaskenstellung& maskenstellung, TFeldzug zug, TSeite seite) {
    TSuchzaehler zaehler;
    return AbtauschWert(maskenstellung, zug, seite, zaehler);
}
inline std::int32_t AbtauschWert(const TStellung& stellung, TFeldzug zug, TSeite seite) {
    return AbtauschWert(TMaskenstellung(stellung), zug, seite);
}
