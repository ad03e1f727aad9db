#!/usr/bin/env bash
# Installs what is missing, builds Morvex in release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh
# Only the program is built, so the folder's other choices (the benchmarks the
# README's tools use) are left as they are.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/release -j"$(nproc)" --target morvex
exec build/release/ui/morvex "$@"
