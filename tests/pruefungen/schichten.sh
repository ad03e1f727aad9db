#!/usr/bin/env bash
# Checks that every layer includes only the layers below it:
#   core/    the rules            -> core/
#   engine/  the computer's play  -> core/, engine/
#   spiel/   the game             -> core/, engine/, spiel/
#   ui/      the windows          -> all of the above and ui/
#   tools/   the measuring tools  -> core/, engine/, spiel/, tools/: never the windows
# and that nothing below ui/, and no tool, includes Qt. Inside ui/ the rooms are given in their order as
# arguments (CMake's MORVEX_UI_RAEUME): each room includes only itself and the rooms before
# it, and every source of ui/ but its tests lies in a room. Fails with the offending lines.
#   bash schichten.sh worte partie brett zugang fenster start
set -euo pipefail
cd "$(dirname "$0")/../.."
raeume=("$@")

erlaubt() {
    case "$1" in
        core) echo "core" ;;
        engine) echo "core|engine" ;;
        spiel) echo "core|engine|spiel" ;;
        ui) echo "core|engine|spiel|ui" ;;
        tools) echo "core|engine|spiel|tools" ;;
    esac
}

fehler=0
# The rooms of ui/: a room may include the layers below and the rooms up to itself.
vorher="core|engine|spiel"
for raum in "${raeume[@]}"; do
    vorher+="|ui/$raum"
    if [ ! -d "ui/$raum" ]; then
        echo "no room ui/$raum"
        fehler=1
        continue
    fi
    while IFS= read -r zeile; do
        echo "room ui/$raum may not include: $zeile"
        fehler=1
    done < <(grep -rnE '^\s*#\s*include\s*"' "ui/$raum" --include='*.h' --include='*.cpp' |
        grep -vE "#\s*include\s*\"($vorher)/" || true)
done
if [ "${#raeume[@]}" -gt 0 ]; then
    bekannt="$(IFS='|'; echo "${raeume[*]}|tests")"
    while IFS= read -r datei; do
        echo "outside every room of ui/: $datei"
        fehler=1
    done < <(find ui -name '*.h' -o -name '*.cpp' | grep -vE "^ui/($bekannt)/" || true)
fi

for schicht in core engine spiel ui tools; do
    [ -d "$schicht" ] || continue
    muster="$(erlaubt "$schicht")"
    # Project includes are written from the root: "layer/file.h". A layer's own
    # tests (its tests/ folder) may also use the shared test helpers and moc's output.
    while IFS= read -r zeile; do
        echo "layer $schicht may not include: $zeile"
        fehler=1
    done < <(grep -rnE '^\s*#\s*include\s*"' "$schicht" --include='*.h' --include='*.cpp' |
        grep -vE "#\s*include\s*\"($muster)/" |
        grep -vE "^$schicht/tests/[^:]*:[0-9]+:\s*#\s*include\s*\"(tests/|[^/\"]*\.moc\")" || true)
    if [ "$schicht" != ui ]; then
        while IFS= read -r zeile; do
            echo "layer $schicht may not use Qt: $zeile"
            fehler=1
        done < <(grep -rnE '^\s*#\s*include\s*<Q' "$schicht" --include='*.h' --include='*.cpp' || true)
    fi
done
# Below the windows nothing knows them: the game speaks of fields, moves and
# turns, never of the controls, pixels, cursors or timers that show them, in
# English or German, in names or comments, whatever the capitals ("message
# panel", "MeldungPanel", "Knopf"). Saying that a layer knows no window stays
# allowed: "window" alone is not on the list, "main window" is.
fensterwoerter='button|men(u|ü|ue)|paint ?box|label|panel|cursor|timer|pixel|widget|dialog|tool ?tip'
fensterwoerter+='|check ?box|scroll ?bar|status ?bar|main window|click|mouse|keyboard|screen'
fensterwoerter+='|fenster|knopf|schaltfl(ä|ae)che|maus|beschriftung|status(zeile|leiste)|bildschirm|tastatur|klick'
while IFS= read -r zeile; do
    echo "names a part of the window: $zeile"
    fehler=1
done < <(grep -rniE "$fensterwoerter" core engine spiel --include='*.h' --include='*.cpp' 2>/dev/null || true)
[ "$fehler" -eq 0 ] && echo "layers: every include runs downward"
exit "$fehler"
