// The engine's move generators. All follow one board scan (rows 1..6, within
// a row columns 1..6) and one direction order, and the search meets moves in
// the reverse of that order, so the order is part of how the computer plays.
// A full list reports the overflow through meldung and drops further moves.
#pragma once

#include "core/maskenstellung.h"
#include "core/meldung.h"
#include "core/typen.h"
#include "engine/zugliste.h"

// Every move of seite under the movement rules.
void AlleZuegeErzeugen(const TMaskenstellung& lage, TSeite seite, TZugListe& liste,
                       TMeldungsZiel& meldung = KeineMeldung());

// Only the captures of seite and its moves onto its goal row.
void TaktischeZuegeErzeugen(const TMaskenstellung& lage, TSeite seite, TZugListe& liste,
                            TMeldungsZiel& meldung = KeineMeldung());

// The captures of the opposing piece on seite's own base line (the one in the
// highest column if there are several). Without such a piece the list is empty.
void GrundlinienSchlaegeErzeugen(const TMaskenstellung& lage, TSeite seite, TZugListe& liste);

// The same three on a bare position.
inline void AlleZuegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste,
                              TMeldungsZiel& meldung = KeineMeldung()) {
    AlleZuegeErzeugen(TMaskenstellung(stellung), seite, liste, meldung);
}
inline void TaktischeZuegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste,
                                   TMeldungsZiel& meldung = KeineMeldung()) {
    TaktischeZuegeErzeugen(TMaskenstellung(stellung), seite, liste, meldung);
}
inline void GrundlinienSchlaegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste) {
    GrundlinienSchlaegeErzeugen(TMaskenstellung(stellung), seite, liste);
}
