#!/usr/bin/env bash
# Plays a short keyboard game in the real program on the real AT-SPI bus and
# checks what a screen reader is told (tools/atspi_pruefung.py): an X server
# (Xvfb), a private session bus and the accessibility bus, nothing of the
# desktop the script is started from. With --orca, Debian's screen reader runs
# too and what it says is printed from its debug log.
# With --partien after BUILD_DIR, whole games are played and measured instead (tools/orca_partien.py).
# Usage: bash tools/atspi_pruefung.sh [--orca] BUILD_DIR [--partien] [options of the Python script]
# Needs: xvfb xdotool at-spi2-core python3-pyatspi dbus-daemon (orca for --orca, espeak-ng for --partien).
set -euo pipefail
cd "$(dirname "$0")/.."

orca=0
if [ "${1:-}" = "--orca" ]; then
    orca=1
    shift
fi
build="${1:?usage: tools/atspi_pruefung.sh [--orca] BUILD_DIR [options]}"
shift
programm="$(cd "$build" && pwd)/ui/morvex"
skript=tools/atspi_pruefung.py
if [ "${1:-}" = "--partien" ]; then
    skript=tools/orca_partien.py
    shift
fi
[ -x "$programm" ] || { echo "no $programm: build the target morvex first" >&2; exit 1; }

arbeit="$(mktemp -d)"
# MORVEX_ATSPI_LOGS=DIR keeps the logs of the X server, the buses and Orca there.
trap 'kill $(jobs -p) 2>/dev/null || true; [ -n "${MORVEX_ATSPI_LOGS:-}" ] && cp "$arbeit"/*.log "$arbeit"/*.out "$MORVEX_ATSPI_LOGS"/ 2>/dev/null; rm -rf "$arbeit"' EXIT

# A display number nobody uses.
anzeige=90
while [ -e "/tmp/.X11-unix/X$anzeige" ] || [ -e "/tmp/.X$anzeige-lock" ]; do anzeige=$((anzeige + 1)); done
Xvfb ":$anzeige" -screen 0 1024x768x24 -nolisten tcp > "$arbeit/xvfb.log" 2>&1 &
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$anzeige" ] && break; sleep 0.1; done

cat > "$arbeit/sitzung.sh" << 'EOF'
#!/usr/bin/env bash
# Inside the private session bus: the accessibility bus, Orca if asked, then the check.
set -euo pipefail
arbeit="$1" orca="$2" skript="$3"
shift 3
/usr/libexec/at-spi-bus-launcher --launch-immediately > "$arbeit/bus.log" 2>&1 &
sleep 1
if [ "$orca" = 1 ]; then
    # Orca refuses to start beside another Orca of the same user, on any bus.
    if pgrep -u "$(id -u)" -x orca > /dev/null; then
        echo "another Orca of this user is running; --orca needs it ended" >&2
        exit 1
    fi
    # Without a sound card speech-dispatcher's audio output blocks, and Orca with it after the first words:
    # its audio goes to libao's null driver.
    mkdir -p "$arbeit/.config/speech-dispatcher"
    cp /etc/speech-dispatcher/speechd.conf "$arbeit/.config/speech-dispatcher/"
    echo 'AudioOutputMethod "libao"' >> "$arbeit/.config/speech-dispatcher/speechd.conf"
    echo "default_driver=null" > "$arbeit/.libao"
    HOME="$arbeit" orca -u "$arbeit/orca" --debug-file="$arbeit/orca.log" > "$arbeit/orca.out" 2>&1 &
    export MORVEX_ORCA=1 MORVEX_ORCA_LOG="$arbeit/orca.log"
    orca_pid=$!
    sleep 6
fi
status=0
/usr/bin/python3 "$skript" "$@" || status=$?
if [ "$orca" = 1 ]; then
    sleep 2
    kill "$orca_pid" 2> /dev/null || true
    for _ in $(seq 100); do kill -0 "$orca_pid" 2> /dev/null || break; sleep 0.1; done
    kill -9 "$orca_pid" 2> /dev/null || true
    echo "Orca said:"
    grep -o "SPEECH OUTPUT: '.*'" "$arbeit/orca.log" | sed "s/^SPEECH OUTPUT: /  /" || true
fi
exit "$status"
EOF

# Qt talks to the accessibility bus only when a screen reader is announced or this is set;
# the X server's platform, whatever the caller chose for the offscreen tests.
DISPLAY=":$anzeige" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR="$arbeit" \
    dbus-run-session -- bash "$arbeit/sitzung.sh" "$arbeit" "$orca" "$skript" "$programm" "$@"
