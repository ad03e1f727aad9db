// Positions shared by the benchmarks.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/notation.h"

// Eleven against ten, pieces in contact in the centre.
inline constexpr std::string_view Mittelspiel = "rb1qbr/w2kfw/2k1q1/1F1K2/W1F2W/RBQ1BR w";
// Large pieces with open lines.
inline constexpr std::string_view Offen = "r2q1r/3k2/1b2Q1/2B3/6/R3KR w";

// A benchmark position that does not read is a bug in the benchmark itself.
inline TNotationsStellung BenchStellung(std::string_view text) {
    const TLeseergebnis gelesen = StellungLesen(text);
    if (!gelesen.Gueltig) {
        std::fprintf(stderr, "bad benchmark position: %s\n", gelesen.Fehler.c_str());
        std::abort();
    }
    return gelesen.Wert;
}
