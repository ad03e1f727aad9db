#!/usr/bin/env bash
# Start-up time of two builds of morvex beside the minimal Qt window
# (bench/morvex-leerfenster): the wall time from process start to the end of
# the first paint of the board (of the minimal window), taken by starting each
# program with MORVEX_STARTMESSUNG, which ends it right after that paint. Each
# round starts the three programs once, in turn, so load on the machine meets
# all of them alike; the table gives the medians over the rounds and each
# program's median ratio to the minimal window within a round.
#   bash tools/startzeit.sh OLD_MORVEX NEW_MORVEX LEERFENSTER [ROUNDS]
# ROUNDS defaults to 40. ALT_BRETT=NAME (environment) names the old build's
# board widget when it is not "Brett". The programs run offscreen (QT_QPA_PLATFORM=offscreen)
# unless X11=1 (environment): then on an Xvfb server with a session bus of its
# own (tools/dienste.sh), as on a desktop (needs xvfb and dbus-daemon: bash tools/deps.sh x11).
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,14s/^# \{0,1\}//p' "$0" >&2; exit 2; }
alt=$(realpath "$1") neu=$(realpath "$2") leer=$(realpath "$3") runden=${4:-40}

messen="$(dirname "$0")/startzeit.py"

if [ "${X11:-}" = 1 ]; then
    env -u QT_QPA_PLATFORM bash "$(dirname "$0")/dienste.sh" --x --bus -- python3 "$messen" "$alt" "$neu" "$leer" "$runden" "${ALT_BRETT:-Brett}"
else
    QT_QPA_PLATFORM=offscreen python3 "$messen" "$alt" "$neu" "$leer" "$runden" "${ALT_BRETT:-Brett}"
fi
