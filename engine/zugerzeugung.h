// The engine's move generators. All follow one board scan (rows 1..6, within
// a row columns 1..6) and one direction order, and the search meets moves in
// the reverse of that order, so the order is part of how the computer plays.
// Each empties the list first; a full list keeps the first 100 moves and
// counts the rest in its Verworfen.
#pragma once

#include "core/maskenstellung.h"
#include "core/typen.h"
#include "engine/zugliste.h"

// Every move of seite under the movement rules.
void AlleZuegeErzeugen(const TMaskenstellung& maskenstellung, TSeite seite, TZugListe& liste);

// Only the captures of seite and its moves onto its goal row.
void TaktischeZuegeErzeugen(const TMaskenstellung& maskenstellung, TSeite seite, TZugListe& liste);

// The captures of the opposing piece on seite's own base line (the one in the
// highest column if there are several). Without such a piece the list is empty.
void GrundlinienSchlaegeErzeugen(const TMaskenstellung& maskenstellung, TSeite seite, TZugListe& liste);

// The same three on a bare position.
inline void AlleZuegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste) {
    AlleZuegeErzeugen(TMaskenstellung(stellung), seite, liste);
}
inline void TaktischeZuegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste) {
    TaktischeZuegeErzeugen(TMaskenstellung(stellung), seite, liste);
}
inline void GrundlinienSchlaegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste) {
    GrundlinienSchlaegeErzeugen(TMaskenstellung(stellung), seite, liste);
}
