#!/usr/bin/python3
"""Plays a short keyboard game in the running program over the real AT-SPI bus
and checks what a screen reader is told.

Run by atspi_pruefung.sh beside it, which provides the X server, the session bus
and the accessibility bus. Records every AT-SPI event of the program, prints
the counts by kind, the announcements in their order, and fails when an
expected announcement is missing or comes more often than once, a clock
sends an event, no cell tells its selection, the status bar cannot be
found by its role, an arrow key on the board brings other than one thing
to say (the focus on one cell, or at the edge one announcement), F10
does not put the focus on the menu bar's first entry, the focus is not on
the board after the start by Space or after a window or menu is closed,
the keypad's Enter pressed twice quickly picks up a piece, or the program
answers a key pressed with Insert, a screen reader's modifier.

With --partie FILE it plays the scripted game of that file instead
(ui/tests/partie_ansagen.txt, whose announcements the Windows build's test
checks as UI Automation notifications) and fails unless it hears exactly its
announcements, each once and in order.
"""

import argparse
import collections
import json
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAMM = "morvex"

# Screen columns and rows of the focus field, 1..6 from the left and the top; it starts on the bottom left.
START_FELD = (1, 6)

# The player's moves as screen fields (column, row), "weiss" at the bottom: C2-C3, the triangle B2 straight
# ahead (refused: triangles move diagonally), D2-D3. The computer's replies never reach row 3 by then.
ZUEGE = [((3, 5), (3, 4)), ((2, 5), (2, 4)), ((4, 5), (4, 4))]

# Announcements the game must bring, as regular expressions, in any order: the start, the board's keys at its
# first focus, the piece picked up, the player's move, the refusal with the piece let go, the computer's move,
# the resign, the key Z, the board's edge and the keys of the overview, of the read-back and of the key help.
ERWARTET = [
    r"^Neues Spiel\. Du spielst Weiß und ziehst zuerst\. Spielstärke Fortgeschrittener\.$",
    r"^Pfeiltasten wählen ein Feld, Eingabe nimmt oder zieht eine Figur\. F1 nennt alle Tasten\.$",
    r"^C2, weißer kleiner Kreis gewählt\.$",
    r"(^|\. Dein Zug: )C2 nach C3\.$",
    r"^Dreiecke können nur diagonal ziehen\. Auswahl aufgehoben\.$",
    r"^Morvex( auf deiner Grundlinie)?( und)?( schlägt [^:]+)?: [A-F][1-6] nach [A-F][1-6], ",
    r"^Du hast aufgegeben!( |$)",
    r"^Spieler \d\d:\d\d, Computer \d\d:\d\d, Bewertung -?\d+, Spielstärke Fortgeschrittener$",
    r"^Rand\.$",
    r"^Reihe 1: A1 weißes großes Quadrat, B1 weißes großes Dreieck, C1 weißer großer Kreis, ",
    r"^Spalte A: A1 weißes großes Quadrat, A2 weißes kleines Quadrat, ",
    r"^Du hast \d+ Figuren: große Kreise C1 und D1, ",
    r"^1[0-2] Figuren[.,] ",
    r"^Morvex zieht mit dem ",
    r"^Zug [1-4]: (Du ziehst|Morvex zieht) mit dem ",
    r"^Pfeiltasten, Pos1, Ende, Bild auf und Bild ab wählen ein Feld\. ",
]

# Arrow keys from the focus field's start at the bottom left: along the board and twice against its edge.
PFEILE = ["Up", "Up", "Right", "Down", "Down", "Left", "Left"]

# The overview and read-back keys, pressed on the start field A1 after the moves: F twice gives the long form.
UEBERSICHT = ["r", "s", "f", "f", "shift+f", "w", "v", "v", "n", "F1"]

# A screen reader's own keys, pressed on the board: none may reach the program. Orca's speech and verbosity
# toggle, so each of those comes twice and leaves Orca as it was.
LESERTASTEN = ["Insert+s", "Insert+s", "Insert+v", "Insert+v", "Insert+f"]

# With Orca: what its debug log names as the handler of each of them (Orca 43, desktop layout), and how often.
ORCA_HANDLER = {"Toggle the silencing of speech": 2, "Toggle speech verbosity level": 2,
                "Read the attributes associated with the current text character": 1}

# How often F10 is tried; each time it must open the menu bar, and Escape must give the board its focus back.
F10_VERSUCHE = 5

# How often each window is opened by Alt and its letter and closed by Escape; the board must have the focus after.
FENSTER_VERSUCHE = 3

