"""Reads the board from a screenshot (a PPM of the board alone) and names the computer's
answer to C2 - C3 from the start position: the one black piece that left a field and the
field it now stands on. Where the fields lie and what they are called comes from the
program's layout line (morvex --brettgeometrie), for the human playing Weiss.

    python3 brett_lesen.py BOARD.ppm "$(morvex --brettgeometrie)"
"""
import sys


def lesen(pfad):
    with open(pfad, "rb") as datei:
        daten = datei.read()
    teile = daten.split(maxsplit=4)
    assert teile[0] == b"P6" and teile[3] == b"255", "not an 8-bit PPM"
    breite, hoehe = int(teile[1]), int(teile[2])
    pixel = teile[4]
    return breite, hoehe, pixel


def geometrie_lesen(zeile):
    """The layout line's names and values: feld, spalten_weiss, zeilen_weiss, ..."""
    return dict(paar.split("=", 1) for paar in zeile.split())


def belegung(pfad, feld):
    """Row 1..6 from the top, column 1..6 from the left: 'W', 'S' or '.'."""
    breite, _, pixel = lesen(pfad)
    brett = {}
    for zeile in range(1, 7):
        for spalte in range(1, 7):
            x, y = spalte * feld - feld // 2, zeile * feld - feld // 2
            # A few pixels around the centre: every piece covers them.
            werte = []
            for dx, dy in ((0, 0), (-3, 0), (3, 0), (0, -3), (0, 3)):
                i = 3 * ((y + dy) * breite + x + dx)
                werte.append(sum(pixel[i:i + 3]) / 3)
            mittel = sum(werte) / len(werte)
            brett[(zeile, spalte)] = "W" if mittel > 240 else "S" if mittel < 15 else "."
    return brett


def main():
    geometrie = geometrie_lesen(sys.argv[2])
    spalten, zeilen = geometrie["spalten_weiss"], geometrie["zeilen_weiss"]

    def name(f):
        return spalten[f[1] - 1] + zeilen[f[0] - 1]

    def bei(feldname):
        return (zeilen.index(feldname[1]) + 1, spalten.index(feldname[0]) + 1)

    brett = belegung(sys.argv[1], int(geometrie["feld"]))
    # The start position: Schwarz on rows 5 and 6, Weiss on rows 1 and 2; then C2 - C3.
    erwartet = {}
    for f in brett:
        reihe = int(name(f)[1])
        erwartet[f] = "S" if reihe >= 5 else "W" if reihe <= 2 else "."
    erwartet[bei("C2")], erwartet[bei("C3")] = ".", "W"
    print(" / ".join("".join(brett[(z, s)] for s in range(1, 7)) for z in range(1, 7)))
    geraeumt = [f for f in brett if erwartet[f] == "S" and brett[f] == "."]
    besetzt = [f for f in brett if erwartet[f] != "S" and brett[f] == "S"]
    sonst = [f for f in brett if erwartet[f] == "W" and brett[f] != "W" and f not in besetzt]
    if len(geraeumt) == 1 and len(besetzt) == 1 and not sonst:
        print("Computer: %s - %s" % (name(geraeumt[0]), name(besetzt[0])))
    elif brett == erwartet:
        print("no answer of the computer on the board")
    else:
        print("not the position after C2 - C3 and one answer")


if __name__ == "__main__":
    main()
