// States of the board a player can reach, written as data: the position, the
// side the human plays (the board's orientation), whether the game runs, the
// colour schemes, the selected field and the screen's pixel ratio. For each,
// ui/tests/bilder/<Name>.png holds the board's picture as the program showed
// it before the board was painted from the game's state; the new board must
// show the same pixels.
#pragma once

#include <array>

struct TGoldzustand {
    const char* Name;
    const char* Stellung;  // notation of core/notation.h; nullptr: before the first game
    bool SpielerWeiss;
    bool SpielLaeuft;
    bool FeldRotGruen;
    bool FigurRotGruen;
    const char* Auswahl;  // the selected piece's field ("C2"), or nullptr
    double Verhaeltnis;   // device pixels per pixel of the board
};

namespace goldbild {

inline constexpr const char* Start = "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w";
// Weiss took on D4 with the small circle from C3.
inline constexpr const char* NachSchlag = "rbqqbr/wfk1fw/3K2/6/WF1KFW/RBQQBR b";
// Schwarz took back on D4 with the large circle from D6.
inline constexpr const char* NachRueckschlag = "rbq1br/wfk1fw/3q2/6/WF1KFW/RBQQBR w";
// A large Weiss triangle reached Schwarz's base line (row 1).
inline constexpr const char* WeissAufGrundlinie = "rB1qbr/w1k1fw/2q3/6/W2KFW/R1QQBR b";
// A large Schwarz square reached Weiss's base line (row 6).
inline constexpr const char* SchwarzAufGrundlinie = "1bqqbr/wfk1f1/6/3K2/W1F1FW/RBQQrR w";
// Few pieces left, the large squares in the middle.
inline constexpr const char* Endspiel = "2q3/1f4/2R3/3r2/4K1/5B w";
inline constexpr const char* SchwarzOhneZug = "6/6/6/6/1W1W2/r1R3 b";

}  // namespace goldbild

// Both orientations, the four colour combinations, no game yet, the start, a
// marked field (also one holding a large triangle or square), after a capture
// and after a base-line move, and after each kind of end: the human won, the
// computer won, an uncleared base-line move, resigning, no move left.
inline constexpr std::array<TGoldzustand, 30> Goldzustaende{{
    {"leer_sw_sw", nullptr, false, false, false, false, nullptr, 1},
    {"leer_rg_sw", nullptr, false, false, true, false, nullptr, 1},
    {"leer_sw_rg", nullptr, false, false, false, true, nullptr, 1},
    {"leer_rg_rg", nullptr, false, false, true, true, nullptr, 1},
    {"start_weiss_sw_sw", goldbild::Start, true, true, false, false, nullptr, 1},
    {"start_weiss_rg_sw", goldbild::Start, true, true, true, false, nullptr, 1},
    {"start_weiss_sw_rg", goldbild::Start, true, true, false, true, nullptr, 1},
    {"start_weiss_rg_rg", goldbild::Start, true, true, true, true, nullptr, 1},
    {"start_schwarz_sw_sw", goldbild::Start, false, true, false, false, nullptr, 1},
    {"start_schwarz_rg_sw", goldbild::Start, false, true, true, false, nullptr, 1},
    {"start_schwarz_sw_rg", goldbild::Start, false, true, false, true, nullptr, 1},
    {"start_schwarz_rg_rg", goldbild::Start, false, true, true, true, nullptr, 1},
    {"marke_weiss_C2", goldbild::Start, true, true, false, false, "C2", 1},
    {"marke_weiss_A1_rg_rg", goldbild::Start, true, true, true, true, "A1", 1},
    {"marke_schwarz_B6", goldbild::Start, false, true, false, false, "B6", 1},
    {"marke_schwarz_D5_rg_sw", goldbild::Start, false, true, true, false, "D5", 1},
    {"schlag_weiss", goldbild::NachSchlag, true, true, false, false, nullptr, 1},
    {"schlag_schwarz_sw_rg", goldbild::NachRueckschlag, false, true, false, true, nullptr, 1},
    {"schlag_schwarz_marke_D4", goldbild::NachRueckschlag, false, true, false, false, "D4", 1},
    {"grundlinie_weiss", goldbild::WeissAufGrundlinie, true, true, false, false, nullptr, 1},
    {"grundlinie_schwarz_rg_rg", goldbild::SchwarzAufGrundlinie, true, true, true, true, nullptr, 1},
    {"ende_gewonnen_weiss", goldbild::WeissAufGrundlinie, true, false, false, false, nullptr, 1},
    {"ende_verloren_schwarz", goldbild::WeissAufGrundlinie, false, false, false, false, nullptr, 1},
    {"ende_grundlinie_ungeklaert_rg_sw", goldbild::SchwarzAufGrundlinie, true, false, true, false, nullptr, 1},
    {"ende_aufgegeben_schwarz_sw_rg", goldbild::NachRueckschlag, false, false, false, true, nullptr, 1},
    {"ende_kein_zug_weiss", goldbild::SchwarzOhneZug, true, false, false, false, nullptr, 1},
    {"ende_endspiel_schwarz_rg_rg", goldbild::Endspiel, false, false, true, true, nullptr, 1},
    {"v2_start_weiss_marke_C2", goldbild::Start, true, true, false, false, "C2", 2},
    {"v2_schlag_schwarz_rg_rg", goldbild::NachRueckschlag, false, true, true, true, "D4", 2},
    {"v15_start_weiss_marke_B1", goldbild::Start, true, true, false, false, "B1", 1.5},
}};