# How often some of them come: each thing once, the computer's move once for each of the two moves played.
ANZAHL = {
    r"^Neues Spiel": 1,
    r"^Pfeiltasten wählen ein Feld": 1,
    r"^Dreiecke können nur diagonal ziehen\.": 1,
    r"^Morvex( auf deiner Grundlinie)?( und)?( schlägt [^:]+)?: ": 2,
    r"^Du hast aufgegeben!( |$)": 1,
    r"gewählt\.$": 3,
}


class Mitschrift:
    """The program's AT-SPI events, in their order."""

    def __init__(self):
        self.ereignisse = []

    def __call__(self, ereignis):
        try:
            if ereignis.host_application is None or ereignis.host_application.name != PROGRAMM:
                return
            quelle = ereignis.source
            rolle, name = quelle.getRoleName(), quelle.name
        except Exception:  # a source gone before we asked
            rolle, name = "?", "?"
        self.ereignisse.append({"zeit": time.monotonic(), "art": ereignis.type, "rolle": rolle, "name": name,
                                "detail1": ereignis.detail1})

    def ansagen(self):
        return [e["name"] for e in self.ereignisse
                if e["art"].startswith("object:state-changed:showing") and e["rolle"] == "notification"
                and e["detail1"] == 1]

    def fokus(self):
        fokussiert = [e for e in self.ereignisse if e["art"].startswith("object:state-changed:focused")
                      and e["detail1"] == 1]
        return fokussiert[-1] if fokussiert else None

    def zu_sagen(self, ab):
        """What a reader speaks of the events since index ab: focus gained and announcements shown."""
        return [f'{e["rolle"]}: {e["name"]}' for e in self.ereignisse[ab:]
                if (e["art"].startswith("object:state-changed:focused") and e["detail1"] == 1)
                or (e["art"].startswith("object:state-changed:showing") and e["rolle"] == "notification"
                    and e["detail1"] == 1)]


def taste(*tasten):
    subprocess.run(["xdotool", "key", "--delay", "60", *tasten], check=True)


def programm_finden():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAMM:
            return app
    return None


def programm_starten(programm):
    """Records the focus and window events from now on, starts the program and waits up to ten
    seconds for it on the bus, then a second more for its windows. Returns the recording, the
    process and the application; the application is None, and it says so, if it never came."""
    mitschrift = Mitschrift()
    pyatspi.Registry.registerEventListener(mitschrift, "object", "focus", "window")
    prozess = subprocess.Popen([programm])
    for _ in range(100):
        schlafen(0.1)
        if programm_finden():
            break
    app = programm_finden()
    if app:
        schlafen(1.0)
    else:
        print("the program never appeared on the AT-SPI bus", file=sys.stderr)
    return mitschrift, prozess, app


def rolle_finden(wurzel, rolle):
    return pyatspi.findDescendant(wurzel, lambda o: o is not None and o.getRoleName() == rolle)


