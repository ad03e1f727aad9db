// The colours the player chooses under "Farbwahl", as one value: the fields
// and the pieces, each black and white or red and green. The running game
// (TPartie) holds it once; the board paints in it, the menus tick it, and the
// cells, the overviews and the announcer name the pieces in its colours.
#pragma once

#include <cstdint>

enum class TFarbwahl : std::uint8_t { SchwarzWeiss, RotGruen };

struct TFarbschema {
    TFarbwahl Felder = TFarbwahl::SchwarzWeiss;
    TFarbwahl Figuren = TFarbwahl::SchwarzWeiss;

    friend bool operator==(const TFarbschema&, const TFarbschema&) = default;
};
