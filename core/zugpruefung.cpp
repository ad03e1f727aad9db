#include "core/zugpruefung.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool Besetzt(const TStellung& stellung, int zeile, int spalte) { return stellung(zeile, spalte).Besitzer != Leer; }

// The cells between source and target that the path test looks at. The
// choice of path depends on the shape and on which coordinates are equal,
// not on whether the move is a true line, so a crooked move of a large piece
// still examines cells. A cell off the board (possible for a crooked move in
// the falling-diagonal form) is not read and counts as empty: the shape
// message then stands, which names the real fault.
template <class Pruefe>
void ZugwegAbgehen(const TStellung& stellung, TZug zug, Pruefe pruefe) {
    const int rmin = std::min(zug.VonZeile, zug.NachZeile), rmax = std::max(zug.VonZeile, zug.NachZeile);
    const int cmin = std::min(zug.VonSpalte, zug.NachSpalte), cmax = std::max(zug.VonSpalte, zug.NachSpalte);
    const TFigurenform form = stellung(zug.VonZeile, zug.VonSpalte).Form;

    const bool zeilenweg = form != Dreieck && zug.VonZeile == zug.NachZeile;
    const bool spaltenweg = !zeilenweg && (form == Quadrat || (form == Kreis && zug.VonSpalte == zug.NachSpalte));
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

bool FigurPruefen(const TStellung& stellung, TZug zug, TSeite seite, TMeldungsZiel& meldung) {
    if (stellung(zug.VonZeile, zug.VonSpalte).Besitzer == seite) return true;
    meldung.MeldungSetzen("Es dürfen nur eigene Figuren bewegt werden");
    return false;
}

bool ZugPruefen(const TStellung& stellung, TZug zug, TSeite seite, TMeldungsZiel& meldung) {
    const TFeld figur = stellung(zug.VonZeile, zug.VonSpalte);
    const int dr = zug.NachZeile - zug.VonZeile;
    const int dc = zug.NachSpalte - zug.VonSpalte;
    const bool diagonal = std::abs(dr) == std::abs(dc);
    const bool gerade = dr == 0 || dc == 0;
    bool ergebnis = true;
    auto verwerfen = [&](const char* text) {
        ergebnis = false;
        meldung.MeldungSetzen(text);
    };

    if (stellung(zug.NachZeile, zug.NachSpalte).Besitzer == seite)
        verwerfen("Eine eigene Figur kann nicht geschlagen werden");

    switch (figur.Form) {
        case Dreieck:
            if (!diagonal) verwerfen("Dreiecke können nur diagonal ziehen.");
            break;
        case Quadrat:
            if (!gerade) verwerfen("Quadrate können nur gerade ziehen.");
            break;
        case Kreis:
            if (!diagonal && !gerade) verwerfen("Kreise können nur diagonal oder gerade ziehen.");
            break;
    }

    if (figur.Groesse == Klein) {
        if (std::abs(dr) > 1 || std::abs(dc) > 1) verwerfen("Kleine Figuren dürfen nur 1 Feld weit ziehen!");
        return ergebnis;
    }

    ZugwegAbgehen(stellung, zug, [&](int zeile, int spalte) {
        if (Besetzt(stellung, zeile, spalte)) verwerfen("Zugweg nicht frei!");
    });
    return ergebnis;
}
