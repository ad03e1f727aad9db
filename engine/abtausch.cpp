#include "engine/abtausch.h"

#include <array>
#include <bit>

#include "core/stellung.h"
#include "engine/aufrufzaehler.h"
#include "engine/bewertung.h"

namespace {

// RichtungZwischen[von][nach]: the direction 1..8 of the ray from von that
// holds nach, 0 when nach lies on none.
constexpr auto RichtungZwischen = [] {
    std::array<std::array<std::uint8_t, Brettgroesse * Brettgroesse>, Brettgroesse * Brettgroesse> tabelle{};
    for (int von = 0; von < Brettgroesse * Brettgroesse; ++von)
        for (int richtung = 1; richtung <= 8; ++richtung)
            for (int i = 0; i < Strahlen[von][richtung].Laenge; ++i)
                tabelle[von][Strahlen[von][richtung].Felder[i]] = static_cast<std::uint8_t>(richtung);
    return tabelle;
}();

// The highest set bit of a mask, 0 for 0, without a branch: 'maske | 1' is
// never 0, and the final and drops the bit 0 it may have added.
inline TMaske HoechstesBit(TMaske maske) { return (TMaske{1} << (63 - std::countl_zero(maske | 1))) & maske; }

// The nearest occupied field of a ray as a one-bit mask, 0 if there is none.
template <int Richtung>
TMaske NaechstesBit(int feld, TMaske belegt) {
    const TMaske treffer = Strahlen[feld][Richtung].Maske & belegt;
    return FuehrtAbwaerts(Richtung) ? HoechstesBit(treffer) : treffer & (~treffer + 1);
}

// Everything the capture questions about one target field need: the nearest
// piece on each of its eight rays, and which of those can capture there (a
// mover along its ray that is large or stands next to the target). A
// recapture empties the capturer's field, which was the nearest on its ray,
// so only that ray is looked at again.
class TZielfeld {
public:
    TZielfeld(const TStellung& stellung, const TFigurenmasken& masken, int ziel, TMaske belegt)
        : stellung_(stellung), masken_(masken), ziel_(ziel), belegt_(belegt) {
        gerade_ = NaechstesBit<1>(ziel, belegt) | NaechstesBit<2>(ziel, belegt) | NaechstesBit<3>(ziel, belegt) |
                  NaechstesBit<4>(ziel, belegt);
        schraeg_ = NaechstesBit<5>(ziel, belegt) | NaechstesBit<6>(ziel, belegt) | NaechstesBit<7>(ziel, belegt) |
                   NaechstesBit<8>(ziel, belegt);
        SchlaegerBestimmen();
    }

    // The fields of seite's capturers.
    TMaske Schlaeger(TSeite seite) const { return schlaeger_ & masken_.Belegung.Seite[seite]; }

    // Among seite's capturers: the one of lowest material, and the one of
    // highest positional gain; on equal values the one on the earlier ray.
    // Both need at least one capturer.
    int Billigster(TSeite seite) const {
        return Waehlen(seite, [](int art, int) { return -Materialwerte[art]; });
    }
    int Bestplatzierter(TSeite seite) const {
        const auto& lage = Lagewerte[seite];
        return Waehlen(seite, [&lage, this](int art, int feld) { return lage[art][ziel_] - lage[art][feld]; });
    }

    // The piece on feld, the nearest on its ray, moves onto the target.
    void Entfernen(int feld) {
        belegt_ &= ~FeldBit(feld);
        const int richtung = RichtungZwischen[ziel_][feld];
        const TMaske treffer = Strahlen[ziel_][richtung].Maske & belegt_;
        // Selected by masks rather than by branches, which the varying rays would mispredict.
        const TMaske abwaerts = TMaske{0} - ((TMaske{0x6A} >> richtung) & 1);  // directions 1, 3, 5, 6
        const TMaske neu = (HoechstesBit(treffer) & abwaerts) | (treffer & (~treffer + 1) & ~abwaerts);
        const TMaske gerade = TMaske{0} - static_cast<TMaske>(richtung <= 4);
        gerade_ = (gerade_ & ~FeldBit(feld)) | (neu & gerade);
        schraeg_ = (schraeg_ & ~FeldBit(feld)) | (neu & ~gerade);
        SchlaegerBestimmen();
    }

private:
    void SchlaegerBestimmen() {
        schlaeger_ = ((gerade_ & masken_.Gerade) | (schraeg_ & masken_.Schraeg)) & (masken_.Gross | Nachbarn[ziel_]);
    }

