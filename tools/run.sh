#!/usr/bin/env bash
# Installs what is missing, builds Morvex in release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DMORVEX_BENCH=OFF > /dev/null
cmake --build build/release -j"$(nproc)" --target morvex
exec build/release/ui/morvex "$@"
