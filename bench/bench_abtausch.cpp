// The exchange estimate, which scores every leaf of the search.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "bench/benchhilfen.h"
#include "engine/abtausch.h"

namespace {

void BM_AbtauschWert(benchmark::State& state, std::string_view text, TFeldzug zug) {
    const TNotationsStellung f = BenchStellung(text);
    std::int32_t wert = 0;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the variable only counts the benchmark's rounds
    for (auto _ : state) {
        wert = AbtauschWert(f.Stellung, zug, f.AmZug);
        benchmark::DoNotOptimize(wert);
    }
    state.counters["value"] = wert;
}
// No recapture: one move score, one scan.
BENCHMARK_CAPTURE(BM_AbtauschWert, OhneRueckschlag, Mittelspiel, (TFeldzug{TFeldNr(5, 6), TFeldNr(4, 6)}));
// Capture, recapture, take-back.
BENCHMARK_CAPTURE(BM_AbtauschWert, DreierKette, std::string_view("6/2k3/2q3/2Q3/2R3/6 w"),
                  (TFeldzug{TFeldNr(4, 3), TFeldNr(3, 3)}));
// Four captures on one field, the cheapest piece chosen while the field is guarded.
BENCHMARK_CAPTURE(BM_AbtauschWert, ViererKette, std::string_view("6/2r3/6/6/1F4/R1kw2 w"),
                  (TFeldzug{TFeldNr(5, 2), TFeldNr(6, 3)}));
BENCHMARK_CAPTURE(BM_AbtauschWert, Mittelspiel_Schlag, Mittelspiel, (TFeldzug{TFeldNr(4, 4), TFeldNr(3, 3)}));

}  // namespace
