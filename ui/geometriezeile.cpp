/*
 * Writes the board's place, its sizes and its column and row names for both orientations as one
 * line of key=value pairs separated by spaces. The values come from the same constants and
 * translation class that the line describes, so none is repeated here as a number.
 */
#include "ui/geometriezeile.h"

#include "core/stellung.h"
#include "ui/brettgeometrie.h"

namespace {

// The names of the screen's columns and rows for one orientation, from the one translation.
std::string Namen(bool gedreht, bool spalten) {
    const TBrettGeometrie geometrie(EntwurfsFeldGroesse, gedreht);
    std::string namen;
    for (int i = 1; i <= Brettgroesse; ++i) {
        // Columns are read along the screen's first row and rows down its first column; of a name
        // like "c2" the letter or the digit is kept.
        const std::string feld = Feldtext(geometrie.FeldAmBildschirm(spalten ? QPoint(i, 1) : QPoint(1, i)));
        namen += spalten ? feld.front() : feld.back();
    }
    return namen;
}

}  // namespace

std::string GeometrieZeile() {
    const QPoint ecke = BrettRahmenEcke + BrettImRahmen;
    std::string zeile = "brett_x=" + std::to_string(ecke.x()) + " brett_y=" + std::to_string(ecke.y()) +
                        " feld=" + std::to_string(EntwurfsFeldGroesse) +
                        " kante=" + std::to_string(TBrettGeometrie().BrettKante()) +
                        " client_breite=" + std::to_string(ClientGroesse.width()) +
                        " client_hoehe=" + std::to_string(ClientGroesse.height());
    for (const bool gedreht : {false, true}) {
        const std::string seite = gedreht ? "schwarz" : "weiss";
        zeile += " spalten_" + seite + "=" + Namen(gedreht, true) + " zeilen_" + seite + "=" + Namen(gedreht, false);
    }
    return zeile;
}
