// Shared helpers of the GoogleTest tests: fixtures from the position
// notation, move lists as vectors, a slow
// reference move generator that knows nothing but ZugPruefen, and the
// recapture finder by rows and columns. The seeded positions are in
// tests/stellungsproben.h.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/bedrohung.h"
#include "core/maskenstellung.h"
#include "core/notation.h"
#include "core/stellung.h"
#include "core/zugpruefung.h"
#include "engine/abtausch.h"
#include "engine/zugliste.h"
#include "tests/stellungsproben.h"

// A field as the player names it, the column letter, then the rank 7 - row:
// "B1" is row 6, column 2.
constexpr TFeldNr Feld(const char (&name)[3]) { return TFeldNr(7 - (name[1] - '0'), name[0] - 'A' + 1); }

// A move as ZugText writes it, without the marks: Zug("B1", "D3").
constexpr TFeldzug Zug(const char (&von)[3], const char (&nach)[3]) { return {Feld(von), Feld(nach)}; }

// Readable moves in failure output: "B1 - D3".
inline void PrintTo(TFeldzug zug, std::ostream* os) { *os << ZugText(zug, false, false); }

// A fixture with its side to move. A typo in a fixture fails the test
// rather than quietly testing some other position.
inline TNotationsStellung Fixture(std::string_view text) {
    const TLeseergebnis gelesen = StellungLesen(text);
    EXPECT_TRUE(gelesen.Gueltig) << "fixture \"" << text << "\": " << gelesen.Fehler;
    return gelesen.Wert;
}

inline TStellung Lesen(std::string_view text) { return Fixture(text).Stellung; }

// The start position as the case tables name it; StartNotation ends a literal.
inline constexpr const char* Start = StartNotation.data();

// The list in generation order (the bottom of the stack first).
inline std::vector<TFeldzug> AlsVektor(const TZugListe& liste) {
    return {liste.Zuege.begin(), liste.Zuege.begin() + liste.Anzahl};
}

inline int Figurenzahl(const TStellung& stellung, TSeite seite) {
    int anzahl = 0;
    for (const TFigur& feld : stellung.Felder) anzahl += feld.Besitzer == seite;
    return anzahl;
}

// The eight directions in the one order every scan uses: toward row 1,
// row 6, column 1, column 6, then the diagonals toward (1,1), (1,6), (6,1), (6,6).
inline constexpr std::array<std::array<int, 2>, 8> RichtungsSchritte{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

// Every move of seite in the generators' order (fields row by row, the
// directions of the shape in their fixed order, nearer targets first), with
// ZugPruefen as the only judge of what is legal. Slow on purpose: it tries
// every field of every ray and shares no code with the generators.
inline std::vector<TFeldzug> ReferenzZuege(const TStellung& stellung, TSeite seite) {
    std::vector<TFeldzug> zuege;
    for (int zeile = 1; zeile <= 6; ++zeile)
        for (int spalte = 1; spalte <= 6; ++spalte) {
            if (stellung[TFeldNr(zeile, spalte)].Besitzer != seite) continue;
            for (const auto& [dz, ds] : RichtungsSchritte)
                for (int d = 1; d <= 5; ++d) {
                    const int z = zeile + d * dz, s = spalte + d * ds;
                    if (z < 1 || z > 6 || s < 1 || s > 6) break;
                    const TFeldzug zug{TFeldNr(zeile, spalte), TFeldNr(z, s)};
                    if (ZugPruefen(stellung, zug, seite) == TRegelbruch::Keiner) zuege.push_back(zug);
                }
        }
    return zuege;
}

// A capturer's field; Zeile 0 means there is none.
struct TSchlagfeld {
    std::uint8_t Zeile = 0;
    std::uint8_t Spalte = 0;
};

// The recapture finder as the exchange estimate chooses: seite's cheapest and
// best-placed capturer on (zeile, spalte). With no capturer,
// bestplatziert.Zeile is 0 and billigster is left as it was.
inline void RueckschlagSuchen(const TStellung& stellung, int zeile, int spalte, TSeite seite, TSchlagfeld& billigster,
                              TSchlagfeld& bestplatziert) {
    bestplatziert.Zeile = 0;
    const TMasken masken = MaskenAus(stellung);
    const TFeldNr ziel(zeile, spalte);
    const TMaske schlaeger = Angreifer(masken, ziel, masken.Alle()) & masken.Seite[seite];
    if (schlaeger == 0) return;
    const auto alsSchlagfeld = [](TFeldNr feld) {
        return TSchlagfeld{static_cast<std::uint8_t>(feld.Zeile()), static_cast<std::uint8_t>(feld.Spalte())};
    };
    billigster = alsSchlagfeld(BilligsterSchlaeger(stellung, ziel, schlaeger));
    bestplatziert = alsSchlagfeld(BestplatzierterSchlaeger(stellung, ziel, schlaeger, seite));
}
