#!/usr/bin/env bash
# Installs what is missing, checks the format and the layers, then builds and runs every test
# twice: in a release build and in an AddressSanitizer + UndefinedBehaviorSanitizer
# build. Warnings are errors in both; clang-tidy runs over the release build. The rules, the
# engine and the game are also built for Windows and tested under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh test
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
bash tools/format-check.sh
bash tools/schichten.sh

bauen_und_testen() {
    local dir="$1"
    shift
    echo "== $dir"
    cmake -S . -B "$dir" -DMORVEX_WERROR=ON "$@" > /dev/null
    cmake --build "$dir" -j"$jobs"
    ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

bauen_und_testen build/test-release -DCMAKE_BUILD_TYPE=Release
# What a screen reader is told, over the real AT-SPI bus under Xvfb.
bash tools/atspi_pruefung.sh build/test-release
bash tools/lint.sh build/test-release
bash tools/paket.sh build/test-release
# Cross-compiled with mingw-w64, run under Wine, compared with the release build.
bash tools/windows/wine_pruefung.sh build/test-release
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    bauen_und_testen build/test-asan -DCMAKE_BUILD_TYPE=Debug -DMORVEX_SANITIZE=ON -DMORVEX_BENCH=OFF
# The fuzz targets, a bounded time each; a long run is bash tools/fuzz.sh SECONDS.
bash tools/fuzz.sh 60 build/test-fuzz
