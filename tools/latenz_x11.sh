#!/usr/bin/env bash
# Click-to-screen times of two builds of morvex-latenz side by side in one
# X server (Xvfb, tools/dienste.sh): rounds alternate the builds, and per level the table shows
# the median over the rounds of each run's medians: the time until the
# program's own paint of the computer's move has returned, and the times until
# the X server shows the human's move and the computer's move.
#   bash tools/latenz_x11.sh OLD_LATENZ NEW_LATENZ [ROUNDS] [GAMES]
# Needs xvfb (bash tools/deps.sh x11); the normal test command does not.
set -euo pipefail

if (($# < 2)); then
    echo "usage: bash tools/latenz_x11.sh OLD_LATENZ NEW_LATENZ [ROUNDS] [GAMES]" >&2
    exit 2
fi
# One server for all runs, so both builds meet the same screen.
if [ -z "${MORVEX_LATENZ_X:-}" ]; then
    MORVEX_LATENZ_X=1 exec bash "$(dirname "$0")/dienste.sh" --x -- bash "$0" "$@"
fi
alt=$1
neu=$2
runden=${3:-3}
spiele=${4:-10}
ausgabe=$(mktemp)
trap 'rm -f "$ausgabe"' EXIT

for ((r = 1; r <= runden; r++)); do
    for build in old new; do
        programm=$alt
        [ "$build" = new ] && programm=$neu
        "$programm" --x11 --spiele "$spiele" 2> /dev/null | awk -v b="$build" '/^(Anfaenger|Fortgeschrittener|Profi) / { print b, $0 }'
    done
done > "$ausgabe"

echo "medians over $runden rounds of $spiele games per level (ms from the click)"
printf "%-18s %-5s %12s %13s %13s\n" level build "paint done" "screen human" "screen comp."
for stufe in Anfaenger Fortgeschrittener Profi; do
    for build in old new; do
        awk -v s="$stufe" -v b="$build" -f "$(dirname "$0")/median.awk" -f <(echo '
            $1 == b && $2 == s { n++; m = m " " $4; h = h " " $9; c = c " " $11 }
            END { if (n) printf "%-18s %-5s %12.2f %13.2f %13.2f\n", s, b, median(m), median(h), median(c) }
        ') "$ausgabe"
    done
done
