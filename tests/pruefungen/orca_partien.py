#!/usr/bin/python3
"""Plays whole games with the keys alone, as a blind player would, and
measures what the ear gets: keys per own move, seconds of speech from the
Enter of a move to the start of the computer's answer, seconds of speech of
an overview of the whole board, and whether the focus comes back to the
board after the rules window, the about window and a menu.

Run by tests/pruefungen/atspi_pruefung.sh PROGRAM --partien (with --orca for Orca beside it),
which provides the X server and the buses. The player reads the board from
the cells' names on the AT-SPI bus, picks a legal move (a capture of a piece
on its own base line first, then any capture, else a seeded random move) and
walks the focus field there by the shortest keys. Speech is measured as
audio: each announcement is synthesised by espeak-ng at its default German
rate and the lengths are queued as a screen reader queues them, each one
starting when it arrives or when the one before has ended.
"""

import argparse
import io
import json
import os
import random
import re
import statistics
import subprocess
import sys
import time
import wave

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from atspi_pruefung import programm_starten, schlafen  # noqa: E402

import pyatspi  # noqa: E402

FORMEN = {"Kreis": "K", "Quadrat": "Q", "Dreieck": "D"}
GERADE = [(-1, 0), (1, 0), (0, -1), (0, 1)]
SCHRAEG = [(-1, -1), (-1, 1), (1, -1), (1, 1)]
RICHTUNGEN = {"K": GERADE + SCHRAEG, "Q": GERADE, "D": SCHRAEG}
STUFEN = {"anfaenger": "a", "fortgeschrittener": "f", "profi": "p"}
ZELLE = re.compile(r"^([A-F])([1-6]), (?:(weiß|schwarz)\w* (groß|klein)\w* (Kreis|Quadrat|Dreieck)|leer)")

tasten_gesamt = 0


def taste(*tasten, delay=60):
    global tasten_gesamt
    if not tasten:
        return
    tasten_gesamt += len(tasten)
    subprocess.run(["xdotool", "key", "--delay", str(delay), *tasten], check=True)


def dauer(text, cache={}):
    """Seconds of audio espeak-ng makes of the text in German at its default rate."""
    if text not in cache:
        wav = subprocess.run(["espeak-ng", "-v", "de", "--stdout", text], capture_output=True, check=True).stdout
        # Written as a stream, the header does not know the length: the bytes after it do.
        with wave.open(io.BytesIO(wav)) as w:
            bytes_je_sekunde = w.getframerate() * w.getsampwidth() * w.getnchannels()
        cache[text] = (len(wav) - 44) / bytes_je_sekunde
    return cache[text]


def brett_lesen(app):
    """{(column, rank): (side, size, form)} of the occupied fields, from the cells' names."""
    brett = pyatspi.findDescendant(app, lambda o: o is not None and o.name == "Spielfeld")
    felder = {}
    for i in range(brett.childCount):
        m = ZELLE.match(brett.getChildAtIndex(i).name or "")
        if m and m.group(3):
            felder[(ord(m.group(1)) - 64, int(m.group(2)))] = (m.group(3), m.group(4), FORMEN[m.group(5)])
    return felder


def zuege(felder, seite):
    """Legal moves of the side as (from, to, captured piece or None): lines end at the first piece."""
    ergebnis = []
    for (s, r), (besitzer, groesse, form) in felder.items():
        if besitzer != seite:
            continue
        for ds, dr in RICHTUNGEN[form]:
            x, y = s + ds, r + dr
            while 1 <= x <= 6 and 1 <= y <= 6:
                ziel = felder.get((x, y))
                if ziel and ziel[0] == seite:
                    break
                ergebnis.append(((s, r), (x, y), ziel))
                if ziel or groesse == "klein":
                    break
                x, y = x + ds, y + dr
    return ergebnis


def zug_waehlen(felder, seite, zufall):
    moegliche = zuege(felder, seite)
    eigene_grundlinie = 1 if seite == "weiß" else 6
    gegner_drauf = [f for f, v in felder.items() if v[0] != seite and f[1] == eigene_grundlinie]
    for ziel in gegner_drauf:
        schlaege = [z for z in moegliche if z[1] == ziel]
        if schlaege:
            return zufall.choice(schlaege)
    schlaege = [z for z in moegliche if z[2]]
    if schlaege and zufall.random() < 0.7:
        return zufall.choice(schlaege)
    return zufall.choice(moegliche) if moegliche else None


def feldname(feld):
    """"c2" for (3, 2)."""
    return chr(ord("a") + feld[0] - 1) + str(feld[1])


