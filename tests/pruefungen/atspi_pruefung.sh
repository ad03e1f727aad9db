#!/usr/bin/env bash
# Plays a short keyboard game in the real program on the real AT-SPI bus and checks what a
# screen reader is told (atspi_pruefung.py), on an X server and buses of its own
# (tools/dienste.sh), nothing of the desktop the check is started from. With --orca, Debian's
# screen reader runs too and what it says is printed from its debug log. With --partien after
# PROGRAM, whole games are played and measured instead (orca_partien.py).
#   bash tests/pruefungen/atspi_pruefung.sh [--orca] PROGRAM [--partien] [options of the Python script]
# ctest -L bildschirmleser runs it on the release build.
# Needs: xvfb xdotool at-spi2-core python3-pyatspi dbus-daemon (orca for --orca, espeak-ng for --partien).
# MORVEX_ATSPI_LOGS=DIR keeps the logs of the X server, the buses and Orca there.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)

orca=0
if [ "${1:-}" = "--orca" ]; then
    orca=1
    shift
fi
programm=$(realpath "${1:?usage: atspi_pruefung.sh [--orca] PROGRAM [options]}")
shift
[ -x "$programm" ] || { echo "no $programm: build the target morvex first" >&2; exit 1; }
skript=$hier/atspi_pruefung.py
if [ "${1:-}" = "--partien" ]; then
    skript=$hier/orca_partien.py
    shift
fi

if [ -z "${MORVEX_ATSPI_INNEN:-}" ]; then
    # Qt talks to the accessibility bus only when a screen reader is announced or this is set;
    # the X server's platform, whatever the caller chose for the offscreen tests.
    MORVEX_ATSPI_INNEN=1 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        MORVEX_DIENSTE_LOGS=${MORVEX_ATSPI_LOGS:-} exec bash "$hier/../../tools/dienste.sh" --x --atspi -- \
        bash "$0" $( ((orca)) && echo --orca) "$programm" $([ "$skript" = "$hier/atspi_pruefung.py" ] || echo --partien) "$@"
fi

# Inside: the X server and the buses are there, XDG_RUNTIME_DIR is the services' own folder.
arbeit=$XDG_RUNTIME_DIR
if ((orca)); then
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
/usr/bin/python3 "$skript" "$programm" "$@" || status=$?
if ((orca)); then
    sleep 2
    kill "$orca_pid" 2> /dev/null || true
    for _ in $(seq 100); do kill -0 "$orca_pid" 2> /dev/null || break; sleep 0.1; done
    kill -9 "$orca_pid" 2> /dev/null || true
    echo "Orca said:"
    grep -o "SPEECH OUTPUT: '.*'" "$arbeit/orca.log" | sed "s/^SPEECH OUTPUT: /  /" || true
fi
exit "$status"
