// Move generation: perft from the start position and single generator calls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "bench/benchhilfen.h"
#include "core/maskenstellung.h"
#include "engine/perft.h"
#include "engine/zugerzeugung.h"
#include "tests/stellungsproben.h"

namespace {

// Times whole Perft runs: each round walks the full tree again from the start position, to the
// depth that Arg put into range(0).
void BM_Perft(benchmark::State& state) {
    const TNotationsStellung start = BenchStellung(StartNotation);
    const int tiefe = static_cast<int>(state.range(0));
    std::uint64_t knoten = 0;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the variable only counts the benchmark's rounds
    for (auto _ : state) {
        knoten = Perft(start.Stellung, start.AmZug, tiefe);
        benchmark::DoNotOptimize(knoten);
    }
    state.counters["leaves"] = static_cast<double>(knoten);
    // knoten holds the leaves of one round only. This counter kind multiplies it by the number of
    // rounds before dividing by the time: 1000 leaves, 50 rounds and 2 s give 25,000 leaves/s.
    state.counters["leaves/s"] =
        benchmark::Counter(static_cast<double>(knoten), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Perft)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// One generator call on a position; the counter shows how many moves it lists.
template <void (*Erzeugen)(const TStellung&, TSeite, TZugListe&)>
void BM_Erzeugen(benchmark::State& state, std::string_view text) {
    const TNotationsStellung f = BenchStellung(text);
    // One list serves all rounds, so setting it up is not timed. The counter at the end reads what
    // the last call left in it.
    TZugListe liste;
    for (auto _ : state) {
        Erzeugen(f.Stellung, f.AmZug, liste);
        benchmark::DoNotOptimize(liste);
    }
    state.counters["moves"] = liste.Anzahl;
}

// The same with the masks handed in, as a caller that keeps them does.
template <void (*Erzeugen)(const TMaskenstellung&, TSeite, TZugListe&)>
void BM_ErzeugenMitMasken(benchmark::State& state, std::string_view text) {
    const TNotationsStellung f = BenchStellung(text);
    // Built ahead of the loop, so the time covers the generator alone and not the making of the
    // masks.
    const TMaskenstellung maskenstellung(f.Stellung);
    TZugListe liste;
    for (auto _ : state) {
        Erzeugen(maskenstellung, f.AmZug, liste);
        benchmark::DoNotOptimize(liste);
    }
    state.counters["moves"] = liste.Anzahl;
}

// The wrapper gives the benchmark a plain name. The template's parameter type picks the overload
// that takes a TStellung.
void BM_AlleZuegeErzeugen(benchmark::State& state, std::string_view text) {
    BM_Erzeugen<AlleZuegeErzeugen>(state, text);
}
BENCHMARK_CAPTURE(BM_AlleZuegeErzeugen, Grundstellung, StartNotation);
BENCHMARK_CAPTURE(BM_AlleZuegeErzeugen, Mittelspiel, Mittelspiel);
BENCHMARK_CAPTURE(BM_AlleZuegeErzeugen, Offen, Offen);

void BM_TaktischeZuegeErzeugen(benchmark::State& state, std::string_view text) {
    BM_Erzeugen<TaktischeZuegeErzeugen>(state, text);
}
BENCHMARK_CAPTURE(BM_TaktischeZuegeErzeugen, Mittelspiel, Mittelspiel);
BENCHMARK_CAPTURE(BM_TaktischeZuegeErzeugen, Offen, Offen);

// The same generator name as above, but here the parameter type selects the overload for a
// TMaskenstellung.
void BM_AlleZuegeMitMasken(benchmark::State& state, std::string_view text) {
    BM_ErzeugenMitMasken<AlleZuegeErzeugen>(state, text);
}
BENCHMARK_CAPTURE(BM_AlleZuegeMitMasken, Grundstellung, StartNotation);
BENCHMARK_CAPTURE(BM_AlleZuegeMitMasken, Mittelspiel, Mittelspiel);
BENCHMARK_CAPTURE(BM_AlleZuegeMitMasken, Offen, Offen);

void BM_TaktischeZuegeMitMasken(benchmark::State& state, std::string_view text) {
    BM_ErzeugenMitMasken<TaktischeZuegeErzeugen>(state, text);
}
BENCHMARK_CAPTURE(BM_TaktischeZuegeMitMasken, Mittelspiel, Mittelspiel);
BENCHMARK_CAPTURE(BM_TaktischeZuegeMitMasken, Offen, Offen);

// The same calls over 4096 positions from seeded random games, in turn: one
// position over and over lets the branch predictor learn it, a game does not.
const std::vector<TPartiestellung>& Zufallspositionen() {
    // Built at the first call and kept until the program ends, so the three generators meet the
    // same positions in the same order.
    static const std::vector<TPartiestellung> positionen = Partiestellungen(7, 4096, 60);
    return positionen;
}

// Generator chooses the call at compile time, so no branch for it is timed. A value other than 0,
// 1 or 2 would time an empty round.
template <int Generator>
void BM_Zufallspositionen(benchmark::State& state) {
    // Fetched before the loop, as the first call plays the random games.
    const std::vector<TPartiestellung>& positionen = Zufallspositionen();
    TZugListe liste;
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps around: with 4096 positions, round 4096 (counted from 0) takes position
        // 0 again. The list must not be empty, or the remainder would divide by zero.
        const TPartiestellung& x = positionen[i++ % positionen.size()];
        if constexpr (Generator == 0) AlleZuegeErzeugen(x.Stellung, x.AmZug, liste);
        if constexpr (Generator == 1) TaktischeZuegeErzeugen(x.Stellung, x.AmZug, liste);
        if constexpr (Generator == 2) GrundlinienSchlaegeErzeugen(x.Stellung, x.AmZug, liste);
        benchmark::DoNotOptimize(liste);
    }
}
BENCHMARK(BM_Zufallspositionen<0>)->Name("BM_AlleZuegeErzeugen/Zufallspositionen");
BENCHMARK(BM_Zufallspositionen<1>)->Name("BM_TaktischeZuegeErzeugen/Zufallspositionen");
BENCHMARK(BM_Zufallspositionen<2>)->Name("BM_GrundlinienSchlaegeErzeugen/Zufallspositionen");

}  // namespace
