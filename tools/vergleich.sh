#!/usr/bin/env bash
# Compares the speed of two builds: runs the bench, the per-turn timing and
# three perfts of the old and the new build in turn, for several rounds, and
# prints the median of each figure for both and how many times faster new is.
# Times are CPU times (the bench and the turns of this thread, perft user+sys
# of the process), so other load on the machine matters less.
#
# usage: bash tools/vergleich.sh OLD_BUILD NEW_BUILD [ROUNDS]
#   each build dir holds morvex-bench, morvex-zugwahlzeit and morvex-perft;
#   ROUNDS defaults to 5, SPIELE (environment) sets the Profi games per round (default 40),
#   NUR=perft (environment) runs the perfts alone (then only morvex-perft is needed).
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,11s/^# \{0,1\}//p' "$0" >&2; exit 2; }
alt=$1 neu=$2 runden=${3:-5} spiele=${SPIELE:-40} nur=${NUR:-}
perfts=("7" "6 3q1b/fF4/2k3/R5/6/3Q2 w" "6 b4r/1f1q2/2Q1k1/6/2K2W/R3B1 w")
werte=$(mktemp)
trap 'rm -f "$werte"' EXIT

# Appends "build<TAB>figure<TAB>value" lines for one run of every program of a build.
messen() {
    local name=$1 dir=$2
    [ "$nur" = perft ] || bench_und_zuege "$name" "$dir"
    local p zahl zeit
    for p in "${perfts[@]}"; do
        # shellcheck disable=SC2086  # the depth and the position are separate arguments
        zeit=$( { TIMEFORMAT='%3U %3S'; time "$dir/morvex-perft" $p > "$werte.perft" 2> /dev/null; } 2>&1 | awk '{ print ($1 + $2) * 1000 }')
        zahl=$(awk '{ print $3 }' "$werte.perft")
        printf '%s\tperft %s (ms)\t%s\n%s\tperft %s count\t%s\n' "$name" "$p" "$zeit" "$name" "$p" "$zahl"
    done
}

bench_und_zuege() {
    local name=$1 dir=$2
    # Each turn of the bench is played three times and its fastest time kept.
    "$dir/morvex-bench" --laeufe 3 | awk -v b="$name" '
        /^Signatur/ { printf "%s\tbench signature\t%s\n", b, $2 }
        /turn CPU median/ { printf "%s\tbench %s turn median (ms)\t%s\n%s\tbench %s turn max (ms)\t%s\n", b, stufe, $4, b, stufe, $7; next }
        /CPU/ { sub(/:.*/, "", $1); gsub(/ä/, "ae", $1); stufe = $1; printf "%s\tbench %s (ms)\t%s\n", b, ($1 == "Signatur" ? "total" : $1), $(NF - 1) }'
    # Each timer event likewise, so an interrupted event does not decide the longest one.
    "$dir/morvex-zugwahlzeit" --laeufe 3 profi "$spiele" | awk -F': ' -v b="$name" \
        '/^turn|^longest|^heaviest/ { printf "%s\tprofi %s (ms)\t%s\n", b, $1, $2 + 0 }'
}

for ((runde = 1; runde <= runden; ++runde)); do
    echo "round $runde of $runden" >&2
    messen alt "$alt" >> "$werte"
    messen neu "$neu" >> "$werte"
done
rm -f "$werte.perft"

awk -F'\t' -f "$(dirname "$0")/median.awk" -f <(echo '
    !($2 in gesehen) { gesehen[$2] = 1; reihe[++n] = $2 }
    { w[$1, $2] = w[$1, $2] " " $3 }
    END {
        printf "%-52s %12s %12s %8s\n", "figure (median)", "old", "new", "old/new"
        for (i = 1; i <= n; ++i) {
            f = reihe[i]
            if (f ~ /signature|count/) {
                # must not differ between rounds or builds: print the distinct values
                split(w["alt", f] w["neu", f], v, " "); delete u; s = ""; m = 0
                for (k in v) if (!(v[k] in u)) { u[v[k]] = 1; s = s " " v[k]; ++m }
                printf "%-52s %s%s\n", f, s, (m == 1 ? "" : "   <-- DIFFERS")
                continue
            }
            a = median(w["alt", f]); b = median(w["neu", f])
            printf "%-52s %12.2f %12.2f %8.2f\n", f, a, b, (b > 0 ? a / b : 0)
        }
    }') "$werte"
