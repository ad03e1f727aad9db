#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package with the
# mingw-w64 cross compiler and Debian's Qt host tools, once, into a cache outside the
# repository. The install folder's name carries a hash of the version and the options,
# so a change of either builds anew and an unchanged cache is simply reused.
#
#   bash tools/windows/qt.sh CACHE_DIR     prints the install prefix on its last line
set -euo pipefail

cache=${1:?usage: qt.sh CACHE_DIR}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)

# Only what Morvex links: Core, Gui, Widgets, Test, the Windows platform and style
# plugins. Debian's source lacks the tablet header wintab.h, hence no tablet events.
# Vulkan would be found in the Linux headers (Debian's Qt needs them) and put /usr/include
# before the Windows headers.
optionen=(-release -shared -nomake examples -nomake tests -no-opengl -no-dbus -no-icu
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-testlib_selfcover -no-feature-vulkan)
# Headers and libraries only from the Windows side, never from the Linux /usr; Qt's host
# tools and CMake packages come through -qt-host-path.
cmake_optionen=(-DFEATURE_tabletevent=OFF -DCMAKE_FIND_ROOT_PATH=/usr/x86_64-w64-mingw32
    -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY)

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ -z "$qt_version" ]; then
    echo "qt.sh: qt6-base-dev is not installed" >&2
    exit 1
fi
schluessel=$(printf '%s\n' "$qt_version" "${optionen[@]}" "${cmake_optionen[@]}" "$(x86_64-w64-mingw32-g++-posix -dumpfullversion)" |
    sha256sum | cut -c1-12)
prefix="$cache/qt-${qt_version%%+*}-win64-$schluessel"
# A second call waits for the build that is running, then finds its result.
exec 9> "$cache/.sperre-$schluessel"
flock 9
if [ -f "$prefix/.fertig" ]; then
    echo "$prefix"
    exit 0
fi

quellen="$cache/quellen"
mkdir -p "$quellen"
if ! ls -d "$quellen"/qt6-base-*/ >/dev/null 2>&1; then
    # The source package comes from the same archive as the binary packages: add its
    # deb-src entry beside the machine's own, once.
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        quelle=/etc/apt/sources.list.d/debian.sources
        ziel=/etc/apt/sources.list.d/morvex-quellen.sources
        if [ -f "$quelle" ]; then
            sed 's/^Types: deb$/Types: deb-src/' "$quelle" | "${sudo_cmd[@]}" tee "$ziel" >/dev/null
        else
            grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
                "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/morvex-quellen.list >/dev/null
        fi
        "${sudo_cmd[@]}" apt-get update -qq
    fi
    (cd "$quellen" && apt-get source -qq --only-source "qt6-base=$qt_version")
fi
quelle=$(ls -d "$quellen"/qt6-base-*/ | head -1)

# An interrupted build of the same key goes on where it stopped.
bau="$cache/bau-$schluessel"
rm -rf "$prefix"
mkdir -p "$bau"
cmake_dir=$(dirname "$(dirname "$(find /usr/lib -path '*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake' | head -1)")")
cd "$bau"
"$quelle/configure" -prefix "$prefix" "${optionen[@]}" \
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr -- \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix \
    -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres \
    -DQT_HOST_PATH_CMAKE_DIR="$cmake_dir" "${cmake_optionen[@]}"
cmake --build . --parallel "$(nproc)"
cmake --install .
touch "$prefix/.fertig"
rm -rf "$bau"
echo "$prefix"
