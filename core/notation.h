// A text form of positions for tests, tools and benchmarks:
// "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w" is the start position. Six groups
// separated by '/', row 1 first; within a group columns 1..6; a digit for
// that many empty cells; uppercase for Weiss, lowercase for Schwarz:
// Q/K large/small circle, R/W large/small square, B/F large/small triangle;
// then a blank and 'w' or 'b' for the side to move.
#pragma once

#include <string>
#include <string_view>

#include "core/typen.h"

struct TNotationsStellung {
    TStellung Stellung;
    TSeite AmZug;
};

struct TLeseergebnis {
    bool Gueltig = false;
    TNotationsStellung Wert{};
    std::string Fehler;  // what is wrong and where, when not Gueltig
};

inline constexpr std::string_view StartNotation = "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w";

TLeseergebnis StellungLesen(std::string_view text);
std::string StellungSchreiben(const TStellung& stellung, TSeite amZug);
