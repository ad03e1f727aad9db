#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time; the first
# failure stops the run with its input saved in the build directory.
#   bash tools/fuzz.sh [SECONDS_EACH] [BUILD_DIR]   (default 60 s, build/fuzz)
# A long run: bash tools/fuzz.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden="${1:-60}"
dir="${2:-build/fuzz}"
if ! [[ "$sekunden" =~ ^[0-9]+$ ]] || [ "$sekunden" -lt 1 ]; then
    echo "usage: bash tools/fuzz.sh [SECONDS_EACH] [BUILD_DIR]" >&2
    exit 2
fi

echo "== $dir (libFuzzer, ${sekunden} s each)"
cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVEX_FUZZ=ON \
    -DMORVEX_WERROR=ON > /dev/null
cmake --build "$dir" -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for ziel in notation regeln spiel; do
    korpus="$dir/korpus/$ziel"
    mkdir -p "$korpus"
    saat=()
    if [ -d "tests/fuzz/korpus/$ziel" ]; then saat=("tests/fuzz/korpus/$ziel"); fi
    echo "-- fuzz_$ziel"
    # Crash inputs land in the build directory; the corpus grows there between runs.
    "$dir/tests/fuzz/fuzz_$ziel" -max_total_time="$sekunden" -timeout=20 -print_final_stats=1 \
        -artifact_prefix="$dir/" "$korpus" "${saat[@]}" 2> "$dir/fuzz_$ziel.log" || {
        tail -n 40 "$dir/fuzz_$ziel.log"
        echo "fuzz_$ziel FAILED; the input is in $dir/"
        exit 1
    }
    grep -E "DONE|stat::number_of_executed_units|stat::peak_rss_mb" "$dir/fuzz_$ziel.log"
done
