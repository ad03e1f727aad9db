#!/usr/bin/env bash
# Starts the program under Xvfb, plays three moves with the mouse and takes a
# picture of the main window: docs/bildschirmfoto.png, the README's picture.
# Needs xvfb, xauth, xdotool and imagemagick.
# Usage: bash tools/bildschirmfoto.sh PROGRAM [PICTURE]
set -euo pipefail
programm="$(realpath "${1:?usage: bildschirmfoto.sh PROGRAM [PICTURE]}")"
bild="${2:-docs/bildschirmfoto.png}"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 800x600x24" bash "$0" "$programm" "$bild"
fi

"$programm" &
pid=$!
trap 'kill "$pid" 2> /dev/null || true' EXIT

fenster="$(xdotool search --sync --onlyvisible --name '^Morvex$' | head -n1)"
# The about window lies above the board until it hides itself after ten seconds.
sleep 11
eval "$(xdotool getwindowgeometry --shell "$fenster")"
# The menu bar lies above the client area of 592 x 514 pixels.
oben=$((HEIGHT - 514))

klick() {
    xdotool mousemove --window "$fenster" "$1" "$((oben + $2))" click 1
    sleep 0.3
}
# Centre of the field at screen column x and screen row y (1..6): the paint box
# starts at 48, 48 of the client area and a field is 64 pixels wide.
feld() { klick $((48 + $1 * 64 - 32)) $((48 + $2 * 64 - 32)); }

klick 534 52  # "weiss": the human moves first
for zug in "3 5 3 4" "2 5 1 4" "4 5 4 4"; do
    read -r x1 y1 x2 y2 <<< "$zug"
    feld "$x1" "$y1"
    feld "$x2" "$y2"
    sleep 2  # the computer's answer
done

mkdir -p "$(dirname "$bild")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$bild"
echo "$bild: ${WIDTH}x${HEIGHT}"
