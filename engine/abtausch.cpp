#include "engine/abtausch.h"

#include <array>
#include <bit>
#include <utility>

#include "core/stellung.h"
#include "engine/aufrufzaehler.h"
#include "engine/bewertung.h"

namespace {

// Per piece kind, as bits 1..8, the directions along which it captures from
// next to the target and from farther away (only large pieces reach that far).
struct TSchlagrichtungen {
    std::array<unsigned, 6> Nah{};
    std::array<unsigned, 6> Fern{};
};
constexpr TSchlagrichtungen Schlagrichtungen = [] {
    TSchlagrichtungen tabelle;
    for (TFigurenform form : {Kreis, Quadrat, Dreieck})
        for (TFigurengroesse groesse : {Gross, Klein})
            for (int richtung = ErsteRichtung(form); richtung <= LetzteRichtung(form); ++richtung) {
                tabelle.Nah[Figurenart(form, groesse)] |= 1u << richtung;
                if (groesse == Gross) tabelle.Fern[Figurenart(form, groesse)] |= 1u << richtung;
            }
    return tabelle;
}();

// The nearest piece on each of the eight rays of a target field, and for
// each side the rays whose nearest piece can capture there: everything the
// capture questions about that field need. A recapture empties the
// capturer's field, which was the nearest on its ray, so only that ray is
// looked at again.
class TZielfeld {
public:
    TZielfeld(const TStellung& stellung, int ziel, TMaske belegt)
        : stellung_(stellung), ziel_(ziel), nachbarn_(Nachbarn[ziel]), belegt_(belegt) {
        [this]<int... Richtung>(std::integer_sequence<int, Richtung...>) {
            (KopfSuchen<Richtung>(), ...);
        }(std::integer_sequence<int, 1, 2, 3, 4, 5, 6, 7, 8>{});
    }

    // Bits 1..8: the rays on which seite has a capturer, in ray order.
    unsigned Schlaegerstrahlen(TSeite seite) const { return schlaeger_[seite]; }

    // Among seite's capturers, as ray numbers: the first met of lowest
    // material, and the first met of highest positional gain. Both need at
    // least one capturer.
    int Billigster(TSeite seite) const {
        unsigned strahlen = schlaeger_[seite];
        int billigster = std::countr_zero(strahlen);
        std::int32_t geringstesMaterial = Materialwerte[art_[billigster]];
        for (strahlen &= strahlen - 1; strahlen != 0; strahlen &= strahlen - 1) {
            const int richtung = std::countr_zero(strahlen);
            if (Materialwerte[art_[richtung]] < geringstesMaterial) {
                geringstesMaterial = Materialwerte[art_[richtung]];
                billigster = richtung;
            }
        }
        return billigster;
    }

    int Bestplatzierter(TSeite seite) const {
        unsigned strahlen = schlaeger_[seite];
        int bestplatzierter = std::countr_zero(strahlen);
        if ((strahlen &= strahlen - 1) == 0) return bestplatzierter;
        const auto& lage = Lagewerte[seite];
        std::int32_t besterGewinn = lage[art_[bestplatzierter]][ziel_] - lage[art_[bestplatzierter]][kopf_[bestplatzierter]];
        for (; strahlen != 0; strahlen &= strahlen - 1) {
            const int richtung = std::countr_zero(strahlen);
            const std::int32_t gewinn = lage[art_[richtung]][ziel_] - lage[art_[richtung]][kopf_[richtung]];
            if (gewinn > besterGewinn) {
                besterGewinn = gewinn;
                bestplatzierter = richtung;
            }
        }
        return bestplatzierter;
    }

    int Art(int richtung) const { return art_[richtung]; }
    int Kopf(int richtung) const { return kopf_[richtung]; }

    // The nearest piece on the ray has moved onto the target.
    void Entfernen(int richtung) {
        belegt_ &= ~FeldBit(kopf_[richtung]);
        const unsigned bit = 1u << richtung;
        schlaeger_[Weiss] &= ~bit;
        schlaeger_[Schwarz] &= ~bit;
        Eintragen(NaechstesBelegtes(ziel_, richtung, belegt_), richtung);
    }

private:
    template <int Richtung>
    void KopfSuchen() {
        const TMaske treffer = Strahlen[ziel_][Richtung].Maske & belegt_;
        if (treffer == 0) {
            kopf_[Richtung] = -1;
            return;
        }
        Eintragen(FuehrtAbwaerts(Richtung) ? 63 - std::countl_zero(treffer) : std::countr_zero(treffer), Richtung);
    }