def bildschirm(feld, weiss):
    """Screen column and row (1..6 from the left and the top) of a field (column, rank)."""
    s, r = feld
    return (s, 7 - r) if weiss else (7 - s, r)


def weg(von, nach):
    """The fewest keys from one screen field to another: arrows, or Home/End/Page Up/Page Down and arrows."""
    def achse(a, b, kleiner, groesser, anfang, ende):
        wege = [[groesser] * (b - a) if b > a else [kleiner] * (a - b),
                [anfang] + [groesser] * (b - 1), [ende] + [kleiner] * (6 - b)]
        return min(wege, key=len)
    return (achse(von[0], nach[0], "Left", "Right", "Home", "End")
            + achse(von[1], nach[1], "Up", "Down", "Prior", "Next"))


class Partie:
    def __init__(self, mitschrift, app, weiss, zufall, fenster_alle, getippt=False, ueberblick_alle=1):
        self.m, self.app, self.weiss, self.zufall = mitschrift, app, weiss, zufall
        self.getippt, self.ueberblick_alle = getippt, ueberblick_alle
        self.seite = "weiß" if weiss else "schwarz"
        self.fokus = (1, 6)
        self.zuege = []  # per own move: keys, time of its first key and of the Enter that plays it
        self.rueckkehr = []
        self.fenster_alle = fenster_alle

    def warten_auf_zugrecht(self, ab, grenze=300):
        """Until the computer's move or the end is announced after index ab; False at the end of the game."""
        ende = time.monotonic() + grenze
        while time.monotonic() < ende:
            for text in self.m.ansagen()[ab:]:
                if re.match(r"^Du hast (gewonnen|verloren|aufgegeben)|Morvex kann nicht mehr ziehen", text):
                    return False
                if re.match(r"^Morvex( auf deiner Grundlinie)?( und)?( schlägt [^:]+)?: |^Morvex zieht mit", text):
                    schlafen(0.3)
                    return not any(re.match(r"^Du hast (gewonnen|verloren)", t) for t in self.m.ansagen()[ab:])
            schlafen(0.1)
        return False

    def fenster_pruefen(self):
        """The rules and the about window opened and closed by keys; the menus are the check's
        (atspi_pruefung.py). A focus not back on the board is counted and then found again by Tab, so
        that the game goes on."""
        for kombination in ("alt+r", "alt+i"):
            taste(kombination)
            schlafen(0.8)
            taste("Escape")
            schlafen(0.8)
            fokus = self.m.fokus()
            zurueck = bool(fokus and fokus["rolle"] == "table cell")
            self.rueckkehr.append((kombination, zurueck))
            for _ in range(0 if zurueck else 8):
                taste("Escape")
                schlafen(0.3)
                fokus = self.m.fokus()
                if fokus and fokus["rolle"] == "table cell":
                    break
                taste("Tab")
                schlafen(0.3)

    def spielen(self, hoechstens):
        if not self.weiss and not self.warten_auf_zugrecht(0):
            return
        for nummer in range(hoechstens):
            global tasten_gesamt
            vorher, anfang = tasten_gesamt, time.time()
            if nummer % self.ueberblick_alle == 0:
                taste("shift+f")  # where the computer's pieces stand, as a blind player checks
                schlafen(0.3)
            felder = brett_lesen(self.app)
            zug = zug_waehlen(felder, self.seite, self.zufall)
            if not zug:
                return
            if self.getippt:
                # G, the fields, Enter: the target alone when only one own piece can go there. The reader
                # says each field, and the player waits for it.
                zum_ziel = [z for z in zuege(felder, self.seite) if z[1] == zug[1]]
                text = (feldname(zug[1]) if len(zum_ziel) == 1 else feldname(zug[0]) + feldname(zug[1]))
                taste("g")
                schlafen(0.5)
                for zeichen in text:
                    taste(zeichen)
                    schlafen(0.3)
                schlafen(0.5)
                ab = len(self.m.ansagen())
            else:
                von, nach = bildschirm(zug[0], self.weiss), bildschirm(zug[1], self.weiss)
                # A player listens to the field reached and the piece picked up before going on, and hears the
                # target field before the Enter: the reader has said what came before it.
                taste(*weg(self.fokus, von))
                schlafen(1.0)
                taste("Return")
                schlafen(1.5)
                ab = len(self.m.ansagen())
                taste(*weg(von, nach))
                schlafen(1.5)
                self.fokus = nach
            beginn, wand = time.monotonic(), time.time()
            taste("Return", delay=0)
            self.zuege.append({"tasten": tasten_gesamt - vorher, "enter": beginn, "wand": wand, "ab": ab,
                               "anfang": anfang})
            if not self.warten_auf_zugrecht(ab):
                return
            schlafen(0.5)
            if self.fenster_alle and nummer % self.fenster_alle == 0:
                self.fenster_pruefen()


