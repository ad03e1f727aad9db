#!/usr/bin/env bash
# Builds the Debian package from a configured build directory and checks it:
# the files a desktop needs are in it, its dependencies are filled in, the
# menu entry and the AppStream metadata pass their validators, the changelog
# describes this version, and lintian finds no error and no warning.
# Usage: bash tests/pruefungen/paket.sh BUILD_DIR (ctest -L paket)
set -euo pipefail
dir="$(realpath "${1:?usage: paket.sh BUILD_DIR}")"

cmake --build "$dir" -j"$(nproc)" --target morvex morvex-symbolbild
(cd "$dir" && cpack -G DEB > /dev/null)
deb="$(ls -t "$dir"/morvex_*.deb | head -n1)"
echo "== $(basename "$deb"): $(du -k "$deb" | cut -f1) KiB"

fehler=0
inhalt="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for datei in \
    ./usr/games/morvex \
    ./usr/share/applications/io.github.morvex.Morvex.desktop \
    ./usr/share/metainfo/io.github.morvex.Morvex.metainfo.xml \
    ./usr/share/icons/hicolor/32x32/apps/morvex.png \
    ./usr/share/icons/hicolor/scalable/apps/morvex.svg \
    ./usr/share/man/man6/morvex.6.gz \
    ./usr/share/doc/morvex/changelog.gz \
    ./usr/share/doc/morvex/copyright \
    ./usr/share/doc/morvex/spielanleitung.html; do
    if ! grep -qxF "$datei" <<< "$inhalt"; then
        echo "missing in the package: $datei"
        fehler=1
    fi
done
# Only the program, its desktop files and its documentation: no test or bench programs, no headers.
fremd="$(grep -v -e '/$' -e '^./usr/games/morvex$' -e '^./usr/share/\(applications\|metainfo\|icons\)/' \
    -e '^./usr/share/man/man6/morvex\.6\.gz$' -e '^./usr/share/doc/morvex/' <<< "$inhalt" || true)"
if [ -n "$fremd" ]; then
    echo "unexpected in the package:"
    echo "$fremd"
    fehler=1
fi

abhaengig="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $abhaengig"
for paket in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 qt6-qpa-plugins fonts-liberation2; do
    if ! grep -q "\b$paket\b" <<< "$abhaengig"; then
        echo "missing dependency: $paket"
        fehler=1
    fi
done

entpackt="$(mktemp -d)"
trap 'rm -rf "$entpackt"' EXIT
dpkg-deb -x "$deb" "$entpackt"
symbol="$entpackt/usr/share/icons/hicolor/32x32/apps/morvex.png"
if ! file "$symbol" | grep -q "PNG image data, 32 x 32"; then
    echo "icon is not a 32 x 32 PNG: $(file -b "$symbol")"
    fehler=1
fi
desktop-file-validate "$entpackt/usr/share/applications/io.github.morvex.Morvex.desktop" || fehler=1
metainfo="$entpackt/usr/share/metainfo/io.github.morvex.Morvex.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fehler=1

# The changelog's newest entry is this version, and the metadata's release is of its day.
zcat "$entpackt/usr/share/doc/morvex/changelog.gz" > "$entpackt/changelog"
version="$(dpkg-deb -f "$deb" Version)"
eintrag="$(dpkg-parsechangelog -l "$entpackt/changelog" -S Version)"
if [ "$eintrag" != "$version" ]; then
    echo "the changelog's newest entry is $eintrag, the package's version $version"
    fehler=1
fi
tag="$(date -u -d "$(dpkg-parsechangelog -l "$entpackt/changelog" -S Date)" +%F)"
if ! grep -q "<release version=\"$version\" date=\"$tag\"/>" "$metainfo"; then
    echo "the metadata has no release $version of $tag, the changelog's date"
    fehler=1
fi

# Debian's own check of a package. Any override in paket/ says why.
if ! command -v lintian > /dev/null; then
    echo "lintian is missing: bash tools/deps.sh test installs it"
    fehler=1
elif ! lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2); then
    echo "lintian found errors or warnings"
    fehler=1
fi

if [ "$fehler" -ne 0 ]; then
    echo "package check failed"
    exit 1
fi
echo "package check passed"
