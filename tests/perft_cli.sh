#!/usr/bin/env bash
# The perft tool's command line: counts, usage errors, truncated counts.
set -u
perft="$1"
fehler=0
pruefe() {  # name, expected exit code, expected text in the output, arguments...
    local name="$1" code="$2" text="$3"
    shift 3
    local ausgabe
    ausgabe=$("$perft" "$@" 2>&1)
    local ist=$?
    if [ "$ist" -ne "$code" ] || [[ "$ausgabe" != *"$text"* ]]; then
        echo "FAIL $name: exit $ist, output: $ausgabe"
        fehler=1
    fi
}
pruefe "start depth 4" 0 "depth 4: 50342 sequences" 4
pruefe "divide" 0 "B2 - C3: 12" --divide 2
pruefe "position with blanks" 0 "depth 1: 5 sequences" 1 6/6/6/6/6/2K3 w
pruefe "position as one argument" 0 "depth 1: 5 sequences" 1 "6/6/6/6/6/2K3 w"
pruefe "no depth" 2 "usage:"
pruefe "depth zero" 2 "usage:" 0
pruefe "depth not a number" 2 "usage:" 3x
pruefe "bad position" 2 "bad POSITION" 2 "rbqqbr/wfkkfw/6/6/WFKKFW w"
pruefe "more than 100 moves" 1 "truncated" 1 "QQQQQQ/6/6/6/6/QQQQQQ w"
exit $fehler
