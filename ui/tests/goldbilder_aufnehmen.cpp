// Records the golden pictures of the board: every state of goldbilder.h drawn
// by the paint box and the board view as the program had them, saved as PNG
// into the folder given. Run on the offscreen screens of bildschirme.json.
#include <QApplication>
#include <QScreen>
#include <cstdio>

#include "core/notation.h"
#include "ui/brettansicht.h"
#include "ui/tests/goldbilder.h"

// Takes the output folder as its only argument and returns 2 without it. Each pass of the loop
// builds a new panel, paint box, labels, view and state, so nothing carries over from one picture
// to the next. The view is tied to the state before that is filled in, and the state must be
// complete before the paint call. A missing screen, unreadable position or failed save ends the
// run through qFatal.
int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: goldbilder_aufnehmen FOLDER\n");
        return 2;
    }
    for (const TGoldzustand& g : Goldzustaende) {
        QScreen* bildschirm = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->devicePixelRatio() == g.Verhaeltnis) bildschirm = s;
        if (!bildschirm) qFatal("no screen of ratio %g", g.Verhaeltnis);
        QWidget panel;
        panel.setScreen(bildschirm);
        TZeichenflaeche flaeche(&panel, QStringLiteral("SpielFeldPaintBox"));
        TBrettansicht::TLabelreihe spalten{};
        TBrettansicht::TLabelreihe zeilen{};
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            // The panel owns the labels and deletes them when the pass ends.
            spalten[i] = new QLabel(&panel);
            zeilen[i] = new QLabel(&panel);
        }
        TSpielzustand zustand;
        TBrettansicht ansicht(flaeche, spalten, zeilen, zustand);
        ansicht.FeldGroesseSetzen(64);
        flaeche.resize(ansicht.BrettKante(), ansicht.BrettKante());
        zustand.SpielerWeiss = g.SpielerWeiss;
        zustand.SpielLaeuft = g.SpielLaeuft;
        // Without a position, as in the "leer_" entries, the state keeps its initial board and
        // FigurenZeigen is not set here.
        if (g.Stellung) {
            const TLeseergebnis gelesen = StellungLesen(g.Stellung);
            if (!gelesen.Gueltig) qFatal("%s: %s", g.Name, gelesen.Fehler.c_str());
            zustand.Stellung = gelesen.Wert.Stellung;
            zustand.FigurenZeigen = true;
        }
        if (g.Auswahl) {
            zustand.ErsterKlick = true;
            zustand.KlickZug.VonSpalte = static_cast<std::uint8_t>(g.Auswahl[0] - 'A' + 1);
            // The field's digit counts up from the bottom, the row down from the top: "C2" gives
            // column 3, row 5, and "B6" column 2, row 1.
            zustand.KlickZug.VonZeile = static_cast<std::uint8_t>(7 - (g.Auswahl[1] - '0'));
        }
        ansicht.SpielfeldFarbenWaehlen(g.FeldRotGruen ? SpielfeldRotGruen : SpielfeldSchwarzWeiss);
        ansicht.FigurenFarbenWaehlen(g.FigurRotGruen ? FigurenRotGruen : FigurenSchwarzWeiss);
        ansicht.SpielFeldPaintBoxPaint();
        const QString pfad = QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(argv[1]), QLatin1String(g.Name));
        if (!flaeche.Bild().save(pfad)) qFatal("cannot write %s", qPrintable(pfad));
    }
    return 0;
}
