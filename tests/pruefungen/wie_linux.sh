#!/usr/bin/env bash
# The rules, the engine and the game built for 64-bit Windows give under Wine the same perft
# counts, self-play games and bench signature as the Linux build: their standard output,
# Windows line ends and timings taken out, compared to the byte.
#   bash tests/pruefungen/wie_linux.sh LINUX_BUILD WINDOWS_BUILD    (ctest -L wine)
# Both hold morvex-perft, morvex-selfplay and morvex-bench (WINDOWS_BUILD the .exe files).
set -euo pipefail
linux=$(realpath "${1:?usage: wie_linux.sh LINUX_BUILD WINDOWS_BUILD}")
windows=$(realpath "${2:?usage: wie_linux.sh LINUX_BUILD WINDOWS_BUILD}")
wine=(bash "$(dirname "$0")/../../tools/windows/wine.sh")

fehler=0
ohne_zeiten='s/ in [0-9.]+ s$//; s/(Zeit|CPU)[^A-Za-z]*[0-9.]+ ms.*//; s/turn CPU median.*//'
vergleiche() {  # name, program, arguments...
    local name="$1" linux_aus windows_aus
    linux_aus=$("$linux/$2" "${@:3}" 2> /dev/null | sed -E "$ohne_zeiten")
    windows_aus=$("${wine[@]}" "$windows/$2.exe" "${@:3}" 2> /dev/null | tr -d '\r' | sed -E "$ohne_zeiten")
    if [ "$linux_aus" = "$windows_aus" ] && [ -n "$linux_aus" ]; then
        echo "same on Windows: $name"
    else
        echo "FAIL $name differs:"
        diff <(echo "$linux_aus") <(echo "$windows_aus") || true
        fehler=1
    fi
}
vergleiche "perft 1 to 6 from the start" morvex-perft --divide 6
vergleiche "perft 6 '3q1b/fF4/2k3/R5/6/3Q2 w'" morvex-perft 6 '3q1b/fF4/2k3/R5/6/3Q2 w'
vergleiche "perft 5 'b4r/1f1q2/2Q1k1/6/2K2W/R3B1 w'" morvex-perft 5 'b4r/1f1q2/2Q1k1/6/2K2W/R3B1 w'
vergleiche "self-play, 4 games per pairing from seed 7" morvex-selfplay 4 7
vergleiche "the bench's moves, values, call counts and signature" morvex-bench --zuege --laeufe 1
exit $fehler
