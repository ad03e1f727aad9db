#!/usr/bin/env bash
# Smoke test of the Windows installer under Wine, on an X server of its own (tools/dienste.sh): a fresh
# Wine prefix, a silent install, the program started from its Start-menu entry, the move
# C2 - C3 by two mouse clicks as "weiss", the computer's answer read back from the X
# server's pixels, a picture of the screen, a silent uninstall, and nothing of Morvex may
# be left in the prefix.
#
#   bash tests/windows/rauchtest.sh SETUP.exe WORK_DIR     (ctest --preset windows -R rauchtest)
#
# WORK_DIR is emptied; the picture is WORK_DIR/morvex-unter-wine.png.
set -euo pipefail

setup=$(realpath "${1:?usage: rauchtest.sh SETUP.exe WORK_DIR}")
arbeit=${2:?usage: rauchtest.sh SETUP.exe WORK_DIR}
hier=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/hauptfenster.sh
source "$hier/../../tools/hauptfenster.sh"

if [ -z "${MORVEX_RAUCHTEST_X:-}" ]; then
    rm -rf "$arbeit"
    mkdir -p "$arbeit"
    # Wine's server is part of what is tested here (its start, restart and end): not a shared one.
    MORVEX_RAUCHTEST_X=1 exec bash "$hier/../../tools/dienste.sh" --x -- bash "$0" "$setup" "$arbeit"
fi
arbeit=$(cd "$arbeit" && pwd)

# Wine would copy the Start menu entry into the Linux desktop's menu (winemenubuilder): not here.
export WINEPREFIX=$arbeit/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
fehler=0
pruefe() {  # description, command...
    if "${@:2}"; then echo "ok   $1"; else echo "FAIL $1"; fehler=1; fi
}
warte_auf_wine() { timeout "${1:-120}" wineserver -w || true; }