    // The capturer of seite with the highest wert(art, feld), the earlier ray first among equals.
    template <class Wert>
    int Waehlen(TSeite seite, Wert wert) const {
        TMaske felder = Schlaeger(seite);
        int bester = std::countr_zero(felder);
        if ((felder &= felder - 1) == 0) return bester;
        std::int32_t besterWert = wert(Art(bester), bester);
        for (; felder != 0; felder &= felder - 1) {
            const int feld = std::countr_zero(felder);
            const std::int32_t w = wert(Art(feld), feld);
            if (w > besterWert ||
                (w == besterWert && RichtungZwischen[ziel_][feld] < RichtungZwischen[ziel_][bester])) {
                besterWert = w;
                bester = feld;
            }
        }
        return bester;
    }

    int Art(int feld) const { return Figurenart(stellung_.AnFeld(feld)); }

    const TStellung& stellung_;
    const TFigurenmasken& masken_;
    int ziel_;
    TMaske belegt_;
    TMaske gerade_;     // the nearest pieces on the rays along row and column
    TMaske schraeg_;    // the nearest pieces on the diagonal rays
    TMaske schlaeger_;  // those of them that can capture on the target
};

TSchlagfeld AlsSchlagfeld(int feld) {
    return {static_cast<std::uint8_t>(ZeileVon(feld)), static_cast<std::uint8_t>(SpalteVon(feld))};
}

}  // namespace

void RueckschlagSuchen(const TStellung& stellung, int zeile, int spalte, TSeite seite, TSchlagfeld& billigster,
                       TSchlagfeld& bestplatziert) {
    bestplatziert.Zeile = 0;
    const TFigurenmasken masken = FigurenmaskenAus(stellung);
    const TZielfeld ziel(stellung, masken, FeldNummer(zeile, spalte), masken.Belegung.Alle());
    if (ziel.Schlaeger(seite) == 0) return;
    billigster = AlsSchlagfeld(ziel.Billigster(seite));
    bestplatziert = AlsSchlagfeld(ziel.Bestplatzierter(seite));
}

std::int32_t AbtauschWert(const TStellung& stellung, int vonZeile, int vonSpalte, int nachZeile, int nachSpalte,
                          TSeite seite) {
    return AbtauschWert(stellung, FigurenmaskenAus(stellung), FeldNummer(vonZeile, vonSpalte),
                        FeldNummer(nachZeile, nachSpalte), seite);
}

// The recapture chain on one field, played out on masks instead of on copies
// of the position: each side in turn takes with its chosen piece until one
// has no capturer left. The values are then folded back from the last
// capture, each side taking the exchange only while it pays.
std::int32_t AbtauschWert(const TStellung& stellung, const TFigurenmasken& masken, int von, int nach, TSeite seite) {
    const std::int32_t zugwert = ZugBewerten(stellung, seite, von, nach);
    TZielfeld ziel(stellung, masken, nach, masken.Belegung.Alle() & ~FeldBit(von));
    if (ziel.Schlaeger(AndereSeite(seite)) == 0) {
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
        if (ziel.Schlaeger(schlagende) == 0) break;
        // If the side that moved last could take back, the other side risks only its cheapest piece.
        const int feld = ziel.Schlaeger(zuletzt) != 0 ? ziel.Billigster(schlagende) : ziel.Bestplatzierter(schlagende);
        const int art = Figurenart(stellung.AnFeld(feld));
        werte[schritte++] = Lagewerte[schlagende][art][nach] - Lagewerte[schlagende][art][feld] +
                            Materialwerte[aufDemZiel] + Lagewerte[zuletzt][aufDemZiel][nach];
        ziel.Entfernen(feld);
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
