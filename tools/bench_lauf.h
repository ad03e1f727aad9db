// The bench: the computer's whole turn, as the game plays it, at each level
// on a fixed set of positions. It counts the work done and hashes every
// result into one signature, so that a faster engine can show it still
// chooses the same moves with the same values after the same search.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/typen.h"
#include "engine/zugwahl.h"
#include "tools/bench_stellungen.h"

// One turn: the move played (none when there was none), its value and the work it took.
struct TBenchZug {
    std::optional<TFeldzug> Zug;
    std::int32_t Bewertung = 0;
    std::uint64_t Suche = 0;
    std::uint64_t AbtauschWert = 0;
    double CpuMs = 0;  // the fastest of the runs, not part of the signature
};

struct TBenchSumme {
    std::uint64_t Suche = 0;
    std::uint64_t AbtauschWert = 0;
    double WandMs = 0;
    double CpuMs = 0;  // of this thread
};

// FNV-1a over the results in the order they are added: Wert over every
// part, Ergebnis over the moves and values alone. A shortcut that skips
// work whose result cannot matter changes the first, never the second.
class TBenchSignatur {
public:
    void Hinzufuegen(const TBenchZug& zug);
    std::uint64_t Wert() const { return wert_; }
    std::uint64_t Ergebnis() const { return ergebnis_; }

private:
    static void Byte(std::uint64_t& hash, std::uint8_t b);
    std::uint64_t wert_ = 0xcbf29ce484222325ULL;
    std::uint64_t ergebnis_ = 0xcbf29ce484222325ULL;
};

// Plays the computer's turn once, step by step, with a random source seeded
// the same for every turn, so a turn's result depends on nothing but its input.
TBenchZug BenchZugSpielen(const TBenchStellung& stellung, TStufe stufe);

// Plays every position of the set at one level, adds each turn to signatur
// and, if zuege is given, appends each turn there too. Each turn is played
// laeufe times and its fastest time kept, which a busy machine disturbs least.
TBenchSumme BenchStufeLaufen(TStufe stufe, TBenchSignatur& signatur, std::vector<TBenchZug>* zuege = nullptr,
                             int laeufe = 1);
