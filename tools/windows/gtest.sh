#!/usr/bin/env bash
# Builds GoogleTest for 64-bit Windows from Debian's source (/usr/src/googletest, package
# googletest) with the mingw-w64 toolchain file, once: an install already there is kept.
#
#   bash tools/windows/gtest.sh BUILD_DIR     installs into BUILD_DIR/gtest
set -euo pipefail
cd "$(dirname "$0")/../.."

bau=${1:?usage: gtest.sh BUILD_DIR}
if [ -f "$bau/gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then exit 0; fi
cmake -G Ninja -S /usr/src/googletest -B "$bau/gtest-bau" -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$bau/gtest" > /dev/null
cmake --build "$bau/gtest-bau" -j"$(nproc)"
cmake --install "$bau/gtest-bau" > /dev/null