class Spiel:
    """The keyboard game as a list of steps, each run from the GLib loop after a pause."""

    def __init__(self, mitschrift, dauer):
        self.mitschrift = mitschrift
        self.dauer = dauer
        self.feld = START_FELD
        self.schritte = []
        self.fehler = []
        self.pfeile = []  # per arrow key: what it gave to say
        self.f10 = []  # per F10: the entry that got the focus
        self.rueckkehr = []  # per window or menu closed: whether the board had the focus again
        self.lesertasten = None  # what the program said to the screen reader's keys

    def zum_feld(self, ziel):
        tasten = []
        x, y = self.feld
        tasten += ["Right"] * max(0, ziel[0] - x) + ["Left"] * max(0, x - ziel[0])
        tasten += ["Down"] * max(0, ziel[1] - y) + ["Up"] * max(0, y - ziel[1])
        self.feld = ziel
        return tasten + ["Return"]

    def fokus_auf(self, rollen, versuche=8):
        # Tab until one of the roles has the focus; the order of the buttons depends on which are enabled.
        for _ in range(versuche):
            fokus = self.mitschrift.fokus()
            if fokus and fokus["rolle"] in rollen:
                return True
            taste("Tab")
            schlafen(0.4)
        self.fehler.append(f"Tab never reached a {' or '.join(rollen)}")
        return False

    def spielen(self):
        beginn = time.monotonic()
        taste("Escape")  # the about window, shown at start
        schlafen(1.0)
        fenster = subprocess.run(["xdotool", "search", "--name", "^Morvex$"], capture_output=True, text=True)
        kennung = fenster.stdout.split()[0] if fenster.stdout.split() else None
        if kennung:
            subprocess.run(["xdotool", "windowfocus", "--sync", kennung], check=False)
        schlafen(1.0)
        self.fokus_auf(("push button",))
        taste("space")  # "weiss", the first button in the tab order
        schlafen(1.0)
        # The game started by keys goes on on the board.
        fokus = self.mitschrift.fokus()
        if not fokus or fokus["rolle"] != "table cell":
            self.fehler.append(f"after Space on weiss the focus is on {fokus and fokus['rolle']}, not on the board")
        if self.fokus_auf(("table cell",)):
            self.pfeile_pruefen()
            self.ziffernblock_pruefen()
            for von, nach in ZUEGE:
                taste(*self.zum_feld(von))
                schlafen(0.5)
                taste(*self.zum_feld(nach))
                schlafen(3.0)  # the computer's answer
            taste("z")
            schlafen(1.0)
            taste(*self.zum_feld(START_FELD)[:-1])
            self.lesertasten_pruefen()
            for t in UEBERSICHT:
                taste(t)
                schlafen(0.4)
            self.f10_pruefen()
            self.fenster_pruefen()
        # The rest of the span: the clocks run while nobody touches anything.
        schlafen(max(0.0, self.dauer - (time.monotonic() - beginn) - 4.0))
        self.aufgeben()
        schlafen(1.5)
        taste("z")
        schlafen(1.5)

    def pfeile_pruefen(self):
        for pfeil in PFEILE:
            ab = len(self.mitschrift.ereignisse)
            taste(pfeil)
            schlafen(0.4)
            self.pfeile.append((pfeil, self.mitschrift.zu_sagen(ab)))
        # They end on the start field, which the moves count from.
        if os.environ.get("MORVEX_ORCA"):
            # Orca's "where am I" (keypad Enter) on F3, the field at screen column 6, row 4; without Orca
            # the key would reach the board as Enter.
            taste(*["Right"] * 5, *["Up"] * 2)
            schlafen(0.6)
            taste("KP_Enter")
            schlafen(1.5)
            taste(*["Left"] * 5, *["Down"] * 2)
            schlafen(0.6)

    def lesertasten_pruefen(self):
        """Insert with S, V and F: the program says nothing of its own (a column, a step back in the game,
        the pieces)."""
        ab = len(self.mitschrift.ansagen())
        for kombination in LESERTASTEN:
            taste(kombination)
            schlafen(0.8)
        self.lesertasten = self.mitschrift.ansagen()[ab:]
        if self.lesertasten:
            self.fehler.append(f"the program answered a screen reader's keys: {self.lesertasten}")

    def ziffernblock_pruefen(self):
        """The keypad's Enter twice, 12 ms apart, as a screen reader's double press slips through, on C2."""
        taste("Right", "Right", "Up")
        schlafen(0.5)
        ab = len(self.mitschrift.ansagen())
        subprocess.run(["xdotool", "key", "--delay", "12", "KP_Enter", "KP_Enter"], check=True)
        schlafen(1.0)
        gewaehlt = [t for t in self.mitschrift.ansagen()[ab:] if t.endswith("gewählt.")]
        if gewaehlt:
            self.fehler.append(f"the keypad's Enter picked up a piece: {gewaehlt}")
        taste("Left", "Left", "Down")
        schlafen(0.5)

    def zurueck_auf_dem_brett(self):
        fokus = self.mitschrift.fokus()
        return bool(fokus and fokus["rolle"] == "table cell")

    def f10_pruefen(self):
        for _ in range(F10_VERSUCHE):
            ab = len(self.mitschrift.ereignisse)
            taste("F10")
            schlafen(0.5)
            menue = [e["name"] for e in self.mitschrift.ereignisse[ab:]
                     if e["art"].startswith("object:state-changed:focused") and e["detail1"] == 1
                     and e["rolle"] == "menu item"]
            self.f10.append(menue[-1] if menue else None)
            taste("Escape")
            schlafen(0.5)
            self.rueckkehr.append(("F10, Escape", self.zurueck_auf_dem_brett()))
        # A menu opened by Alt and its letter, closed by Escape twice (the menu, then the bar).
        for _ in range(F10_VERSUCHE):
            taste("alt+s")
            schlafen(0.5)
            taste("Escape", "Escape")
            schlafen(0.5)
            self.rueckkehr.append(("Alt+S, Escape, Escape", self.zurueck_auf_dem_brett()))

    def fenster_pruefen(self):
        """The rules and the about window opened by their letters and closed by Escape: the board has the focus."""
        for _ in range(FENSTER_VERSUCHE):
            for buchstabe in ("r", "i"):
                taste(f"alt+{buchstabe}")
                schlafen(1.0)
                taste("Escape")
                schlafen(1.0)
                self.rueckkehr.append((f"Alt+{buchstabe.upper()}, Escape", self.zurueck_auf_dem_brett()))

    def aufgeben(self):
        for _ in range(8):
            fokus = self.mitschrift.fokus()
            if fokus and fokus["rolle"] == "push button" and fokus["name"] == "Aufgeben":
                taste("space")
                return
            taste("Tab")
            schlafen(0.4)
        self.fehler.append("Tab never reached Aufgeben")


