#!/usr/bin/env bash
# perft 7 and a "Profi" self-play turn of the Linux build and of the Windows build under Wine,
# timed side by side in one run, the medians over ROUNDS rounds.
#   bash tools/windows/zeiten.sh LINUX_BUILD WINDOWS_BUILD [ROUNDS]
# e.g. build/release and build/windows-ohne-qt (cmake --workflow --preset windows-ohne-qt).
set -euo pipefail
linux=$(realpath "${1:?usage: zeiten.sh LINUX_BUILD WINDOWS_BUILD [ROUNDS]}")
windows=$(realpath "${2:?usage: zeiten.sh LINUX_BUILD WINDOWS_BUILD [ROUNDS]}")
runden=${3:-3}
hier=$(cd "$(dirname "$0")" && pwd)
wine=(bash "$hier/wine.sh")

# CPU seconds (user + system) of one run of a program, its output thrown away. Windows
# counts a thread's CPU time in 10 ms ticks, Wine too, so the tools' own clocks are too
# coarse under Wine: the whole process is timed, the same way for both builds, and the
# cost of starting it (a run that does almost nothing) is taken off.
cpu_sekunden() {
    local TIMEFORMAT='%3U %3S' zeit
    zeit=$({ time "$@" > /dev/null 2>&1; } 2>&1)
    awk '{ printf "%.3f", $1 + $2 }' <<< "$zeit"
}

# Whole games of "Profi" against "Profi": every move is a "Profi" turn.
spiele=6
zuege=$("$linux/morvex-selfplay" "$spiele" 1 profi profi 2> /dev/null |
    awk -F'|' -v n="$spiele" '/Profi against Profi/ { printf "%d", $7 * n + 0.5 }')
zeiten=$(mktemp)
trap 'rm -f "$zeiten"' EXIT
for ((runde = 1; runde <= runden; runde++)); do
    for seite in linux windows; do
        lauf=() endung= ordner=$linux
        [ "$seite" = windows ] && lauf=("${wine[@]}") endung=.exe ordner=$windows
        start=$(cpu_sekunden "${lauf[@]}" "$ordner/morvex-perft$endung" 1)
        perft=$(cpu_sekunden "${lauf[@]}" "$ordner/morvex-perft$endung" 7)
        profi=$(cpu_sekunden "${lauf[@]}" "$ordner/morvex-selfplay$endung" "$spiele" 1 profi profi)
        echo "$seite perft7 $(awk -v a="$perft" -v s="$start" 'BEGIN { print a - s }')" >> "$zeiten"
        echo "$seite profi $(awk -v b="$profi" -v s="$start" -v z="$zuege" 'BEGIN { print (b - s) / z * 1000 }')" >> "$zeiten"
    done
done
awk -v z="$zuege" -f "$hier/../median.awk" -f <(echo '
    { w[$1, $2] = w[$1, $2] " " $3 }
    END {
        l = median(w["linux", "perft7"]); w7 = median(w["windows", "perft7"])
        printf "perft 7 (676509662):               Linux %6.3f s   Wine %6.3f s   Wine/Linux %.2f\n", l, w7, w7 / l
        l = median(w["linux", "profi"]); wp = median(w["windows", "profi"])
        printf "\"Profi\" turn, mean of %d in self-play: Linux %6.2f ms  Wine %6.2f ms  Wine/Linux %.2f\n", z, l, wp, wp / l
    }') "$zeiten"
