#!/usr/bin/env bash
# The services a check or a measurement needs beside the program, started for it alone and
# ended after it, so that nothing of the desktop it is started from takes part:
#   --x      an X server without a display (Xvfb, 1280 x 1024, 24 bits) on a free display; it
#            does not reset between programs, so the next one is never refused for a moment
#   --bus    a private session bus
#   --atspi  a private session bus and on it the accessibility bus
#   --wine   Wine's server for WINEPREFIX (default: Morvex's prefix in the Windows cache),
#            kept running between the programs, which saves a start each
#
#   bash tools/dienste.sh [SERVICES] -- COMMAND [ARGUMENTS...]
#       runs COMMAND with the services and ends them after it; its exit code is COMMAND's
#   bash tools/dienste.sh --starten FILE [--x] [--wine]
#   bash tools/dienste.sh --beenden FILE
#       the same as a CTest fixture: starts the services in the background and writes the
#       variables that reach them (DISPLAY, WINEPREFIX) into FILE; tools/windows/wine.sh reads
#       FILE when MORVEX_DIENSTE names it. --beenden ends them and removes FILE.
# MORVEX_DIENSTE_LOGS=DIR keeps the logs of the X server and the buses there.
set -euo pipefail

x=0 bus=0 atspi=0 wine=0 starten= beenden=
while (($#)); do
    case "$1" in
        --x) x=1 ;;
        --bus) bus=1 ;;
        --atspi) bus=1 atspi=1 ;;
        --wine) wine=1 ;;
        --starten) starten=${2:?--starten FILE}; shift ;;
        --beenden) beenden=${2:?--beenden FILE}; shift ;;
        --innen) break ;;
        --) shift; break ;;
        *) echo "usage: bash tools/dienste.sh [--x] [--bus] [--atspi] [--wine] -- COMMAND..." >&2; exit 2 ;;
    esac
    shift
done

# Inside the private session bus: the accessibility bus, then the command.
if [ "${1:-}" = --innen ]; then
    shift
    atspi=$1
    shift
    if [ "$atspi" = 1 ]; then
        /usr/libexec/at-spi-bus-launcher --launch-immediately > "$XDG_RUNTIME_DIR/bus.log" 2>&1 &
        launcher=$!
        sleep 1
    fi
    status=0
    "$@" || status=$?
    [ -z "${launcher:-}" ] || kill "$launcher" 2> /dev/null || true
    exit "$status"
fi

if [ -n "$beenden" ]; then
    [ -f "$beenden" ] || exit 0
    # shellcheck source=/dev/null
    source "$beenden"
    [ -z "${MORVEX_WINESERVER:-}" ] || WINEPREFIX=$WINEPREFIX wineserver -k 2> /dev/null || true
    [ -z "${MORVEX_XVFB_PID:-}" ] || kill "$MORVEX_XVFB_PID" 2> /dev/null || true
    rm -f "$beenden"
    exit 0
fi

export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/morvex-windows/wine}
arbeit=$(mktemp -d)
xvfb_pid=

x_starten() {
    # A display number nobody uses, nor a display of another helper started at the same moment.
    local anzeige=90
    while [ -e "/tmp/.X11-unix/X$anzeige" ] || [ -e "/tmp/.X$anzeige-lock" ]; do anzeige=$((anzeige + 1)); done
    setsid Xvfb ":$anzeige" -screen 0 1280x1024x24 -nolisten tcp -noreset > "$arbeit/xvfb.log" 2>&1 < /dev/null &
    xvfb_pid=$!
    # The socket may be another server's that took the number a moment earlier: the lock names the owner.
    for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$anzeige" ] && [ "$(tr -d ' ' < "/tmp/.X$anzeige-lock" 2> /dev/null)" = "$xvfb_pid" ] &&
            break
        kill -0 "$xvfb_pid" 2> /dev/null || { anzeige=; break; }
        sleep 0.1
    done
    if [ -z "$anzeige" ] || [ "$(tr -d ' ' < "/tmp/.X$anzeige-lock" 2> /dev/null)" != "$xvfb_pid" ]; then
        # Another server took the number first: the next one.
        kill "$xvfb_pid" 2> /dev/null || true
        return 1
    fi
    export DISPLAY=":$anzeige"
}

wine_starten() {
    mkdir -p "$WINEPREFIX"
    # The server first, persistent, so that the prefix's first start runs in it. Nothing that
    # outlives this script may hold its output open: CTest waits for that to close.
    wineserver -p > /dev/null 2>&1 < /dev/null
    # Wine's own services (winedevice and the like) start with the prefix and stay with the
    # server: started here, not by the first program, whose output they would hold open.
    WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" wineboot > /dev/null 2>&1 < /dev/null || true
}

if ((x)); then
    for _ in 1 2 3; do x_starten && break; done
    [ -n "${DISPLAY:-}" ] && [ -n "$xvfb_pid" ] || { echo "dienste.sh: Xvfb did not start" >&2; exit 1; }
fi

if [ -n "$starten" ]; then
    ((wine)) && wine_starten
    {
        [ -z "$xvfb_pid" ] || printf 'export DISPLAY=%q\nMORVEX_XVFB_PID=%s\n' "$DISPLAY" "$xvfb_pid"
        printf 'export WINEPREFIX=%q\n' "$WINEPREFIX"
        ((wine)) && echo "MORVEX_WINESERVER=1"
        true
    } > "$starten"
    rm -rf "$arbeit"
    exit 0
fi

aufraeumen() {
    ((wine)) && { wineserver -k 2> /dev/null || true; }
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null || true
    [ -z "${MORVEX_DIENSTE_LOGS:-}" ] || cp "$arbeit"/*.log "$arbeit"/*.out "$MORVEX_DIENSTE_LOGS"/ 2> /dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
((wine)) && wine_starten

(($#)) || { echo "dienste.sh: no command" >&2; exit 2; }
status=0
if ((bus)); then
    XDG_RUNTIME_DIR=$arbeit dbus-run-session -- bash "$0" --innen "$atspi" "$@" || status=$?
else
    "$@" || status=$?
fi
exit "$status"