def antwort_nach_enter(ereignisse_ansagen, enter, ab):
    """Seconds of audio from the Enter to the start of the computer's move: the announcements after the
    Enter queued by their arrival, each as long as espeak-ng makes it."""
    frei = enter
    for zeit, text in ereignisse_ansagen[ab:]:
        beginn = max(zeit, frei)
        if ANTWORT.match(text):
            return beginn - enter
        frei = beginn + dauer(text)
    return None


ANTWORT = re.compile(r"^(notification )?Morvex( auf deiner Grundlinie)?( und)?( schlägt [^:]+)?: |"
                     r"^(notification )?Morvex zieht mit")


def orca_gesagt():
    """What Orca spoke, in its order, as (seconds since midnight when Orca sent it, text), from its debug log;
    empty without Orca."""
    pfad = os.environ.get("MORVEX_ORCA_LOG")
    if not pfad or not os.path.exists(pfad):
        return []
    with open(pfad, encoding="utf-8", errors="replace") as datei:
        treffer = re.findall(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?=\{|\s*$)", datei.read(),
                             re.MULTILINE)
    return [(int(h) * 3600 + int(m) * 60 + float(sek), text) for h, m, sek, text in treffer]


def tageszeit(zeitpunkt):
    lokal = time.localtime(zeitpunkt)
    return lokal.tm_hour * 3600 + lokal.tm_min * 60 + lokal.tm_sec + zeitpunkt % 1


