// The positions of the bench: the start and positions from the games of
// `morvex-zugwahlzeit profi`, where the computer plays both sides after two
// to four random opening plies, game N drawing them and deciding equal
// values with seed N. Each comment gives the game, the plies played before
// the position and the opening.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct TBenchStellung {
    std::string_view Notation;
    std::int32_t Spielbewertung;  // from the view of the side to move, as the turn expects it
    std::int32_t Zugzahl;         // moves the other side has made, as the game counts the human's
};

inline constexpr std::array BenchStellungen{
    TBenchStellung{"rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w", 0, 0},
    // game 5, 10 plies, A2-A3 E5-F4
    TBenchStellung{"rbq1br/1w1kqw/2k2f/W1F3/B1KK1W/R1QQBR w", 4, 5},
    // game 13, 19 plies, D2-C3 B5-C4 D1-D3 C4-B5
    TBenchStellung{"rbqq1r/2k1wb/w1k3/2F2W/WQKBQ1/RB3R b", 2, 10},
    // game 8, 21 plies, A2-A3 F5-F4 B2-C3 F4-F3
    TBenchStellung{"r2q1r/w1bq1b/2k3/W3BW/2KKQ1/R1Q2R b", -12, 11},
    // game 7, 26 plies, B2-C3 E5-D4
    TBenchStellung{"r4r/1w2k1/2qk1w/b3W1/1QKK1B/R4R w", -12, 13},
    // game 12, 26 plies, C2-D3 D5-E4
    TBenchStellung{"r5/wqbqw1/3k2/W2FW1/2QK2/R3BQ w", 11, 13},
    // game 11, 27 plies, A2-A3 A5-A4
    TBenchStellung{"r4r/1qb3/f4w/2QK2/5W/R3BR b", -4, 14},
    // Below -700 the other side stands on the mover's base line and only capturing it is listed.
    // game 1, 14 plies, F2-F3 D5-E4 E1-F2
    TBenchStellung{"rbq2r/wf1q1w/3k2/W4F/B1KK1B/R1QQ1b w", -1014, 7},
    // game 13, 36 plies, D2-C3 B5-C4 D1-D3 C4-B5
    TBenchStellung{"r5/b2qw1/2k1b1/2F1W1/1K1BQ1/R4r w", -1024, 18},
    // game 3, 31 plies, A2-A3 D5-E4 F2-F3
    TBenchStellung{"r1qQ2/1w4/1kfB2/6/2BKQ1/5R b", -1044, 16},
    // game 10, 37 plies, C2-C3 A5-A4 D2-E3 E5-D4
    TBenchStellung{"r5/1w2w1/2k3/6/1FB3/2W1WR b", -13, 19},
    // game 9, 51 plies, C2-B3 D5-D4
    TBenchStellung{"4r1/4w1/2w3/6/4W1/R1W2R b", -25, 26},
    // game 4, 100 plies, E2-F3 D5-D4 A2-A3 D4-E3
    TBenchStellung{"1r4/6/3b2/1w1B2/6/5R w", -10, 50},
    // game 11, 99 plies, A2-A3 A5-A4: a long game the mover is losing, so equal values keep the first
    TBenchStellung{"3r2/6/3W2/6/6/R4R b", -36, 50},
};
