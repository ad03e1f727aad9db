#!/usr/bin/env bash
# The command lines of morvex-perft, morvex-zugwahlzeit, morvex-selfplay and morvex-bench: results,
# usage errors (usage line and exit 2), truncated counts, progress of long runs.
set -u
perft="$1"
zugwahlzeit="${2:-}"
selbstspiel="${3:-}"
bench="${4:-}"
fehler=0
pruefe() {  # program, name, expected exit code, expected text in the output, arguments...
    local programm="$1" name="$2" code="$3" text="$4"
    shift 4
    local ausgabe
    ausgabe=$("$programm" "$@" 2>&1)
    local ist=$?
    if [ "$ist" -ne "$code" ] || [[ "$ausgabe" != *"$text"* ]]; then
        echo "FAIL $name: exit $ist, output: $ausgabe"
        fehler=1
    fi
}
# Only standard output: the counts must not mix with the progress lines.
pruefe_stdout() {  # name, expected standard output, arguments...
    local name="$1" erwartet="$2"
    shift 2
    local ausgabe
    ausgabe=$("$perft" "$@" 2> /dev/null | sed 's/ in [0-9.]* s$//')
    if [ "$ausgabe" != "$erwartet" ]; then
        echo "FAIL $name: output: $ausgabe"
        fehler=1
    fi
}
p="$perft"
pruefe "$p" "start depth 4" 0 "depth 4: 50342 sequences" 4
pruefe "$p" "divide" 0 "B2 - C3: 12" --divide 2
pruefe "$p" "position with blanks" 0 "depth 1: 5 sequences" 1 6/6/6/6/6/2K3 w
pruefe "$p" "position as one argument" 0 "depth 1: 5 sequences" 1 "6/6/6/6/6/2K3 w"
pruefe "$p" "more than 100 moves" 1 "truncated" 1 "QQQQQQ/6/6/6/6/QQQQQQ w"
pruefe "$p" "long run shows progress" 0 "morvex-perft: 3/3 F1 - E2 done, 71516 sequences so far" 7 "k5/6/6/6/6/5K w"
pruefe_stdout "progress stays off standard output" "depth 7: 71516 sequences" 7 "k5/6/6/6/6/5K w"
pruefe_stdout "divide with progress" "$(printf 'F1 - F2: 19175\nF1 - E1: 19175\nF1 - E2: 33166\ndepth 7: 71516 sequences')" \
    --divide 7 "k5/6/6/6/6/5K w"
for fall in "no depth|DEPTH is missing" "depth zero|DEPTH|0" "depth 13|DEPTH|13" "depth not a number|DEPTH|3x" \
    "depth with a blank|DEPTH| 2" "depth with a sign|DEPTH|+2" "negative depth|DEPTH|-2" \
    "two depths|unexpected argument|2|3" "stray word|unexpected argument|2|w" \
    "bad position|bad POSITION|2|rbqqbr/wfkkfw/6/6/WFKKFW w" "unknown option|DEPTH|--teilen|2"; do
    IFS='|' read -r -a teile <<< "$fall"
    pruefe "$p" "${teile[0]}" 2 "usage: morvex-perft" "${teile[@]:2}"
    pruefe "$p" "${teile[0]} names the fault" 2 "${teile[1]}" "${teile[@]:2}"
done
pruefe "$p" "empty depth" 2 "usage: morvex-perft" ""
if [ -n "$zugwahlzeit" ]; then
    z="$zugwahlzeit"
    pruefe "$z" "one quick game" 0 "level Anfänger: 1 games from seed 3" anfaenger 1 3
    pruefe "$z" "fastest of two runs" 0 "computer turns, thread CPU time, fastest run of every event" \
        --laeufe 2 anfaenger 1 3
    for fall in "unknown level|meister" "extra word|anfaenger|extra" "no games|anfaenger|0" \
        "games with a sign|anfaenger|+2" "games with a blank|anfaenger| 2" "seed not a number|anfaenger|1|x" \
        "negative seed|anfaenger|1|-1" "seed too large|anfaenger|1|99999999999" "too many|profi|1|1|1" \
        "runs missing|--laeufe" "no runs|--laeufe|0" "too many runs|--laeufe|101" "runs not a number|--laeufe|x|profi" \
        "runs after the level|profi|--laeufe|2"; do
        IFS='|' read -r -a teile <<< "$fall"
        pruefe "$z" "${teile[0]}" 2 "usage: morvex-zugwahlzeit" "${teile[@]:1}"
    done
fi
if [ -n "$selbstspiel" ]; then
    s="$selbstspiel"
    # Two quick games: every move passes the move check, the table is printed.
    pruefe "$s" "two games" 0 "| Anfänger against Anfänger | " 2 5 anfaenger anfaenger
    for fall in "games zero|0" "games with a sign|+2" "seed not a number|2|x" "one level only|2|1|profi" \
        "unknown level|2|1|profi|meister" "extra word|2|1|profi|profi|x"; do
        IFS='|' read -r -a teile <<< "$fall"
        pruefe "$s" "${teile[0]}" 2 "usage: morvex-selfplay" "${teile[@]:1}"
    done
fi
if [ -n "$bench" ]; then
    b="$bench"
    pruefe "$b" "one level, one run" 0 "Signatur: 0x" --laeufe 1 anfaenger
    for fall in "no count|--laeufe" "count zero|--laeufe|0" "count 101|--laeufe|101" "count with a sign|--laeufe|+2" \
        "count with a blank|--laeufe| 2" "count not a number|--laeufe|2x" "negative count|--laeufe|-1" \
        "count then a stray word|--laeufe|2|extra"; do
        IFS='|' read -r -a teile <<< "$fall"
        pruefe "$b" "${teile[0]}" 2 "usage: morvex-bench" "${teile[@]:1}"
    done
    pruefe "$b" "empty count" 2 "usage: morvex-bench" --laeufe ""
fi
exit $fehler
