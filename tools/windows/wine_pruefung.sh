#!/usr/bin/env bash
# The rules, the engine and the game built for 64-bit Windows with mingw-w64 and tested under
# Wine, without Qt: their GoogleTest programs (GoogleTest built from Debian's source), then the
# same perft counts, self-play games and bench signature as the Linux build LINUX_BUILD, and
# perft 7 and a "Profi" self-play turn timed side by side with it (printed, not asserted).
#
#   bash tools/windows/wine_pruefung.sh LINUX_BUILD [ROUNDS] [BUILD_DIR]
#
# LINUX_BUILD holds morvex-perft, morvex-selfplay, morvex-zugwahlzeit and morvex-bench.
set -euo pipefail
cd "$(dirname "$0")/../.."

linux=${1:?usage: wine_pruefung.sh LINUX_BUILD [ROUNDS] [BUILD_DIR]}
runden=${2:-3}
bau=${3:-build/windows-logik}
linux=$(cd "$linux" && pwd)
mkdir -p "$bau"
bau=$(cd "$bau" && pwd)
jobs=$(nproc)
kette=$PWD/tools/windows/mingw-w64.cmake
wine=(bash "$PWD/tools/windows/wine.sh")

bash tools/deps.sh windows

echo "== GoogleTest for Windows"
bash tools/windows/gtest.sh "$bau"

echo "== $bau/morvex: the rules, the engine and the game for Windows, tested under Wine"
cmake -G Ninja -S . -B "$bau/morvex" -DCMAKE_TOOLCHAIN_FILE="$kette" -DCMAKE_FIND_ROOT_PATH="$bau/gtest" \
    -DCMAKE_BUILD_TYPE=Release -DMORVEX_WERROR=ON -DMORVEX_UI=OFF -DMORVEX_BENCH=OFF > /dev/null
cmake --build "$bau/morvex" -j"$jobs"
ctest --test-dir "$bau/morvex" --output-on-failure -j"$jobs"

fehler=0
ohne_zeiten='s/ in [0-9.]+ s$//; s/(Zeit|CPU)[^A-Za-z]*[0-9.]+ ms.*//; s/turn CPU median.*//'
# Standard output of both builds, Windows line ends and timings taken out.
vergleiche() {  # name, command (Linux), same command for Windows
    local name="$1" linux_aus windows_aus
    linux_aus=$("$linux/$2" "${@:3}" 2> /dev/null | sed -E "$ohne_zeiten")
    windows_aus=$("${wine[@]}" "$bau/morvex/$2.exe" "${@:3}" 2> /dev/null | tr -d '\r' |
        sed -E "$ohne_zeiten")
    if [ "$linux_aus" = "$windows_aus" ] && [ -n "$linux_aus" ]; then
        echo "same on Windows: $name"
    else
        echo "FAIL $name differs:"
        diff <(echo "$linux_aus") <(echo "$windows_aus") || true
        fehler=1
    fi
}
echo "== the same results as on Linux"
vergleiche "perft 1 to 6 from the start" morvex-perft --divide 6
vergleiche "perft 6 '3q1b/fF4/2k3/R5/6/3Q2 w'" morvex-perft 6 '3q1b/fF4/2k3/R5/6/3Q2 w'
vergleiche "perft 5 'b4r/1f1q2/2Q1k1/6/2K2W/R3B1 w'" morvex-perft 5 'b4r/1f1q2/2Q1k1/6/2K2W/R3B1 w'
vergleiche "self-play, 4 games per pairing from seed 7" morvex-selfplay 4 7
vergleiche "the bench's moves, values, call counts and signature" morvex-bench --zuege --laeufe 1

# CPU seconds (user + system) of one run of a program, its output thrown away. Windows
# counts a thread's CPU time in 10 ms ticks, Wine too, so the tools' own clocks are too
# coarse under Wine: the whole process is timed, the same way for both builds, and the
# cost of starting it (a run that does almost nothing) is taken off.
cpu_sekunden() {
    local TIMEFORMAT='%3U %3S' zeit
    zeit=$({ time "$@" > /dev/null 2>&1; } 2>&1)
    awk '{ printf "%.3f", $1 + $2 }' <<< "$zeit"
}
median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

echo "== Linux and Windows side by side: $runden rounds, CPU time, the medians"
# Whole games of "Profi" against "Profi": every move is a "Profi" turn.
spiele=6
zuege=$("$linux/morvex-selfplay" "$spiele" 1 profi profi 2> /dev/null |
    awk -F'|' -v n="$spiele" '/Profi against Profi/ { printf "%d", $7 * n + 0.5 }')
: > "$bau/zeiten"
for ((runde = 1; runde <= runden; runde++)); do
    for seite in linux windows; do
        if [ "$seite" = linux ]; then
            lauf=()
            endung=
            ordner=$linux
        else
            lauf=("${wine[@]}")
            endung=.exe
            ordner=$bau/morvex
        fi
        start=$(cpu_sekunden "${lauf[@]}" "$ordner/morvex-perft$endung" 1)
        perft=$(cpu_sekunden "${lauf[@]}" "$ordner/morvex-perft$endung" 7)
        profi=$(cpu_sekunden "${lauf[@]}" "$ordner/morvex-selfplay$endung" "$spiele" 1 profi profi)
        awk -v s="$seite" -v a="$perft" -v b="$profi" -v st="$start" -v z="$zuege" \
            'BEGIN { print s, "perft7", a - st; print s, "profi", (b - st) / z * 1000 }' >> "$bau/zeiten"
    done
done
for messung in perft7 profi; do
    l=$(awk -v m="$messung" '$1 == "linux" && $2 == m { print $3 }' "$bau/zeiten" | median)
    w=$(awk -v m="$messung" '$1 == "windows" && $2 == m { print $3 }' "$bau/zeiten" | median)
    awk -v m="$messung" -v l="$l" -v w="$w" -v z="$zuege" 'BEGIN {
        if (m == "perft7") printf "perft 7 (676509662):               Linux %6.3f s   Wine %6.3f s   Wine/Linux %.2f\n", l, w, w / l
        else printf "\"Profi\" turn, mean of %d in self-play: Linux %6.2f ms  Wine %6.2f ms  Wine/Linux %.2f\n", z, l, w, w / l }'
done
exit $fehler
