// The board at a glance, for screen readers: one row or one column in the
// words of the board's cells, or all pieces of one side grouped by kind with
// their fields. Each is one short utterance instead of a walk over the cells.
#pragma once

#include <QString>

#include "core/typen.h"

class TBrett;

// The row of the field as the player sees it, from the left: "Reihe 3: B3 weißer kleiner Kreis, E3 schwarzes
// großes Quadrat, sonst leer." An empty row is "Reihe 3 leer."
QString Reihenuebersicht(const TBrett& brett, TFeldNr feld);

// The column of the field as the player sees it, from the bottom: "Spalte C: C1 weißes großes Quadrat, sonst leer."
QString Spaltenuebersicht(const TBrett& brett, TFeldNr feld);

// The player's pieces, or the computer's, by kind: "Du hast 3 Figuren: große Kreise B1 und E1, kleines Dreieck C2."
QString Figurenuebersicht(const TBrett& brett, bool eigene);

// The same in as few words as stay unambiguous, for a glance between two moves: the count first, each size once,
// its kinds in the plural once and their fields in a row, and a size whose six pieces all stand where they
// started as "in Grundstellung": "11 Figuren. Große in Grundstellung. Klein: Kreise C3 D2, Quadrat A2, Dreiecke
// B2 E2." At the start: "12 Figuren, alle in Grundstellung."
QString Figurenkurz(const TBrett& brett, bool eigene);
