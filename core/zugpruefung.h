// The checks of a human move: the first chosen field must hold an own piece,
// the second must give a move that obeys the rules of movement. A broken rule
// is reported as a message; the position is never changed.
#pragma once

#include "core/meldung.h"
#include "core/typen.h"

// True when the source field of zug holds a piece of seite.
bool FigurPruefen(const TStellung& stellung, TZug zug, TSeite seite, TMeldungsZiel& meldung);

// Runs every test; each failing one overwrites the message, so the user
// sees the rule that was broken last.
bool ZugPruefen(const TStellung& stellung, TZug zug, TSeite seite, TMeldungsZiel& meldung);
