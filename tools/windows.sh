#!/usr/bin/env bash
# Builds Morvex for 64-bit Windows: installs what is missing, builds Qt for Windows once
# into a cache outside the repository (tools/windows/qt.sh), builds the program from the
# same CMake project with mingw-w64 (tools/windows/mingw-w64.cmake), and writes the
# installer morvex-VERSION-setup.exe and the portable zip morvex-VERSION-windows.zip
# into build/windows.
#
#   bash tools/windows.sh            the installer and the zip
#   bash tools/windows.sh --test     and then every test under Wine: the GoogleTest and Qt
#                                    tests, and the installer's smoke test on Xvfb
#
# MORVEX_WINDOWS_CACHE moves the cache (default ${XDG_CACHE_HOME:-~/.cache}/morvex-windows).
set -euo pipefail
cd "$(dirname "$0")/.."

testen=0
case "${1:-}" in
    "") ;;
    --test) testen=1 ;;
    *)
        echo "usage: bash tools/windows.sh [--test]" >&2
        exit 2
        ;;
esac

bash tools/deps.sh windows
cache=${MORVEX_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/morvex-windows}
bau=$PWD/build/windows
jobs=$(nproc)
kette=$PWD/tools/windows/mingw-w64.cmake
mkdir -p "$bau"

beginn=$SECONDS
echo "== Qt for Windows (the first time about an hour, then from $cache)"
qt=$(bash tools/windows/qt.sh "$cache" | tail -n1)
echo "Qt: $qt ($((SECONDS - beginn)) s)"

# GoogleTest only for the tests; the program needs nothing of it.
gtest=
if ((testen)); then
    gtest=$bau/gtest
    bash tools/windows/gtest.sh "$bau"
fi

echo "== Morvex for Windows"
beginn=$SECONDS
# Qt's CMake packages come from the Windows Qt, its tools (moc, uic, rcc) from Debian's Qt.
# The programs the build runs (the icon's painter) and the tests run under Wine, with the
# Windows Qt's DLLs on their path.
host_cmake=$(dirname "$(dirname "$(find /usr/lib -path '*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake' | head -n1)")")
cmake -G Ninja -S . -B "$bau/morvex" -DCMAKE_TOOLCHAIN_FILE="$kette" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_FIND_ROOT_PATH="$qt${gtest:+;$gtest}" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="env;MORVEX_WINEPATH=$qt/bin;bash;$PWD/tools/windows/wine.sh" \
    -DMORVEX_WERROR=ON -DMORVEX_BENCH=OFF -DMORVEX_TESTS=$( ((testen)) && echo ON || echo OFF) > /dev/null
cmake --build "$bau/morvex" -j"$jobs" --target morvex
echo "Morvex built in $((SECONDS - beginn)) s"

# The program's folder: the program, the Qt it links and the compiler's runtime, stripped.
version=$(sed -nE 's/^CMAKE_PROJECT_VERSION:STATIC=(.*)$/\1/p' "$bau/morvex/CMakeCache.txt")
version_vier=$(sed -nE 's/.*name="Morvex.Morvex" version="([0-9.]+)".*/\1/p' "$bau/morvex/tools/windows/morvex.exe.manifest")
ordner=$bau/morvex-$version
rm -rf "$ordner"
mkdir -p "$ordner/platforms" "$ordner/styles"
cp "$bau/morvex/ui/morvex.exe" "$ordner/"
for dll in Qt6Core Qt6Gui Qt6Widgets; do cp "$qt/bin/$dll.dll" "$ordner/"; done
cp "$qt/plugins/platforms/qwindows.dll" "$ordner/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$ordner/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$ordner/"
done
find "$ordner" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# Every DLL a file of the folder imports is in the folder or part of Windows.
fehlt=$(find "$ordner" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-objdump -p |
    sed -nE 's/^\s*DLL Name: (.*)$/\1/p' | sort -u | while read -r dll; do
        if [ ! -f "$ordner/$dll" ] && ! grep -qixE "(api-ms-win-.*|$(grep -v '^#' tools/windows/windows-dlls.txt | tr '\n' '|' | sed 's/|$//'))" <<< "$dll"; then
            echo "$dll"
        fi
    done)
if [ -n "$fehlt" ]; then
    echo "windows.sh: the program's folder lacks $fehlt" >&2
    exit 1
fi

echo "== Installer and zip"
# The installer's file lists, in both directions, from the folder itself.
(
    cd "$ordner"
    find . -type d ! -name . | sed 's|^\./||' | sort | while read -r d; do
        printf 'CreateDirectory "$INSTDIR\\%s"\n' "${d//\//\\}"
    done
    find . -type f | sed 's|^\./||' | sort | while read -r f; do
        printf 'File "/oname=%s" "%s"\n' "${f//\//\\}" "$ordner/$f"
    done
) > "$bau/dateien.nsh"
(
    cd "$ordner"
    find . -type f | sed 's|^\./||' | sort | while read -r f; do printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"; done
    find . -type d ! -name . | sed 's|^\./||' | sort -r | while read -r d; do printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"; done
) > "$bau/entfernen.nsh"
setup=$bau/morvex-$version-setup.exe
makensis -V2 -DVERSION="$version" -DVERSION_VIER="$version_vier" -DQUELLE="$ordner" \
    -DDATEIEN="$bau/dateien.nsh" -DENTFERNEN="$bau/entfernen.nsh" -DSYMBOL="$bau/morvex/tools/windows/morvex.ico" \
    -DAUSGABE="$setup" tools/windows/morvex.nsi
zipdatei=$bau/morvex-$version-windows.zip
rm -f "$zipdatei"
(cd "$bau" && zip -qr -9 -X "$zipdatei" "morvex-$version")
ls -l "$setup" "$zipdatei" | awk '{ printf "%s  %.1f MB\n", $NF, $5 / 1048576 }'

if ((testen)); then
    echo "== The tests under Wine"
    cmake --build "$bau/morvex" -j"$jobs"
    # The Qt tests run offscreen as on Linux; Wine's own desktop process still wants an X
    # server and keeps the display it was started with: an Xvfb and a Wine prefix of their own.
    # Qt's offscreen platform finds fonts only in a folder it is given: the Liberation fonts,
    # the ones the Linux tests draw with. Without a console Qt's tests would print to the
    # Windows debug channel, which ctest does not see.
    WINEPREFIX=$bau/wine-tests QT_FORCE_STDERR_LOGGING=1 QT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\liberation2' \
        xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir "$bau/morvex" --output-on-failure -j"$jobs"
    bash tools/windows/rauchtest.sh "$setup" "$bau/rauchtest"
fi
