// The heaviest Profi turns: the positions of the slowest turns (by calls of
// the search and the exchange estimate) of the seeded self-play games that
// `morvex-schwerzuege --sammeln 100` plays, the computer on both sides. Each
// comment gives the game (its seed), the plies played before and the calls.
#pragma once

#include <array>

#include "tools/bench_stellungen.h"

inline constexpr std::array SchwereStellungen{
    // the heaviest 79 of 7943 turns of 100 games
    TBenchStellung{"r4r/bq1bqw/1wk3/W3BW/BKKQQ1/R4R w", 19, 14},        // game 24, 28 plies, 1326144 calls
    TBenchStellung{"r4r/2bbq1/q1k2w/2F3/BQKQW1/R4R b", 5, 13},          // game 62, 25 plies, 1325472 calls
    TBenchStellung{"r4r/b3q1/w1qk1w/4B1/WQQKW1/R4R w", -1, 12},         // game 2, 24 plies, 1285700 calls
    TBenchStellung{"r1qq1r/1w2k1/1kf3/W5/1QBKQB/R4R w", 7, 12},         // game 3, 24 plies, 1270107 calls
    TBenchStellung{"r4r/w1bqq1/2k1b1/W3BW/1QKKQ1/R4R w", 11, 12},       // game 8, 24 plies, 1266253 calls
    TBenchStellung{"r4r/1qbq2/w1b2w/2Q3/1W1KW1/R2QBR b", 5, 13},        // game 51, 25 plies, 1252808 calls
    TBenchStellung{"rq3r/b1kqwb/2k3/Q1F2W/B1KBQ1/R4R w", -3, 13},       // game 13, 26 plies, 1245858 calls
    TBenchStellung{"r4r/w1bqqb/2k3/W3BW/1QKKQ1/R4R b", -12, 12},        // game 8, 23 plies, 1205393 calls
    TBenchStellung{"r1qq1r/1w2Q1/2f3/k5/2BKQB/R4R w", 16, 13},          // game 3, 26 plies, 1191237 calls
    TBenchStellung{"rq3r/b2qwb/2k3/Q1F2W/2KBQ1/R4R w", -3, 14},         // game 13, 28 plies, 1186532 calls
    TBenchStellung{"r4r/w1qbf1/1q1b1w/1K4/1W1KQW/R2QBR b", 0, 10},      // game 54, 19 plies, 1167453 calls
    TBenchStellung{"r3br/2b1q1/q1k2w/2F3/BQKQ1W/R4R b", 3, 12},         // game 62, 23 plies, 1164398 calls
    TBenchStellung{"rw3r/2qqw1/W1f3/2K2W/1Q2Q1/R4R w", 3, 15},          // game 29, 30 plies, 1157923 calls
    TBenchStellung{"r4r/2bbq1/q1k2w/2F3/BQKQ1W/R4R w", -6, 12},         // game 62, 24 plies, 1148838 calls
    TBenchStellung{"r4r/1qbbq1/2k2w/2F3/BQKQW1/R4R w", -6, 13},         // game 62, 26 plies, 1146038 calls
    TBenchStellung{"r1q1wr/1k1b2/wqkFK1/4QW/WQB3/R4R w", -4, 14},       // game 95, 28 plies, 1143951 calls
    TBenchStellung{"r1qq1r/1wk1k1/1bf3/W1K3/1QBKQB/R4R w", 6, 11},      // game 3, 22 plies, 1129410 calls
    TBenchStellung{"r4r/bqkbqw/1wf3/W1KFBW/B1KQQ1/R4R w", 19, 12},      // game 24, 24 plies, 1107618 calls
    TBenchStellung{"r2q1r/1wbbq1/2k2w/1WF3/1QBB2/R1Q1WR b", 4, 14},     // game 59, 27 plies, 1091999 calls
    TBenchStellung{"r1qqbr/2b2w/w1kk2/5Q/WQKKWB/RB3R w", 0, 8},         // game 67, 16 plies, 1091032 calls
    TBenchStellung{"r4r/wq4/1qkkb1/W5/BQKQW1/R4R w", -7, 14},           // game 23, 28 plies, 1089640 calls
    TBenchStellung{"r4r/wqqbf1/3b1w/1K4/1WQKQW/R3BR b", -1, 11},        // game 54, 21 plies, 1088836 calls
    TBenchStellung{"r2q1r/b5/w1qk1w/4B1/WQQKW1/R4R b", 0, 12},          // game 2, 23 plies, 1080745 calls
    TBenchStellung{"r4r/1Qbbq1/2k2w/2F3/B1KQW1/R4R b", -25, 14},        // game 62, 27 plies, 1076695 calls
    TBenchStellung{"r4r/wq3b/1qkk2/W5/BQKQW1/R4R b", 6, 14},            // game 23, 27 plies, 1076607 calls
    TBenchStellung{"r1q1wr/1k1b2/wqkF2/4KW/WQB1Q1/R4R w", -4, 12},      // game 95, 24 plies, 1073150 calls
    TBenchStellung{"r1qq2/1w2Q1/1kfB2/6/2BKQ1/5R w", 16, 15},           // game 3, 30 plies, 1065185 calls
    TBenchStellung{"r1q2r/1w1kwb/1kqf2/1W3W/1QKKQB/RB3R b", -2, 10},    // game 71, 19 plies, 1064304 calls
    TBenchStellung{"r4r/1wqqw1/W1f3/2K2W/1Q2Q1/RR4 w", 2, 14},          // game 29, 28 plies, 1057247 calls
    TBenchStellung{"r1qw1r/1k1b2/wqkFK1/5W/WQB1Q1/R4R w", -4, 13},      // game 95, 26 plies, 1056317 calls
    TBenchStellung{"r1q2r/w4b/1qkk2/W5/BQKQ1W/R4R b", 6, 13},           // game 23, 25 plies, 1053469 calls
    TBenchStellung{"rq3r/b2qw1/2k1b1/2F2W/1QKBQ1/R4R w", -3, 15},       // game 13, 30 plies, 1052702 calls
    TBenchStellung{"r4r/1q1q2/w1bb1w/2Q3/1W1KW1/R1Q1BR b", 6, 14},      // game 51, 27 plies, 1050691 calls
    TBenchStellung{"r4r/bq1bqw/1wfk2/W2FBW/BKKQQ1/R4R w", 19, 13},      // game 24, 26 plies, 1045264 calls
    TBenchStellung{"r2q1r/b5/w1qk1w/4B1/WQ1KW1/RQ3R w", -1, 11},        // game 2, 22 plies, 1042072 calls
    TBenchStellung{"5r/bwqq1w/2kk2/1W3W/1Q1KFB/Q4R w", -6, 15},         // game 27, 30 plies, 1039436 calls
    TBenchStellung{"r1q2r/1w1kwb/1kqf2/W4W/1QKKQB/RB3R w", 2, 9},       // game 71, 18 plies, 1039306 calls
    TBenchStellung{"r2q1r/wfb3/2q1bw/W3K1/1QK1W1/RB1Q1R b", -2, 10},    // game 21, 19 plies, 1038176 calls
    TBenchStellung{"r4r/1wbqw1/1q1f2/W2QW1/4KB/R1Q2R b", -3, 15},       // game 32, 29 plies, 1034947 calls
    TBenchStellung{"r4r/1wbqw1/1q1f2/W2QW1/4KB/R1Q2R b", -3, 17},       // game 32, 33 plies, 1034947 calls
    TBenchStellung{"rq3r/2qkwb/w2k2/1K2W1/BW1QK1/R3QR w", 0, 14},       // game 15, 28 plies, 1034528 calls
    TBenchStellung{"r2q1r/bfk1q1/w4w/2KKQ1/1W2WB/R2Q1R w", 6, 10},      // game 78, 20 plies, 1033484 calls
    TBenchStellung{"q4r/2k1w1/2q3/2BQk1/1Q3W/5R b", 16, 16},            // game 68, 31 plies, 1032888 calls
    TBenchStellung{"r4r/b1k1w1/w1bQq1/5W/1WK1K1/RB1Q1R b", -27, 11},    // game 34, 21 plies, 1028742 calls
    TBenchStellung{"r4r/bq1bqw/1wFk2/W3BW/BKKQQ1/R4R b", -33, 14},      // game 24, 27 plies, 1028069 calls
    TBenchStellung{"r1qq1w/b2k1b/w2k2/1Q1KQ1/WF3W/RB3R w", -1, 9},      // game 75, 18 plies, 1022617 calls
    TBenchStellung{"r4r/wq3b/1qkk2/W5/BQKQ1W/R4R w", -7, 13},           // game 23, 26 plies, 1018598 calls
    TBenchStellung{"r2q1r/2qkwb/w2k2/1K2W1/BW1QK1/R1Q2R w", 0, 13},     // game 15, 26 plies, 1013963 calls
    TBenchStellung{"r4r/wqbqw1/2kf2/W4W/2BKQB/R1Q2R w", 4, 11},         // game 32, 22 plies, 1013506 calls
    TBenchStellung{"r2q1r/1wq2w/1bkk2/1W3W/1Q1KF1/R1Q1BR b", 8, 13},    // game 27, 25 plies, 1005890 calls
    TBenchStellung{"r4r/bq1bqw/1w4/W1k1BW/B1KQQ1/R4R w", 1, 15},        // game 24, 30 plies, 1005121 calls
    TBenchStellung{"r4r/1wqqw1/W1f3/2K2W/1Q2Q1/R4R b", -3, 15},         // game 29, 29 plies, 1004145 calls
    TBenchStellung{"rq3r/2qkwb/w2k2/4W1/BWKQK1/R3QR b", 0, 15},         // game 15, 29 plies, 1002156 calls
    TBenchStellung{"r2q1r/b1kqfb/w1k2w/2FK2/WQ1KWB/RB1Q1R w", -1, 7},   // game 2, 14 plies, 999497 calls
    TBenchStellung{"r4r/2qkwb/wq1k2/4W1/BWKQK1/R3QR w", -1, 15},        // game 15, 30 plies, 998037 calls
    TBenchStellung{"r2q1r/bqkbw1/3k2/1KKF2/1QQ2W/R3BR b", 7, 11},       // game 68, 21 plies, 996012 calls
    TBenchStellung{"r1qq1r/bk1bw1/w1k3/2F1KW/WQB1Q1/R3BR w", -5, 9},    // game 95, 18 plies, 992256 calls
    TBenchStellung{"r4r/bq1bqw/1wk3/W1K1BW/B1KQQ1/R4R b", -19, 15},     // game 24, 29 plies, 988627 calls
    TBenchStellung{"rq3r/b2qwb/2k3/2F2W/1QKBQ1/R4R b", 2, 15},          // game 13, 29 plies, 988274 calls
    TBenchStellung{"r4r/1q1q2/w4w/2Q3/1W2K1/R3BR b", 7, 16},            // game 51, 31 plies, 986454 calls
    TBenchStellung{"r4r/2qkwb/wQ1k2/4W1/BWK1K1/R3QR b", -30, 16},       // game 15, 31 plies, 984432 calls
    TBenchStellung{"r2q1r/b1kqfb/w1K2w/2F3/WQ1KWB/RB1Q1R b", -17, 8},   // game 2, 15 plies, 980419 calls
    TBenchStellung{"r2q1r/bfk3/w1bfqw/W1F3/1QKBKW/RB1Q1R b", -2, 8},    // game 94, 15 plies, 978395 calls
    TBenchStellung{"r4r/1wq3/1b1fkw/WQ4/1K1KW1/R3BR b", -1, 16},        // game 56, 31 plies, 976483 calls
    TBenchStellung{"r2q1r/bf2q1/w2k1w/2K1Q1/1W2WB/R2Q1R w", -12, 11},   // game 78, 22 plies, 974861 calls
    TBenchStellung{"5r/3q2/w1qbw1/1K1Q2/1W1Q2/R3W1 b", 2, 21},          // game 38, 41 plies, 974198 calls
    TBenchStellung{"r1qqwr/1k1b2/w1kF2/4KW/WQB1Q1/4RR w", -4, 11},      // game 95, 22 plies, 972771 calls
    TBenchStellung{"rb1q1r/1fk1q1/w4w/2KK2/1W2WB/R1QQ1R w", 7, 9},      // game 78, 18 plies, 968868 calls
    TBenchStellung{"r4r/1wb1k1/2qk1w/W5/1QKKWB/R4R w", -2, 12},         // game 7, 24 plies, 966287 calls
    TBenchStellung{"r4r/1qb2w/2bq2/w4W/2BK2/RWQQR1 b", 4, 14},          // game 50, 27 plies, 966178 calls
    TBenchStellung{"r1qq1r/b1k1fb/w1k2w/2FK2/WQ1KWB/RB1Q1R b", 0, 7},   // game 2, 13 plies, 963764 calls
    TBenchStellung{"rw3r/2qqw1/1Wf3/2K2W/1Q2Q1/R4R b", -4, 16},         // game 29, 31 plies, 963252 calls
    TBenchStellung{"r4r/1wq3/1b1fkw/WQ4/1KKBW1/R4R b", -4, 18},         // game 56, 35 plies, 963046 calls
    TBenchStellung{"r4r/1wb1k1/2qk1w/W3W1/1QKK1B/R4R b", 2, 13},        // game 7, 25 plies, 961516 calls
    TBenchStellung{"r1q2r/b1k1qw/w1fk2/5W/WQKKQB/RB3R w", 3, 8},        // game 72, 16 plies, 958270 calls
    TBenchStellung{"1w3r/1fqqw1/1W4/2K2W/4Q1/Q4R w", 5, 17},            // game 29, 34 plies, 956502 calls
    TBenchStellung{"r2q1r/b1k1w1/w1bBq1/5W/1WKQK1/RB1Q1R b", -16, 10},  // game 34, 19 plies, 955311 calls
    TBenchStellung{"r2q1r/1wbbqw/2k3/W1F3/1QBB2/R1Q1WR b", 3, 13},      // game 59, 25 plies, 952643 calls
    TBenchStellung{"r2q1r/wfb3/2qkbw/W3B1/1QKKW1/RB1Q1R b", -3, 9},     // game 21, 17 plies, 952497 calls
    // the heaviest 27 of the 2717 other turns after ply 60
    TBenchStellung{"2w2r/1kqkwb/6/1WQFKW/1F4/R4R w", 15, 34},     // game 44, 68 plies, 695279 calls
    TBenchStellung{"2w2r/1kqkwb/6/1WQFKW/1F4/R4R w", 15, 36},     // game 44, 72 plies, 695279 calls
    TBenchStellung{"3wwr/1kqk1b/6/1WQFKW/1F4/R4R w", 15, 30},     // game 44, 60 plies, 686443 calls
    TBenchStellung{"3wwr/1kqk1b/6/1WQFKW/1F4/R4R w", 15, 32},     // game 44, 64 plies, 686443 calls
    TBenchStellung{"2w2r/2qkwb/1k4/W1QFKW/1F4/R4R w", 15, 37},    // game 44, 74 plies, 672611 calls
    TBenchStellung{"1w3r/1kqkwb/6/W1QFKW/1F4/R4R w", 15, 35},     // game 44, 70 plies, 612415 calls
    TBenchStellung{"2w1wr/1kqk1b/6/W1QFKW/1F4/R4R w", 15, 33},    // game 44, 66 plies, 586653 calls
    TBenchStellung{"1w3r/1kqkwb/6/1WQFKW/1F4/R4R b", -15, 36},    // game 44, 71 plies, 573688 calls
    TBenchStellung{"5r/1q1w2/w1k1k1/2F1W1/1WK3/R4R b", 11, 31},   // game 41, 61 plies, 540560 calls
    TBenchStellung{"3wwr/1k1k1b/1q4/W1QFKW/1F4/R4R w", 15, 31},   // game 44, 62 plies, 538237 calls
    TBenchStellung{"r5/2w1wb/1k1k2/W2FW1/1F1K2/R4R w", 14, 42},   // game 44, 84 plies, 484853 calls
    TBenchStellung{"3wwr/1k1k1b/1q4/1WQFKW/1F4/R4R b", -15, 32},  // game 44, 63 plies, 482894 calls
    TBenchStellung{"2w2r/1kqkwb/6/W1QFKW/1F4/R4R b", -15, 35},    // game 44, 69 plies, 469632 calls
    TBenchStellung{"2w2r/1kqkwb/6/W1QFKW/1F4/R4R b", -15, 37},    // game 44, 73 plies, 469632 calls
    TBenchStellung{"2w1wr/1kqk1b/6/1WQFKW/1F4/R4R b", -15, 34},   // game 44, 67 plies, 458069 calls
    TBenchStellung{"r5/5b/1kwkw1/WK1F1W/1F4/R4R w", 14, 53},      // game 44, 106 plies, 452338 calls
    TBenchStellung{"r5/2k1wb/1kw3/W2FW1/1F1K2/R4R w", 14, 48},    // game 44, 96 plies, 430960 calls
    TBenchStellung{"r5/2w1wb/1k1k2/W2FW1/1F2K1/R4R b", -14, 43},  // game 44, 85 plies, 421956 calls
    TBenchStellung{"r4r/1W4/3Q1W/6/2K3/4R1 w", 46, 31},           // game 8, 62 plies, 421899 calls
    TBenchStellung{"r5/1k2wb/2wk2/W2FW1/1F1K2/R4R w", 14, 44},    // game 44, 88 plies, 420761 calls
    TBenchStellung{"r5/1k2wb/2wk2/W2FW1/1F1K2/R4R w", 14, 46},    // game 44, 92 plies, 420761 calls
    TBenchStellung{"r5/4wb/1kwk2/W2FW1/1F2K1/R4R w", 14, 41},     // game 44, 82 plies, 415628 calls
    TBenchStellung{"r5/3k1b/1kw1w1/WK1F1W/1F4/R4R b", -14, 53},   // game 44, 105 plies, 413578 calls
    TBenchStellung{"5r/1q1w2/w1k1k1/2F2W/1WK3/R4R w", -11, 30},   // game 41, 60 plies, 413294 calls
    TBenchStellung{"r5/4wb/1kwk2/W2FW1/1F1K2/R4R b", -14, 42},    // game 44, 83 plies, 411642 calls
    TBenchStellung{"5r/bk1qwb/6/2FKW1/3BQ1/R5 b", 3, 31},         // game 13, 61 plies, 408539 calls
    TBenchStellung{"5r/bk1qwb/6/2FKW1/3BQ1/R5 b", 3, 33},         // game 13, 65 plies, 408539 calls
};