    void Eintragen(int feld, int richtung) {
        kopf_[richtung] = feld;
        if (feld < 0) return;
        const TFeld& figur = stellung_.AnFeld(feld);
        const int art = Figurenart(figur);
        art_[richtung] = art;
        const unsigned richtungen =
            (nachbarn_ & FeldBit(feld)) != 0 ? Schlagrichtungen.Nah[art] : Schlagrichtungen.Fern[art];
        schlaeger_[figur.Besitzer] |= richtungen & (1u << richtung);
    }

    const TStellung& stellung_;
    int ziel_;
    TMaske nachbarn_;
    TMaske belegt_;
    std::array<int, 9> kopf_{};
    std::array<int, 9> art_{};  // the piece kind of each ray's nearest piece
    std::array<unsigned, 2> schlaeger_{};
};

TSchlagfeld AlsSchlagfeld(int feld) {
    return {static_cast<std::uint8_t>(ZeileVon(feld)), static_cast<std::uint8_t>(SpalteVon(feld))};
}

}  // namespace

void RueckschlagSuchen(const TStellung& stellung, int zeile, int spalte, TSeite seite, TSchlagfeld& billigster,
                       TSchlagfeld& bestplatziert) {
    bestplatziert.Zeile = 0;
    const TZielfeld ziel(stellung, FeldNummer(zeile, spalte), BelegungAus(stellung).Alle());
    if (ziel.Schlaegerstrahlen(seite) == 0) return;
    billigster = AlsSchlagfeld(ziel.Kopf(ziel.Billigster(seite)));
    bestplatziert = AlsSchlagfeld(ziel.Kopf(ziel.Bestplatzierter(seite)));
}

std::int32_t AbtauschWert(const TStellung& stellung, int vonZeile, int vonSpalte, int nachZeile, int nachSpalte,
                          TSeite seite) {
    return AbtauschWert(stellung, BelegungAus(stellung).Alle(), FeldNummer(vonZeile, vonSpalte),
                        FeldNummer(nachZeile, nachSpalte), seite);
}

// The recapture chain on one field, played out on the ray heads instead of
// on copies of the position: each side in turn takes with its chosen piece
// until one has no capturer left. The values are then folded back from the
// last capture, each side taking the exchange only while it pays.
std::int32_t AbtauschWert(const TStellung& stellung, TMaske belegt, int von, int nach, TSeite seite) {
    const std::int32_t zugwert = ZugBewerten(stellung, seite, von, nach);
    TZielfeld ziel(stellung, nach, belegt & ~FeldBit(von));
    if (ziel.Schlaegerstrahlen(AndereSeite(seite)) == 0) {
        ++Aufrufzaehler.AbtauschWert;
        return zugwert;
    }

    // One value per capture on the field; at most one per piece on its eight rays.
    std::array<std::int32_t, 4 * Brettgroesse> werte;
    werte[0] = zugwert;
    int aufDemZiel = Figurenart(stellung.AnFeld(von));
    TSeite zuletzt = seite;
    int schritte = 1;
    for (;;) {
        const TSeite schlagende = AndereSeite(zuletzt);
        if (ziel.Schlaegerstrahlen(schlagende) == 0) break;
        // If the side that moved last could take back, the other side risks only its cheapest piece.
        const int richtung =
            ziel.Schlaegerstrahlen(zuletzt) != 0 ? ziel.Billigster(schlagende) : ziel.Bestplatzierter(schlagende);
        const int feld = ziel.Kopf(richtung);
        const int art = ziel.Art(richtung);
        werte[schritte++] = Lagewerte[schlagende][art][nach] - Lagewerte[schlagende][art][feld] +
                            Materialwerte[aufDemZiel] + Lagewerte[zuletzt][aufDemZiel][nach];
        ziel.Entfernen(richtung);
        aufDemZiel = art;
        zuletzt = schlagende;
    }
    Aufrufzaehler.AbtauschWert += static_cast<std::uint64_t>(schritte);

    std::int32_t ergebnis = werte[schritte - 1];
    for (int i = schritte - 2; i >= 0; --i) {
        ergebnis = werte[i] - ergebnis;
        if (ergebnis < 0) ergebnis = 0;
    }
    return ergebnis;
}
