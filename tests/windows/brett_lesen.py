"""Reads the board from a screenshot (a PPM of the board's 385 x 385 pixels) and names the
computer's answer to C2 - C3 from the start position: the one black piece that left a
field and the field it now stands on.

    python3 brett_lesen.py BOARD.ppm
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


def belegung(pfad):
    """Row 1..6 from the top, column 1..6 from the left: 'W', 'S' or '.'."""
    breite, _, pixel = lesen(pfad)
    brett = {}
    for zeile in range(1, 7):
        for spalte in range(1, 7):
            x, y = spalte * 64 - 32, zeile * 64 - 32
            # A few pixels around the centre: every piece covers them.
            werte = []
            for dx, dy in ((0, 0), (-3, 0), (3, 0), (0, -3), (0, 3)):
                i = 3 * ((y + dy) * breite + x + dx)
                werte.append(sum(pixel[i:i + 3]) / 3)
            mittel = sum(werte) / len(werte)
            brett[(zeile, spalte)] = "W" if mittel > 240 else "S" if mittel < 15 else "."
    return brett


def name(feld):
    zeile, spalte = feld
    return "ABCDEF"[spalte - 1] + str(7 - zeile)


def main():
    brett = belegung(sys.argv[1])
    erwartet = {}
    for spalte in range(1, 7):
        for zeile in range(1, 7):
            erwartet[(zeile, spalte)] = "S" if zeile <= 2 else "W" if zeile >= 5 else "."
    erwartet[(5, 3)], erwartet[(4, 3)] = ".", "W"  # C2 - C3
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
