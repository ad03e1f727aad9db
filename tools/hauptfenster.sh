# shellcheck shell=bash
# Morvex's main window as a script on an X server meets it: where the board and the button
# "weiss" lie, and mouse clicks on them. Sourced by tools/bildschirmfoto.sh and
# tests/windows/rauchtest.sh; needs xdotool.
#
#   hauptfenster_finden [SECONDS]  waits for the window "Morvex" (60 s), then for the about
#                                  window above it to hide; sets fenster, X, Y, WIDTH, HEIGHT and
#                                  oben, or returns 1 with fenster empty
#   klick X Y                      a click at X, Y of the client area
#   feld SPALTE ZEILE              a click on the field at screen column and row 1..6
#   weiss_klicken                  a click on "weiss": a new game, the human moves first
# KLICK_PAUSE (seconds, default 0.5) is the wait after each click.

# The board's fields of 64 pixels start at 48, 48 of the client area; the board is 385 pixels wide.
brett_ecke=48
feld_kante=64
# shellcheck disable=SC2034  # for the scripts that source this
brett_kante=385

hauptfenster_finden() {
    fenster=$(timeout "${1:-60}" xdotool search --sync --onlyvisible --name '^Morvex$' | head -n1 || true)
    [ -n "$fenster" ] || return 1
    # The about window lies above the board until it hides itself after ten seconds.
    sleep 11
    eval "$(xdotool getwindowgeometry --shell "$fenster")"
    # The menu bar lies above the client area of 592 x 514 pixels.
    oben=$((HEIGHT - 514))
}

klick() {
    xdotool mousemove --window "$fenster" "$1" "$((oben + $2))" click 1
    sleep "${KLICK_PAUSE:-0.5}"
}

# The centre of the field.
feld() {
    klick $((brett_ecke + $1 * feld_kante - feld_kante / 2)) $((brett_ecke + $2 * feld_kante - feld_kante / 2))
}

weiss_klicken() { klick 534 52; }
