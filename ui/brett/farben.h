// The program's colours as 32-bit values laid out 0x00BBGGRR, red in the
// lowest byte; QFarbe makes a QColor of one.
#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

using TFarbe = std::uint32_t;

constexpr TFarbe FarbeSchwarz = 0x000000;
constexpr TFarbe FarbeWeiss = 0xFFFFFF;
constexpr TFarbe FarbeRot = 0x0000FF;
constexpr TFarbe FarbeGruen = 0x008000;
constexpr TFarbe FarbeBlau = 0xFF0000;
constexpr TFarbe FarbeAqua = 0xFFFF00;

constexpr QRgb RgbAusFarbe(TFarbe farbe) {
    return qRgb(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                static_cast<int>((farbe >> 16) & 0xFF));
}

inline QColor QFarbe(TFarbe farbe) { return QColor::fromRgb(RgbAusFarbe(farbe)); }

struct TFeldFarben {
    TFarbe Dunkel;  // fields whose row + column is even
    TFarbe Hell;    // fields whose row + column is odd
};

struct TFigurFarben {
    TFarbe Weiss;    // fill of Weiss, outline of Schwarz
    TFarbe Schwarz;  // fill of Schwarz, outline of Weiss
};

// The two schemes of each "Farbwahl" submenu; "schwarz / weiss" is the start.
constexpr TFeldFarben SpielfeldSchwarzWeiss{0x404040, 0xD0D0D0};
constexpr TFeldFarben SpielfeldRotGruen{FarbeGruen, 0x0000B0};
constexpr TFigurFarben FigurenSchwarzWeiss{FarbeWeiss, FarbeSchwarz};
constexpr TFigurFarben FigurenRotGruen{0x00B000, FarbeRot};