def partie_lesen(pfad):
    """The scripted game (ui/tests/partie_ansagen.txt): its seed, its steps, each with the number of announcements
    there are after it, and the announcements' texts in their order."""
    saat, schritte, ansagen = None, [], []
    with open(pfad, encoding="utf-8") as datei:
        for zeile in datei:
            zeile = zeile.strip()
            if not zeile or zeile.startswith("#"):
                continue
            wort, _, rest = zeile.partition(" ")
            if wort == "saat":
                saat = rest
            elif wort in ("taste", "knopf"):
                schritte.append([wort, rest, len(ansagen)])
            elif wort == "ansage":
                ansagen.append(rest.partition(" | ")[2])
                schritte[-1][2] = len(ansagen)
            else:
                raise ValueError(f"bad line in {pfad}: {zeile}")
    return saat, schritte, ansagen


def partie_spielen(programm, pfad):
    """Plays the scripted game by keys and checks that each announcement comes once, in order, with its text."""
    saat, schritte, erwartet = partie_lesen(pfad)
    os.environ["MORVEX_SAAT"] = saat
    mitschrift, prozess, app = programm_starten(programm)
    fehler = []
    try:
        if not app:
            return 1
        spiel = Spiel(mitschrift, 0)
        taste("Escape")  # the about window, shown at start
        schlafen(1.0)
        fenster = subprocess.run(["xdotool", "search", "--name", "^Morvex$"], capture_output=True, text=True)
        if fenster.stdout.split():
            subprocess.run(["xdotool", "windowfocus", "--sync", fenster.stdout.split()[0]], check=False)
        schlafen(1.0)
        beginn = len(mitschrift.ansagen())
        for art, wert, bis in schritte:
            if art == "taste":
                taste(wert)
            elif not knopf_druecken(spiel, wert):
                fehler.append(f"Tab never reached the button {wert}")
                break
            # Each step's announcements before the next key, as a person waits for the computer's answer.
            ende = time.monotonic() + 10.0
            while len(mitschrift.ansagen()) - beginn < bis and time.monotonic() < ende:
                schlafen(0.05)
            schlafen(0.15)
        schlafen(1.0)
    finally:
        prozess.terminate()
        prozess.wait(timeout=10)
    gehoert = mitschrift.ansagen()[beginn:]
    print("announcements heard:")
    for text in gehoert:
        print(f"  {text}")
    if gehoert != erwartet:
        fehler.append(f"heard {len(gehoert)} announcements, not the {len(erwartet)} of {pfad} in their order")
        for i, (ist, soll) in enumerate(zip(gehoert, erwartet)):
            if ist != soll:
                fehler.append(f"announcement {i + 1}: {ist!r}, not {soll!r}")
                break
    for text in fehler:
        print(f"FAILED: {text}", file=sys.stderr)
    return 1 if fehler else 0


def knopf_druecken(spiel, name):
    """Tab until the push button of the name has the focus, then Space."""
    for _ in range(12):
        fokus = spiel.mitschrift.fokus()
        if fokus and fokus["rolle"] == "push button" and fokus["name"] == name:
            taste("space")
            return True
        taste("Tab")
        schlafen(0.4)
    return False