def orca_bis_antwort(gesagt, enter):
    """Seconds from the Enter (seconds since midnight) to the start of the audio of the answer Orca spoke
    after it: each utterance starts when Orca sent it or when the one before has ended, none cut short.
    Also what was spoken before the answer."""
    frei, davor = enter, []
    for zeit, text in gesagt:
        if zeit < enter - 0.05 or not text.strip():
            continue
        beginn = max(zeit, frei)
        if ANTWORT.match(text):
            return beginn - enter, davor
        if text.startswith("return") and davor:
            return None, davor  # the next move's Enter: no answer came
        davor.append(text)
        frei = beginn + dauer(text)
    return None, davor


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("programm")
    parser.add_argument("--stufe", choices=STUFEN, default="fortgeschrittener")
    parser.add_argument("--schwarz", action="store_true", help="play the second side")
    parser.add_argument("--zuege", type=int, default=60, help="own moves at most")
    parser.add_argument("--saat", type=int, default=1)
    parser.add_argument("--fenster-alle", type=int, default=3, help="every so many moves try the windows")
    parser.add_argument("--getippt", action="store_true", help="type each move: G, its fields, Enter")
    parser.add_argument("--ueberblick-alle", type=int, default=1,
                        help="Shift+F before every so many own moves (default 1: before each)")
    parser.add_argument("--json", help="write the figures to this file")
    args = parser.parse_args()

    mitschrift, prozess, app = programm_starten(args.programm)
    try:
        if not app:
            return 1
        taste("Escape")  # the about window of the start
        schlafen(1.0)
        fenster = subprocess.run(["xdotool", "search", "--name", "^Morvex$"], capture_output=True, text=True)
        if fenster.stdout.split():
            subprocess.run(["xdotool", "windowfocus", "--sync", fenster.stdout.split()[0]], check=False)
        schlafen(0.5)
        taste("alt+s", STUFEN[args.stufe])
        schlafen(0.5)
        # Tab to the start button; each Tab counts towards the game's keys.
        ziel = "schwarz" if args.schwarz else "weiss"
        for _ in range(8):
            fokus = mitschrift.fokus()
            if fokus and fokus["rolle"] == "push button" and fokus["name"] == ziel:
                break
            taste("Tab")
            schlafen(0.3)
        taste("space")
        schlafen(1.0)
        # A program that leaves the focus on "Aufgeben" after the start needs Tab to the board.
        for _ in range(6):
            fokus = mitschrift.fokus()
            if fokus and fokus["rolle"] == "table cell":
                break
            taste("Tab")
            schlafen(0.3)
        # Both sides' pieces at the start, short and, pressed again, in full.
        ab = len(mitschrift.ansagen())
        for kombination in ("f", "shift+f", "shift+f"):
            taste(kombination)
            schlafen(1.0)
        start_ueberblick = mitschrift.ansagen()[ab:]
        global tasten_gesamt
        tasten_gesamt = 0
        partie = Partie(mitschrift, app, not args.schwarz, random.Random(args.saat), args.fenster_alle,
                        args.getippt, args.ueberblick_alle)
        partie.spielen(args.zuege)
        schlafen(2.0)
        # The whole board at a glance: both sides' pieces, and the six rows.
        ab = len(mitschrift.ansagen())
        taste("f", "shift+f")
        schlafen(1.0)
        ueberblick = mitschrift.ansagen()[ab:]
        ab = len(mitschrift.ansagen())
        taste("Home", "Prior")
        for zeile in range(6):
            taste("r")
            schlafen(0.5)
            if zeile < 5:
                taste("Down")
                schlafen(0.3)
        reihen = [t for t in mitschrift.ansagen()[ab:] if t.startswith("Reihe")]
    finally:
        prozess.terminate()
        prozess.wait(timeout=10)
    pyatspi.Registry.deregisterEventListener(mitschrift, "object", "focus", "window")

    ansagen = [(e["zeit"], e["name"]) for e in mitschrift.ereignisse
               if e["art"].startswith("object:state-changed:showing") and e["rolle"] == "notification"
               and e["detail1"] == 1]
    index = {}
    for zug in partie.zuege:
        index[zug["ab"]] = next((i for i, (zeit, _) in enumerate(ansagen) if zeit >= zug["enter"]), len(ansagen))
    sekunden = [s for z in partie.zuege if (s := antwort_nach_enter(ansagen, z["enter"], index[z["ab"]])) is not None]
    # With Orca: when it sent what it spoke, with the audio queued.
    gesagt = orca_gesagt()
    orca = [orca_bis_antwort(gesagt, tageszeit(z["wand"])) for z in partie.zuege] if gesagt else []
    orca_sekunden = [s for s, _ in orca if s is not None]
    ende = [t for _, t in ansagen if re.match(r"^(Du hast (gewonnen|verloren|aufgegeben)|Morvex kann nicht)", t)]
    # With Orca: all it spoke from the first key of each own move to the first key of the next, as audio.
    orca_je_zug = []
    for i, zug in enumerate(partie.zuege):
        von = tageszeit(zug["anfang"])
        bis = tageszeit(partie.zuege[i + 1]["anfang"]) if i + 1 < len(partie.zuege) else None
        if bis is None:
            continue
        orca_je_zug.append(sum(dauer(text) for zeit, text in gesagt if von <= zeit < bis and text.strip()))
    ergebnis = {
        "stufe": args.stufe, "seite": "schwarz" if args.schwarz else "weiss",
        "eigene_zuege": len(partie.zuege),
        "tasten_je_zug": statistics.mean(z["tasten"] for z in partie.zuege) if partie.zuege else None,
        "enter_bis_antwort_s": sekunden,
        "median_s": statistics.median(sekunden) if sekunden else None,
        "max_s": max(sekunden) if sekunden else None,
        "orca_enter_bis_antwort_s": orca_sekunden,
        "orca_median_s": statistics.median(orca_sekunden) if orca_sekunden else None,
        "orca_max_s": max(orca_sekunden) if orca_sekunden else None,
        "orca_beispiel_vor_antwort": orca[1][1] if len(orca) > 1 else None,
        "orca_audio_je_zug_s": statistics.mean(orca_je_zug) if orca_je_zug else None,
        "orca_audio_je_zug_median_s": statistics.median(orca_je_zug) if orca_je_zug else None,
        "start_ueberblick": [(t, round(dauer(t), 2)) for t in start_ueberblick],
        "ueberblick": ueberblick, "ueberblick_s": sum(dauer(t) for t in ueberblick),
        "reihen_s": sum(dauer(t) for t in reihen), "reihen": len(reihen),
        "fokus_zurueck": sum(1 for _, ja in partie.rueckkehr if ja), "fokus_versuche": len(partie.rueckkehr),
        "fokus_verloren": [k for k, ja in partie.rueckkehr if not ja],
        "ende": ende[-1] if ende else None,
    }
    print(json.dumps(ergebnis, ensure_ascii=False, indent=1))
    if args.json:
        with open(args.json, "w", encoding="utf-8") as datei:
            json.dump({"ergebnis": ergebnis, "ansagen": ansagen}, datei, ensure_ascii=False, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
