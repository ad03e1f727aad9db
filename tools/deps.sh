#!/usr/bin/env bash
# Installs the Debian packages Morvex needs, but only those that are missing, so a
# prepared machine is not touched.
#
#   bash tools/deps.sh              building and playing (the preset "spielen")
#   bash tools/deps.sh paket        also what the Debian package is built with (the preset "paket")
#   bash tools/deps.sh test         also every test and check (the workflow preset "ci"): GoogleTest,
#                                   Google Benchmark, clang, Xvfb, the package checks, and what
#                                   "windows" needs
#   bash tools/deps.sh windows      the Windows build and its tests under Wine (tools/windows.sh)
#   bash tools/deps.sh x11          an X server without a display, a session bus and the tools that
#                                   read the screen from outside (tools/latenz_x11.sh,
#                                   tools/startzeit.sh with X11=1, tools/startbild_x11.sh)
set -euo pipefail

# The compiler, Qt and the fonts the windows ask for (ui/fenster/schriften.h).
pakete=(g++ cmake make qt6-base-dev fonts-liberation2 fonts-dejavu-core)
windows=0
for gruppe in "$@"; do
    case "$gruppe" in
        test)
            # clang-format and clang-tidy of one version, called by their versioned names. Qt's private
            # headers only switch its accessibility on in a test that runs without a screen reader.
            pakete+=(qt6-base-private-dev libgtest-dev libbenchmark-dev dpkg-dev file desktop-file-utils appstream
                lintian clang-format-14 clang-tidy-14)
            # The check over the real AT-SPI bus (ctest -L bildschirmleser): an X server, keys, the buses and pyatspi.
            pakete+=(xvfb xdotool at-spi2-core python3-pyatspi dbus-daemon)
            # The fuzz targets: Debian's clang 14 and its runtime libraries, which hold libFuzzer.
            pakete+=(clang-14 libclang-rt-14-dev)
            # The rules, the engine and the game cross-compiled and tested under Wine.
            windows=1
            ;;
        paket) pakete+=(dpkg-dev file) ;;
        windows) windows=1 ;;
        x11) pakete+=(xvfb xauth xdotool x11-apps dbus-daemon) ;;
        *)
            echo "deps.sh: unknown group '$gruppe' (paket, test, windows, x11)" >&2
            exit 2
            ;;
    esac
done
if ((windows)); then
    # The mingw-w64 cross compiler (posix threads), Wine to run what it builds, GoogleTest's sources
    # to build it for Windows, Ninja for Qt's build and dpkg-dev for fetching Qt's sources.
    # Wine's own fonts (Tahoma, the dialog and symbol fonts) are only recommended by wine, and
    # recommendations are not installed here: without them Wine draws in a fallback no Windows
    # user sees.
    pakete+=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine googletest ninja-build dpkg-dev)
    # The installer, the icon file, the portable zip, and an X server with clicks and screenshots
    # for the installer's smoke test.
    pakete+=(nsis icoutils zip xvfb xauth xdotool imagemagick)
fi

fehlend=()
for paket in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$paket")
    fi
done

if ((${#fehlend[@]})); then
    # Each name once: the groups share some.
    mapfile -t fehlend < <(printf '%s\n' "${fehlend[@]}" | sort -u)
    echo "Installing missing packages: ${fehlend[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