beginn=$SECONDS
wineboot --init > /dev/null 2>&1
warte_auf_wine
echo "fresh Wine prefix in $((SECONDS - beginn)) s"
nutzer=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n1)
heim="$WINEPREFIX/drive_c/users/$nutzer"
programme="$heim/AppData/Local/Programs/Morvex"
verknuepfung="$heim/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Morvex.lnk"
bestand() {  # every file and folder of the prefix, and every registry line
    (cd "$WINEPREFIX" && find . -printf '%p\n' | sort && cat ./*.reg)
}
bestand > "$arbeit/vorher.txt"

echo "== silent install"
wine "$setup" /S
warte_auf_wine
pruefe "the program is installed" test -f "$programme/morvex.exe"
pruefe "the Qt platform plugin beside it" test -f "$programme/platforms/qwindows.dll"
pruefe "the Start menu has the entry \"Morvex\"" test -f "$verknuepfung"
pruefe "the players' guide beside the program" test -f "$programme/Spielanleitung.html"
pruefe "the Start menu has the entry \"Morvex Spielanleitung\"" test -f "$(dirname "$verknuepfung")/Morvex Spielanleitung.lnk"
eintrag=$(awk '/^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Morvex\]/ { an = 1; next }
    /^\[/ { an = 0 } an' "$WINEPREFIX/user.reg")
for wert in '"DisplayName"="Morvex"' '"DisplayVersion"=' '"Publisher"="Morvex-Entwickler"' '"EstimatedSize"=dword:' \
    '"UninstallString"=' '"DisplayIcon"='; do
    pruefe "the list of installed apps has $wert" grep -qF "$wert" <<< "$eintrag"
done
echo "$eintrag" | grep -E '^"(DisplayName|DisplayVersion|Publisher|EstimatedSize)"'

echo "== where the board lies, as the installed program tells it"
# Without it no click would find its field: the rest of the installer's checks cannot run.
brettgeometrie_lesen wine "$programme/morvex.exe" || { echo "FAIL the program tells where its board lies"; exit 1; }
echo "ok   the program tells where its board lies: $brettgeometrie"

echo "== started from the Start menu"
wine start "C:\\users\\$nutzer\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Morvex.lnk"
hauptfenster_finden 60 || true
pruefe "the main window \"Morvex\" is on the screen" test -n "$fenster"
if [ -n "$fenster" ]; then
    weiss_klicken
    feld 3 5          # C2
    feld 3 4          # C3
    sleep 3           # the computer's answer
    import -window root "$arbeit/morvex-unter-wine.png"
    convert "$arbeit/morvex-unter-wine.png" \
        -crop "${brett_kante}x${brett_kante}+$((X + brett_x))+$((Y + oben + brett_y))" +repage "$arbeit/brett.ppm"
    # The centre of each field: a white or a black piece, or the empty field.
    antwort=$(python3 "$hier/brett_lesen.py" "$arbeit/brett.ppm" "$brettgeometrie")
    echo "the board on the screen: $antwort"
    pruefe "the move C2 - C3 is on the board and the computer answered" grep -q '^Computer: ' <<< "$antwort"
    wine taskkill /im morvex.exe > /dev/null 2>&1 || true
    warte_auf_wine 30
fi

echo "== installed again, into another folder: the installed Morvex is updated where it is"
wine "$setup" /S '/D=C:\Anderswo\Morvex'
warte_auf_wine
pruefe "the program is still in its folder" test -f "$programme/morvex.exe"
pruefe "no second copy in the folder asked for" test ! -e "$WINEPREFIX/drive_c/Anderswo"
pruefe "the list of installed apps still names the first folder" \
    grep -qiF "\"InstallLocation\"=\"C:\\\\users\\\\$nutzer\\\\AppData\\\\Local\\\\Programs\\\\Morvex\"" "$WINEPREFIX/user.reg"

echo "== silent uninstall"
wine "C:\\users\\$nutzer\\AppData\\Local\\Programs\\Morvex\\Deinstallieren.exe" /S
warte_auf_wine
# The uninstaller runs from a copy in the temporary folder, which Windows deletes at the next
# restart, as the uninstaller asks it to: a restart of the prefix does that.
wineboot --restart > /dev/null 2>&1
warte_auf_wine
bestand > "$arbeit/nachher.txt"
pruefe "the program's folder is gone" test ! -e "$programme"
pruefe "the Start menu entry is gone" test ! -e "$verknuepfung"
rest=$(diff "$arbeit/vorher.txt" "$arbeit/nachher.txt" | grep '^>' | grep -i morvex || true)
pruefe "nothing of Morvex is left in the Wine prefix (files and registry)" test -z "$rest"
[ -z "$rest" ] || echo "$rest"
neu=$(diff <(grep '^\./' "$arbeit/vorher.txt") <(grep '^\./' "$arbeit/nachher.txt") | sed -n 's/^> //p' || true)
pruefe "no new file in the Wine prefix" test -z "$(while read -r pfad; do
    [ -z "$pfad" ] || [ -d "$WINEPREFIX/$pfad" ] || echo "$pfad"; done <<< "$neu")"
[ -z "$neu" ] || echo "new folders: $neu"
# Nor an empty folder or key that only Morvex had filled: the user's folder of programs, the
# uninstaller's temporary folder, the list of installed apps.
pruefe "no empty folder of programs" test -n "$(grep -xF './drive_c/users/'"$nutzer"'/AppData/Local/Programs' "$arbeit/vorher.txt")" -o ! -e "$heim/AppData/Local/Programs"
pruefe "no temporary folder of the uninstaller" test -z "$(find "$heim/AppData/Local/Temp" -maxdepth 1 -name '~nsu*' 2> /dev/null)"
leer=$(diff "$arbeit/vorher.txt" "$arbeit/nachher.txt" | grep -F '> [Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall]' || true)
pruefe "no empty key of the list of installed apps" test -z "$leer"
exit $fehler
