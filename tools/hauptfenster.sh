# shellcheck shell=bash
# Morvex's main window as a script on an X server meets it: where the board and the button
# "weiss" lie, and mouse clicks on them. Sourced by tools/bildschirmfoto.sh and
# tests/windows/rauchtest.sh; needs xdotool.
#
#   brettgeometrie_lesen PROGRAM...  asks the program where its board lies (PROGRAM...
#                                  --brettgeometrie); sets brettgeometrie (the whole line),
#                                  brett_x, brett_y, feld_kante, brett_kante and client_hoehe,
#                                  or returns 1. First of all.
#   hauptfenster_finden [SECONDS]  waits for the window "Morvex" (60 s), then for the about
#                                  window above it to hide; sets fenster, X, Y, WIDTH, HEIGHT and
#                                  oben, or returns 1 with fenster empty
#   klick X Y                      a click at X, Y of the client area
#   feld SPALTE ZEILE              a click on the field at screen column and row 1..6
#   weiss_klicken                  a click on "weiss": a new game, the human moves first
# KLICK_PAUSE (seconds, default 0.5) is the wait after each click.

# The line names the board's top left pixel in the client area, a field's and the board's edge and
# the client area's size; the program keeps these numbers, the scripts none of their own.
# shellcheck disable=SC2034  # brett_kante: for the scripts that source this
brettgeometrie_lesen() {
    local paar
    brettgeometrie=$("$@" --brettgeometrie | tr -d '\r') || return 1
    brett_x='' brett_y='' feld_kante='' brett_kante='' client_hoehe=''
    for paar in $brettgeometrie; do
        case $paar in
            brett_x=*) brett_x=${paar#*=} ;;
            brett_y=*) brett_y=${paar#*=} ;;
            feld=*) feld_kante=${paar#*=} ;;
            kante=*) brett_kante=${paar#*=} ;;
            client_hoehe=*) client_hoehe=${paar#*=} ;;
        esac
    done
    [[ "$brett_x $brett_y $feld_kante $brett_kante $client_hoehe" =~ ^[0-9]+( [0-9]+){4}$ ]] ||
        { echo "no board layout from $* --brettgeometrie: $brettgeometrie" >&2; return 1; }
}

hauptfenster_finden() {
    fenster=$(timeout "${1:-60}" xdotool search --sync --onlyvisible --name '^Morvex$' | head -n1 || true)
    [ -n "$fenster" ] || return 1
    # The about window lies above the board until it hides itself after ten seconds.
    sleep 11
    eval "$(xdotool getwindowgeometry --shell "$fenster")"
    # The menu bar lies above the client area.
    oben=$((HEIGHT - ${client_hoehe:?brettgeometrie_lesen first}))
}

klick() {
    xdotool mousemove --window "$fenster" "$1" "$((oben + $2))" click 1
    sleep "${KLICK_PAUSE:-0.5}"
}

# The centre of the field.
feld() {
    klick $((brett_x + $1 * feld_kante - feld_kante / 2)) $((brett_y + $2 * feld_kante - feld_kante / 2))
}

weiss_klicken() { klick 534 52; }
