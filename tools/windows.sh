#!/usr/bin/env bash
# Builds Morvex for 64-bit Windows: installs what is missing, builds Qt for Windows once
# into a cache outside the repository (tools/windows/qt.sh), then runs the workflow preset
# "windows": the program cross-built with mingw-w64, and from CPack the installer
# morvex-VERSION-setup.exe and the portable zip morvex-VERSION-windows.zip in build/windows.
#
#   bash tools/windows.sh            the installer and the zip
#   bash tools/windows.sh --test     and then every test under Wine (the preset "windows-test"):
#                                    the GoogleTest and Qt tests, the move texts in Windows'
#                                    fonts, and the installer's smoke test
#
# MORVEX_WINDOWS_CACHE moves the cache (default ${XDG_CACHE_HOME:-~/.cache}/morvex-windows).
set -euo pipefail
cd "$(dirname "$0")/.."

ablauf=windows
case "${1:-}" in
    "") ;;
    --test) ablauf=windows-test ;;
    *)
        echo "usage: bash tools/windows.sh [--test]" >&2
        exit 2
        ;;
esac

bash tools/deps.sh windows
cache=${MORVEX_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/morvex-windows}
beginn=$SECONDS
echo "== Qt for Windows (the first time about an hour, then from $cache)"
qt=$(bash tools/windows/qt.sh "$cache" | tail -n1)
echo "Qt: $qt ($((SECONDS - beginn)) s)"
MORVEX_WINDOWS_CACHE=$cache exec cmake --workflow --preset "$ablauf"
