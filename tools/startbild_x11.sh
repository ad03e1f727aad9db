#!/usr/bin/env bash
# Start-up as a person sees it, taken from outside the processes: the time from
# starting a program until the X server shows its first frame, for two builds
# of morvex beside the minimal Qt window (bench/morvex-leerfenster). The
# programs run unchanged, without the measuring switch; the script polls the
# server with xdotool (is the window there?) and xwd (what does it show?)
# until one point of the window has the colour it keeps once the program has
# settled: a field of the board, the middle of the minimal window. Each round
# starts the three in turn in one Xvfb with a session bus of its own; the table
# gives the medians over the rounds and each program's median ratio to the
# minimal window within a round.
#   bash tools/startbild_x11.sh OLD_MORVEX NEW_MORVEX LEERFENSTER [ROUNDS]
# ROUNDS defaults to 9. Needs xvfb, xdotool, xwd and dbus-daemon (bash tools/deps.sh x11).
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,13s/^# \{0,1\}//p' "$0" >&2; exit 2; }

if [ -z "${STARTBILD_IM_SERVER:-}" ]; then
    exec env -u QT_QPA_PLATFORM STARTBILD_IM_SERVER=1 bash "$(dirname "$0")/dienste.sh" --x --bus -- bash "$0" "$@"
fi

alt=$(realpath "$1") neu=$(realpath "$2") leer=$(realpath "$3") runden=${4:-9}
bild=$(mktemp)
trap 'rm -f "$bild" "$bild.err"' EXIT

# Per program: name, path, how xdotool finds its window, the point's column
# from the left and row from the bottom of the window. Morvex's client area
# lies below its menu bar; the point is the centre of the board's bottom left
# field, which the about window (placed at 204, 165 on the screen) leaves free.
# Where that lies the new build tells (its layout is the old one's too, or the
# two would not be compared).
# shellcheck source=tools/hauptfenster.sh
source "$(dirname "$0")/hauptfenster.sh"
brettgeometrie_lesen "$neu"
ecke_spalte=$((brett_x + feld_kante / 2))
ecke_von_unten=$((client_hoehe - brett_y - (6 - 1) * feld_kante - feld_kante / 2))
namen=(old new minimal)
pfade=("$alt" "$neu" "$leer")
suchen=('--name ^Morvex$' '--name ^Morvex$' '--class ^morvex-leerfenster$')
spalten=("$ecke_spalte" "$ecke_spalte" 192)
zeilen_von_unten=("$ecke_von_unten" "$ecke_von_unten" 193)

# Where the point at column $2, row from the bottom $3 lies in the xwd dump in
# $1: its header is 25 big-endian 32-bit fields (size of header and name, ...,
# bits per pixel at 11, bytes per line at 12, number of colours at 19), then
# the window's name, the colour map (12 bytes an entry) and the pixels.
stelle() {
    local kopf
    read -r -a kopf < <(od -An -v -tu4 --endian=big -w100 -N100 "$1")
    echo $((kopf[0] + kopf[19] * 12 + (kopf[5] - $3) * kopf[12] + $2 * kopf[11] / 8))
}

# The colour of the pixel at byte $2 of the dump in $1: red, green and blue
# only. The fourth byte of a pixel of a 24-bit visual is padding, which the
# server fills differently from one way of drawing to the next; compared
# with it, a board already on the screen counted as not there until the
# about window's arrival made the server draw it again.
farbe() {
    local wert
    read -r wert < <(od -An -tx4 -j "$2" -N4 "$1")
    echo "${wert: -6}"
}

# Starts program $1 (index) and waits until its point shows colour $2, or,
# with $2 empty, until its window is there and then two more seconds; prints
# the microseconds from the start to the middle of the dump that showed it
# and, with $2 empty, the colour. Each poll costs as few processes as it can:
# the place of the point is read from the first dump only.
starten() {
    local i=$1 ziel=$2 fenster="" beginn vorher nachher ort="" gesehen
    beginn=${EPOCHREALTIME/./}
    "${pfade[i]}" >/dev/null 2>"$bild.err" &
    local prozess=$!
    while [ -z "$fenster" ]; do
        # shellcheck disable=SC2086  # the search is two words
        read -r fenster _ < <(xdotool search --onlyvisible ${suchen[i]} 2>/dev/null) || true
        if [ -z "$fenster" ] && ! kill -0 "$prozess" 2>/dev/null; then
            echo "startbild_x11.sh: ${pfade[i]} ended before its window appeared:" >&2
            cat "$bild.err" >&2
            exit 1
        fi
    done
    if [ -z "$ziel" ]; then
        sleep 2
        xwd -silent -id "$fenster" >"$bild"
        echo "0 $(farbe "$bild" "$(stelle "$bild" "${spalten[i]}" "${zeilen_von_unten[i]}")")"
    else
        while :; do
            vorher=${EPOCHREALTIME/./}
            if ! xwd -silent -id "$fenster" >"$bild" 2>/dev/null; then
                kill -0 "$prozess" 2>/dev/null || { echo "startbild_x11.sh: ${pfade[i]} ended" >&2; exit 1; }
                continue
            fi
            nachher=${EPOCHREALTIME/./}
            [ -n "$ort" ] || ort=$(stelle "$bild" "${spalten[i]}" "${zeilen_von_unten[i]}")
            gesehen=$(farbe "$bild" "$ort")
            [ "$gesehen" = "$ziel" ] && break
        done
        echo "$(((vorher + nachher) / 2 - beginn))"
    fi
    kill "$prozess" 2>/dev/null || true
    wait "$prozess" 2>/dev/null || true
}

# The first round finds each program's settled colour and warms the file cache.
farben=()
for i in 0 1 2; do
    read -r _ "farben[$i]" < <(starten "$i" "")
    [ -n "${farben[i]}" ] || exit 1
done

# zeiten[3 * round + program]: microseconds.
zeiten=()
for ((r = 0; r < runden; r++)); do
    for i in 0 1 2; do
        zeiten[3 * r + i]=$(starten "$i" "${farben[i]}")
        [ -n "${zeiten[3 * r + i]}" ] || exit 1
    done
done

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
ms() { printf '%d.%d' $(($1 / 1000)) $((($1 % 1000) / 100)); }

echo "$runden rounds on Xvfb: ms from process start until the X server shows the first frame"
echo "(seen by polling with xwd), and the median ratio to the minimal window of the same round"
printf '%-8s %7s %7s %7s %7s\n' program median min max 'x min.'
for i in 0 1 2; do
    eigene=() verhaeltnisse=()
    for ((r = 0; r < runden; r++)); do
        eigene+=("${zeiten[3 * r + i]}")
        # In thousandths.
        verhaeltnisse+=($((zeiten[3 * r + i] * 1000 / zeiten[3 * r + 2])))
    done
    mapfile -t sortiert < <(printf '%s\n' "${eigene[@]}" | sort -n)
    v=$(median "${verhaeltnisse[@]}")
    printf '%-8s %7s %7s %7s %4d.%02d\n' "${namen[i]}" "$(ms "$(median "${eigene[@]}")")" "$(ms "${sortiert[0]}")" \
        "$(ms "${sortiert[-1]}")" $((v / 1000)) $(((v % 1000) / 10))
done
