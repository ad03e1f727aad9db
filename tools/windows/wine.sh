#!/usr/bin/env bash
# Starts a Windows program under Wine, with the compiler's runtime DLLs (and the
# folders in MORVEX_WINEPATH, e.g. Qt's bin) on its DLL path, in a Wine prefix of
# Morvex's own, quietly. CMake and CTest start the cross-built programs through it. When
# MORVEX_DIENSTE names the file of a running tools/dienste.sh --starten, its X server and Wine
# prefix are used.
#
#   bash tools/windows/wine.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail

if [ -n "${MORVEX_DIENSTE:-}" ] && [ -f "$MORVEX_DIENSTE" ]; then
    # shellcheck source=/dev/null
    source "$MORVEX_DIENSTE"
fi
export WINEPREFIX="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/morvex-windows/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No offer to download Mono or Gecko when the prefix is made: nothing here needs them. And
# no copies of Start menu entries in the Linux desktop's menu (winemenubuilder).
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"

windows_pfad() {  # a Unix folder as Wine sees it on drive Z:
    local pfad
    pfad=$(realpath -m "$1")
    printf 'Z:%s' "${pfad//\//\\}"
}
pfade=()
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    pfade+=("$(windows_pfad "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")")")
done
IFS=: read -r -a extra <<< "${MORVEX_WINEPATH:-}"
for ordner in "${extra[@]}"; do
    [ -n "$ordner" ] && pfade+=("$(windows_pfad "$ordner")")
done
WINEPATH=$(IFS=';' && printf '%s' "${pfade[*]}")
export WINEPATH

# Wine keeps the Unix side's QT_* variables from Windows programs and hands over
# WINEQT_* under the plain name instead: so QT_QPA_PLATFORM and the like reach the tests.
for name in $(compgen -e | grep '^QT_' || true); do
    export "WINE$name=${!name}"
done

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init > /dev/null 2>&1 || true
fi
exec wine "$@"
