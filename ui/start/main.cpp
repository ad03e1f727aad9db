/*
 * Answers on the console and leaves, or starts Qt and runs the window until the event loop ends.
 * The exit code is 0 after an answer, 2 after a wrong call, 1 without a display, and otherwise the
 * event loop's.
 */
#include <QApplication>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ui/fenster/geometriezeile.h"
#include "ui/start/kommandozeile.h"
#include "ui/start/konsole.h"
#include "ui/start/programm.h"
#include "ui/start/startmessung.h"

namespace {

// getenv gives null for an unset variable, and a std::string must not be built from null.
std::string Umgebung(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? wert : "";
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read before Qt starts: the answers need no display, and without one Qt would abort.
    const TStartauftrag auftrag = KommandozeileLesen(std::vector<std::string_view>(argv, argv + argc));
    switch (auftrag.Art) {
        case TStartauftrag::Hilfe: KonsoleSchreiben(TKanal::Ausgabe, Hilfetext()); return 0;
        case TStartauftrag::Version: KonsoleSchreiben(TKanal::Ausgabe, Versionstext()); return 0;
        // For scripts that click on the board or read it.
        case TStartauftrag::Brettgeometrie: KonsoleSchreiben(TKanal::Ausgabe, GeometrieZeile() + "\n"); return 0;
        case TStartauftrag::Fehler: KonsoleSchreiben(TKanal::Fehler, auftrag.Meldung); return 2;
        case TStartauftrag::Fenster: break;
    }
    if (const auto fehlt = FehlendeAnzeige(auftrag, Umgebung)) {
        KonsoleSchreiben(TKanal::Fehler, *fehlt);
        return 1;
    }
    QApplication anwendung(argc, argv);
    // Set up before Starten, so that the filter is in place before the first widget paints.
    StartMessungEinrichten(anwendung);
    // Declared after the application object and so destroyed before it: widgets must not outlive
    // it.
    TProgramm programm;
    programm.Starten();
    return QApplication::exec();
}
