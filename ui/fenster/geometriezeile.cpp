/*
 * Builds the line of key=value pairs from the board's constants and from TBrettGeometrie itself,
 * so that the names follow the same translation from screen to field as the geometry does.
 */
#include "ui/fenster/geometriezeile.h"

#include "core/stellung.h"

namespace {

// One letter of each field's name along the top row (spalten) or down the left column, from the one translation.
std::string Namen(const TBrettGeometrie& geometrie, bool spalten) {
    std::string namen;
    for (int i = 1; i <= Brettgroesse; ++i) {
        // The screen fields (1,1) to (6,1) are A6 to F6 for Weiss, whose first characters give
        // "ABCDEF"; (1,1) to (1,6) are A6 to A1, whose last ones give "654321".
        const std::string feld = Feldtext(geometrie.FeldAmBildschirm(spalten ? QPoint(i, 1) : QPoint(1, i)));
        namen += spalten ? feld.front() : feld.back();
    }
    return namen;
}

}  // namespace

std::string Spaltennamen(const TBrettGeometrie& geometrie) { return Namen(geometrie, true); }
std::string Zeilennamen(const TBrettGeometrie& geometrie) { return Namen(geometrie, false); }

std::string GeometrieZeile() {
    const QPoint ecke = BrettRahmenEcke + BrettImRahmen;
    std::string zeile = "brett_x=" + std::to_string(ecke.x()) + " brett_y=" + std::to_string(ecke.y()) +
                        " feld=" + std::to_string(EntwurfsFeldGroesse) +
                        " kante=" + std::to_string(TBrettGeometrie().BrettKante()) +
                        " client_breite=" + std::to_string(ClientGroesse.width()) +
                        " client_hoehe=" + std::to_string(ClientGroesse.height());
    // Unturned first: the names for weiss stand before those for schwarz.
    for (const bool gedreht : {false, true}) {
        const TBrettGeometrie geometrie(EntwurfsFeldGroesse, gedreht);
        const std::string seite = gedreht ? "schwarz" : "weiss";
        zeile +=
            " spalten_" + seite + "=" + Spaltennamen(geometrie) + " zeilen_" + seite + "=" + Zeilennamen(geometrie);
    }
    return zeile;
}
