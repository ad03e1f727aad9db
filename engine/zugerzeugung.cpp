#include "engine/zugerzeugung.h"

#include "core/bedrohung.h"
#include "core/stellung.h"

namespace {

void Ablegen(TZugListe& liste, int vonZeile, int vonSpalte, int nachZeile, int nachSpalte, TMeldungsZiel& meldung) {
    if (PlatzPruefen(liste, meldung)) ZugAblegen(liste, vonZeile, vonSpalte, nachZeile, nachSpalte);
}

// Walks every ray of every piece of seite. For each reachable field the
// generator decides whether the move is listed (all moves, or tactical ones only) and
// whether the ray ends there.
template <bool NurTaktisch>
void ZuegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste, TMeldungsZiel& meldung) {
    liste.Anzahl = 0;
    const TSeite gegner = AndereSeite(seite);
    const int ziel = Zielreihe(seite);
    for (int zeile = 1; zeile <= Brettgroesse; ++zeile) {
        for (int spalte = 1; spalte <= Brettgroesse; ++spalte) {
            const TFeld figur = stellung(zeile, spalte);
            if (figur.Besitzer != seite) continue;
            for (int richtung = ErsteRichtung(figur.Form); richtung <= LetzteRichtung(figur.Form); ++richtung) {
                const TRichtung schritt = Richtungen[richtung];
                int z = zeile + schritt.dZeile, s = spalte + schritt.dSpalte;
                for (; AufDemBrett(z, s); z += schritt.dZeile, s += schritt.dSpalte) {
                    const TSeite besitzer = stellung(z, s).Besitzer;
                    if (besitzer == seite) break;
                    // An empty goal-row field is tactical for a large piece on any ray, for
                    // a small one only when it steps onto the row, not along it.
                    const bool taktisch =
                        besitzer == gegner || (z == ziel && (figur.Groesse == Gross || zeile != ziel));
                    if (!NurTaktisch || taktisch) Ablegen(liste, zeile, spalte, z, s, meldung);
                    if (besitzer == gegner || figur.Groesse == Klein || (NurTaktisch && taktisch)) break;
                }
            }
        }
    }
}

}  // namespace

void AlleZuegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste, TMeldungsZiel& meldung) {
    ZuegeErzeugen<false>(stellung, seite, liste, meldung);
}

void TaktischeZuegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste, TMeldungsZiel& meldung) {
    ZuegeErzeugen<true>(stellung, seite, liste, meldung);
}

void GrundlinienSchlaegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste) {
    liste.Anzahl = 0;
    const int basis = Grundlinie(seite);
    const TSeite gegner = AndereSeite(seite);
    int spalte = 0;
    for (int s = 1; s <= Brettgroesse; ++s)
        if (stellung(basis, s).Besitzer == gegner) spalte = s;
    if (spalte == 0) return;
    // Rays that would leave the board behind the base line have no fields, so
    // the eight-ray scan walks exactly the five rays away from the base line.
    AngreiferAbsuchen(stellung, basis, spalte, seite, [&](int z, int s, int) {
        ZugAblegen(liste, z, s, basis, spalte);
        return true;
    });
}
