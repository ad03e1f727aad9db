#!/usr/bin/env bash
# Starts the program on an X server of its own (tools/dienste.sh), plays three moves with the mouse and takes a
# picture of the main window: docs/bildschirmfoto.png, the README's picture.
# Needs xvfb, xdotool and imagemagick.
# Usage: bash tools/bildschirmfoto.sh PROGRAM [PICTURE]
set -euo pipefail
programm="$(realpath "${1:?usage: bildschirmfoto.sh PROGRAM [PICTURE]}")"
bild="${2:-docs/bildschirmfoto.png}"

if [ -z "${MORVEX_FOTO_X:-}" ]; then
    MORVEX_FOTO_X=1 exec bash "$(dirname "$0")/dienste.sh" --x -- bash "$0" "$programm" "$bild"
fi

"$programm" &
pid=$!
trap 'kill "$pid" 2> /dev/null || true' EXIT

# shellcheck source=tools/hauptfenster.sh
source "$(dirname "$0")/hauptfenster.sh"
brettgeometrie_lesen "$programm"
KLICK_PAUSE=0.3
hauptfenster_finden 60

weiss_klicken
for zug in "3 5 3 4" "2 5 1 4" "4 5 4 4"; do
    read -r x1 y1 x2 y2 <<< "$zug"
    feld "$x1" "$y1"
    feld "$x2" "$y2"
    sleep 2  # the computer's answer
done

mkdir -p "$(dirname "$bild")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$bild"
echo "$bild: ${WIDTH}x${HEIGHT}"