def schlafen(sekunden):
    """Waits while the AT-SPI events keep coming in."""
    ende = time.monotonic() + sekunden
    kontext = GLib.MainContext.default()
    while time.monotonic() < ende:
        while kontext.pending():
            kontext.iteration(False)
        time.sleep(0.01)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("programm", help="the morvex binary")
    parser.add_argument("--dauer", type=float, default=20.0, help="seconds of play (default 20)")
    parser.add_argument("--erwartet", action="append", default=[],
                        help="one more regular expression an announcement must match; may be repeated")
    parser.add_argument("--nur-zaehlen", action="store_true", help="record and count, check nothing")
    parser.add_argument("--json", help="write the recorded events to this file")
    parser.add_argument("--partie", help="play this scripted game instead and check its announcements exactly")
    args = parser.parse_args()
    if args.partie:
        return partie_spielen(args.programm, args.partie)

    mitschrift, prozess, app = programm_starten(args.programm)
    try:
        if not app:
            return 1
        spiel = Spiel(mitschrift, args.dauer)
        beginn = len(mitschrift.ereignisse)
        spiel.spielen()
        statusleiste = rolle_finden(app, "status bar")
        statusleiste_kinder = statusleiste.childCount if statusleiste else 0
    finally:
        prozess.terminate()
        prozess.wait(timeout=10)
    pyatspi.Registry.deregisterEventListener(mitschrift, "object", "focus", "window")

    ereignisse = mitschrift.ereignisse[beginn:]
    if args.json:
        with open(args.json, "w", encoding="utf-8") as datei:
            json.dump(ereignisse, datei, ensure_ascii=False, indent=1)
    zaehler = collections.Counter((e["art"], e["rolle"]) for e in ereignisse)
    print(f"{len(ereignisse)} events in {args.dauer:.0f} s of play:")
    for (art, rolle), anzahl in zaehler.most_common():
        print(f"  {anzahl:5d}  {art}  [{rolle}]")
    uhren = [e for e in ereignisse if re.fullmatch(r"\d\d:\d\d", e["name"] or "")
             and e["art"].startswith("object:property-change:accessible-name")]
    print(f"clock label events: {len(uhren)}")
    print("announcements:")
    for text in mitschrift.ansagen():
        print(f"  {text}")
    print(f"status bar: {'found' if statusleiste else 'missing'}, {statusleiste_kinder} panels")
    print("arrow keys on the board, what each gave to say:")
    for pfeil, gesagt in spiel.pfeile:
        print(f"  {pfeil:6s} {' | '.join(gesagt) or '(nothing)'}")
    print(f"F10, the entry focused each time: {spiel.f10}")
    print(f"Insert with S, V, F ({', '.join(LESERTASTEN)}), the program said: {spiel.lesertasten}")
    zurueck = sum(1 for _, ja in spiel.rueckkehr if ja)
    print(f"focus back on the board after a window or menu: {zurueck} of {len(spiel.rueckkehr)}")
    for was, ja in spiel.rueckkehr:
        if not ja:
            print(f"  not after {was}")

    if args.nur_zaehlen:
        return 0
    fehler = list(spiel.fehler)
    if uhren:
        fehler.append(f"the clocks sent {len(uhren)} events")
    if not statusleiste:
        fehler.append("no object with the status-bar role")
    for muster in ERWARTET + args.erwartet:
        if not any(re.search(muster, text) for text in mitschrift.ansagen()):
            fehler.append(f"no announcement matches {muster!r}")
    for muster, soll in ANZAHL.items():
        ist = sum(1 for text in mitschrift.ansagen() if re.search(muster, text))
        if ist != soll:
            fehler.append(f"{ist} announcements match {muster!r}, not {soll}")
    # Picking up a piece changes its cell's selected state, which a reader hears of.
    if not any(e["art"].startswith("object:state-changed:selected") and e["rolle"] == "table cell"
               for e in ereignisse):
        fehler.append("no cell told that it was selected")
    for pfeil, gesagt in spiel.pfeile:
        if len(gesagt) != 1:
            fehler.append(f"the arrow key {pfeil} gave {len(gesagt)} things to say, not one: {gesagt}")
    if spiel.lesertasten is None:
        fehler.append("the screen reader's keys were never tried")
    if os.environ.get("MORVEX_ORCA_LOG") and os.path.exists(os.environ["MORVEX_ORCA_LOG"]):
        with open(os.environ["MORVEX_ORCA_LOG"], encoding="utf-8", errors="replace") as datei:
            handler = collections.Counter(re.findall(r"INFO: Handler is (.*)", datei.read()))
        for name, soll in ORCA_HANDLER.items():
            print(f"Orca's handler {name!r}: {handler[name]} times")
            if handler[name] < soll:
                fehler.append(f"Orca ran {name!r} {handler[name]} times, not {soll}: its key never reached it")
    if len(spiel.pfeile) != len(PFEILE):
        fehler.append("the arrow keys were never tried")
    if not spiel.rueckkehr or zurueck != len(spiel.rueckkehr):
        fehler.append(f"the focus came back to the board {zurueck} times of {len(spiel.rueckkehr)}")
    if spiel.f10.count("Info") != F10_VERSUCHE:
        fehler.append(f"F10 opened the menu bar {spiel.f10.count('Info')} times of {F10_VERSUCHE}")
    for text in fehler:
        print(f"FAILED: {text}", file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
