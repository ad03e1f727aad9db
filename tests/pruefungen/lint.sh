#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of a
# build's compile_commands.json, one file per core at a time. Fails on any finding.
# Usage: bash tests/pruefungen/lint.sh BUILD_DIR (ctest -L lint)
set -euo pipefail
cd "$(dirname "$0")/../.."

build="${1:?usage: tests/pruefungen/lint.sh BUILD_DIR}"
datenbank="$build/compile_commands.json"
[ -f "$datenbank" ] || { echo "no $datenbank: configure that build first" >&2; exit 1; }

# Own sources only, not the files CMake generates into the build (moc, resources).
baum="$(cd "$build" && pwd)"
mapfile -t dateien < <(grep -o '"file": *"[^"]*"' "$datenbank" | sed 's/.*"\([^"]*\)"$/\1/' |
    grep -v -e '_autogen/' -e "^$baum/" | sort -u)
echo "clang-tidy: ${#dateien[@]} files"
# Findings only, not clang's count of the suppressed warnings of each file.
printf '%s\0' "${dateien[@]}" | xargs -0 -P"$(nproc)" -n1 clang-tidy-14 -p "$build" --quiet 2>&1 |
    { grep -v 'warnings\? generated\.$' || true; }
echo "clang-tidy: no findings"
