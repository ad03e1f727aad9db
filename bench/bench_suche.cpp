// The search of one candidate at the budgets of the three levels. The
// candidate is the one the move choice values first: the last generated.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "bench/benchhilfen.h"
#include "engine/suche.h"
#include "engine/zugerzeugung.h"

namespace {

void BM_Suche(benchmark::State& state, std::string_view text, unsigned volltiefe, unsigned rechentiefe) {
    const TNotationsStellung f = BenchStellung(text);
    TZugListe kandidaten;
    AlleZuegeErzeugen(f.Stellung, f.AmZug, kandidaten);
    const TFeldzug kandidat = ZugHolen(kandidaten);
    std::int32_t wert = 0;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the variable only counts the benchmark's rounds
    for (auto _ : state) {
        wert = Suche(f.Stellung, kandidat, f.AmZug, volltiefe, rechentiefe);
        benchmark::DoNotOptimize(wert);
    }
    state.counters["value"] = wert;
}
BENCHMARK_CAPTURE(BM_Suche, Anfaenger_Grundstellung, StartNotation, 2, 4);
BENCHMARK_CAPTURE(BM_Suche, Fortgeschrittener_Grundstellung, StartNotation, 4, 6);
BENCHMARK_CAPTURE(BM_Suche, Profi_Grundstellung, StartNotation, 6, 10);
BENCHMARK_CAPTURE(BM_Suche, Anfaenger_Mittelspiel, Mittelspiel, 2, 4);
BENCHMARK_CAPTURE(BM_Suche, Fortgeschrittener_Mittelspiel, Mittelspiel, 4, 6);
BENCHMARK_CAPTURE(BM_Suche, Profi_Mittelspiel, Mittelspiel, 6, 10);

}  // namespace
