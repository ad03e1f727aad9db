#include "core/zugpruefung.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/zugweisen.h"

namespace {

bool Besetzt(const TStellung& stellung, TFeldNr feld) { return stellung[feld].Besitzer != Leer; }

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
void ZugwegAbgehen(const TStellung& stellung, TFeldzug zug, Pruefe pruefe) {
    const int vonZeile = zug.Von.Zeile(), vonSpalte = zug.Von.Spalte();
    const int nachZeile = zug.Nach.Zeile(), nachSpalte = zug.Nach.Spalte();
    const int rmin = std::min(vonZeile, nachZeile), rmax = std::max(vonZeile, nachZeile);
    const int cmin = std::min(vonSpalte, nachSpalte), cmax = std::max(vonSpalte, nachSpalte);
    const TRichtungen richtungen = Zugweisen[Figurenart(stellung[zug.Von])].Richtungen;
    const bool gerade = (richtungen & Gerade) != 0, schraeg = (richtungen & Schraeg) != 0;

    const bool zeilenweg = gerade && vonZeile == nachZeile;
    const bool spaltenweg = !zeilenweg && gerade && (!schraeg || vonSpalte == nachSpalte);
    if (zeilenweg) {
        for (int j = cmin + 1; j <= cmax - 1; ++j) pruefe(TFeldNr(vonZeile, j));
    } else if (spaltenweg) {
        for (int i = rmin + 1; i <= rmax - 1; ++i) pruefe(TFeldNr(i, vonSpalte));
    } else {
        const bool steigend = vonZeile - vonSpalte == nachZeile - nachSpalte;
        for (int i = rmin + 1; i <= rmax - 1; ++i) {
            const int j = steigend ? cmin + (i - rmin) : cmax - (i - rmin);
            if (AufDemBrett(i, j)) pruefe(TFeldNr(i, j));
        }
    }
}

}  // namespace

TRegelbruch FigurPruefen(const TStellung& stellung, TFeldNr feld, TSeite seite) {
    return stellung[feld].Besitzer == seite ? TRegelbruch::Keiner : TRegelbruch::FremdeFigur;
}

TRegelbruch ZugPruefen(const TStellung& stellung, TFeldzug zug, TSeite seite) {
    const TFigur figur = stellung[zug.Von];
    const int dr = zug.Nach.Zeile() - zug.Von.Zeile();
    const int dc = zug.Nach.Spalte() - zug.Von.Spalte();
    const TZugweise& weise = Zugweisen[Figurenart(figur)];
    TRegelbruch ergebnis = TRegelbruch::Keiner;

    if (stellung[zug.Nach].Besitzer == seite) ergebnis = TRegelbruch::EigeneFigurGeschlagen;

    if (!InEinerSeinerRichtungen(Figurenart(figur), zug.Von, zug.Nach)) ergebnis = FormFehler[figur.Form];

    // Only a piece of limited reach can move too far; the whole check of such a piece ends here.
    if (weise.Reichweite < Unbegrenzt) {
        if (std::max(std::abs(dr), std::abs(dc)) > weise.Reichweite) ergebnis = TRegelbruch::ZuWeit;
        return ergebnis;
    }

    ZugwegAbgehen(stellung, zug, [&](TFeldNr feld) {
        if (Besetzt(stellung, feld)) ergebnis = TRegelbruch::ZugwegBesetzt;
    });
    return ergebnis;
}
