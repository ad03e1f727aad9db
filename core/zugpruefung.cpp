#include "core/zugpruefung.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/zugweisen.h"

namespace {

bool Besetzt(const TStellung& stellung, int zeile, int spalte) { return stellung(zeile, spalte).Besitzer != Leer; }

// The rule a shape breaks when it does not move that way, by TFigurenform.
constexpr std::array<TRegelbruch, 3> FormFehler{TRegelbruch::KreisRichtung, TRegelbruch::QuadratRichtung,
                                                TRegelbruch::DreieckRichtung};

// Whether the piece may move from von to nach: along a line in one of its
// directions. A move of length 0 has no direction and passes.
bool InEinerSeinerRichtungen(int art, TFeldNr von, TFeldNr nach) {
    const int richtung = Linien[von][nach].Richtung;
    return von == nach || (richtung < 8 && Zieht(art, static_cast<TRichtung>(richtung)));
}

// The cells between source and target that the path test looks at. The
// choice of path depends on the piece's directions and on which coordinates are equal,
// not on whether the move is a true line, so a crooked move of a large piece
// still examines cells. A cell off the board (possible for a crooked move in
// the falling-diagonal form) is not read and counts as empty: the shape
// message then stands, which names the real fault.
template <class Pruefe>
void ZugwegAbgehen(const TStellung& stellung, TZug zug, Pruefe pruefe) {
    const int rmin = std::min(zug.VonZeile, zug.NachZeile), rmax = std::max(zug.VonZeile, zug.NachZeile);
    const int cmin = std::min(zug.VonSpalte, zug.NachSpalte), cmax = std::max(zug.VonSpalte, zug.NachSpalte);
    const TRichtungen richtungen = Zugweisen[Figurenart(stellung(zug.VonZeile, zug.VonSpalte))].Richtungen;
    const bool gerade = (richtungen & Gerade) != 0, schraeg = (richtungen & Schraeg) != 0;

    const bool zeilenweg = gerade && zug.VonZeile == zug.NachZeile;
    const bool spaltenweg = !zeilenweg && gerade && (!schraeg || zug.VonSpalte == zug.NachSpalte);
    if (zeilenweg) {
        for (int j = cmin + 1; j <= cmax - 1; ++j) pruefe(zug.VonZeile, j);
    } else if (spaltenweg) {
        for (int i = rmin + 1; i <= rmax - 1; ++i) pruefe(i, zug.VonSpalte);
    } else {
        const bool steigend = zug.VonZeile - zug.VonSpalte == zug.NachZeile - zug.NachSpalte;
        for (int i = rmin + 1; i <= rmax - 1; ++i) {
            const int j = steigend ? cmin + (i - rmin) : cmax - (i - rmin);
            if (AufDemBrett(i, j)) pruefe(i, j);
        }
    }
}

}  // namespace

TRegelbruch FigurPruefen(const TStellung& stellung, TZug zug, TSeite seite) {
    return stellung(zug.VonZeile, zug.VonSpalte).Besitzer == seite ? TRegelbruch::Keiner : TRegelbruch::FremdeFigur;
}

TRegelbruch ZugPruefen(const TStellung& stellung, TZug zug, TSeite seite) {
    const TFigur figur = stellung(zug.VonZeile, zug.VonSpalte);
    const int dr = zug.NachZeile - zug.VonZeile;
    const int dc = zug.NachSpalte - zug.VonSpalte;
    const TZugweise& weise = Zugweisen[Figurenart(figur)];
    TRegelbruch ergebnis = TRegelbruch::Keiner;

    if (stellung(zug.NachZeile, zug.NachSpalte).Besitzer == seite) ergebnis = TRegelbruch::EigeneFigurGeschlagen;

    if (!InEinerSeinerRichtungen(Figurenart(figur), TFeldNr(zug.VonZeile, zug.VonSpalte),
                                 TFeldNr(zug.NachZeile, zug.NachSpalte)))
        ergebnis = FormFehler[figur.Form];

    // Only a piece of limited reach can move too far; the whole check of such a piece ends here.
    if (weise.Reichweite < Unbegrenzt) {
        if (std::max(std::abs(dr), std::abs(dc)) > weise.Reichweite) ergebnis = TRegelbruch::ZuWeit;
        return ergebnis;
    }

    ZugwegAbgehen(stellung, zug, [&](int zeile, int spalte) {
        if (Besetzt(stellung, zeile, spalte)) ergebnis = TRegelbruch::ZugwegBesetzt;
    });
    return ergebnis;
}
