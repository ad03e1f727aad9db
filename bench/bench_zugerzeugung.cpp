// Move generation: perft from the start position and single generator calls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "bench/benchhilfen.h"
#include "core/stellung.h"
#include "engine/perft.h"
#include "engine/zugerzeugung.h"

namespace {

void BM_Perft(benchmark::State& state) {
    const TNotationsStellung start = BenchStellung(StartNotation);
    const int tiefe = static_cast<int>(state.range(0));
    std::uint64_t knoten = 0;
    for (auto _ : state) {
        knoten = Perft(start.Stellung, start.AmZug, tiefe);
        benchmark::DoNotOptimize(knoten);
    }
    state.counters["leaves"] = static_cast<double>(knoten);
    state.counters["leaves/s"] =
        benchmark::Counter(static_cast<double>(knoten), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Perft)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// One generator call on a position; the counter shows how many moves it lists.
template <void (*Erzeugen)(const TStellung&, TSeite, TZugListe&, TMeldungsZiel&)>
void BM_Erzeugen(benchmark::State& state, std::string_view text) {
    const TNotationsStellung f = BenchStellung(text);
    TZugListe liste;
    for (auto _ : state) {
        Erzeugen(f.Stellung, f.AmZug, liste, KeineMeldung());
        benchmark::DoNotOptimize(liste);
    }
    state.counters["moves"] = liste.Anzahl;
}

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

}  // namespace
