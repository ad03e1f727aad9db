#!/usr/bin/env bash
# Installs the Debian packages Morvex needs to build, test and run, but only
# those that are missing, so a prepared machine is not touched.
set -euo pipefail

# clang-format and clang-tidy of one version, called by their versioned names. Qt's private
# headers only switch its accessibility on in a test that runs without a screen reader.
pakete=(g++ cmake make qt6-base-dev qt6-base-private-dev libgtest-dev libbenchmark-dev fonts-liberation2
    fonts-dejavu-core dpkg-dev file desktop-file-utils appstream lintian clang-format-14 clang-tidy-14)
# The check over the real AT-SPI bus (tools/atspi_pruefung.sh): an X server, keys, the buses and pyatspi.
pakete+=(xvfb xdotool at-spi2-core python3-pyatspi dbus-daemon)
# The fuzz targets: Debian's clang 14 and its runtime libraries, which hold libFuzzer.
pakete+=(clang-14 libclang-rt-14-dev)
# "x11": also an X server without a display, for morvex-latenz --x11 (tools/latenz_x11.sh) only.
if [ "${1:-}" = x11 ]; then pakete+=(xvfb xauth); fi

fehlend=()
for paket in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$paket")
    fi
done

if ((${#fehlend[@]})); then
    echo "Installing missing packages: ${fehlend[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
