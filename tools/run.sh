#!/usr/bin/env bash
# Installs what is missing for building and playing, builds Morvex in release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh
# Only the program is built. A new folder leaves out the tests and the benchmarks, whose
# libraries playing does not need; a folder configured before keeps its choices (the
# benchmarks the README's tools use).
wahl=()
if [ ! -f build/release/CMakeCache.txt ]; then wahl=(-DMORVEX_TESTS=OFF -DMORVEX_BENCH=OFF); fi
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release "${wahl[@]}" > /dev/null
cmake --build build/release -j"$(nproc)" --target morvex
exec build/release/ui/morvex "$@"
