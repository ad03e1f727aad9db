#include <QApplication>
#include <cstdio>
#include <string_view>

#include "ui/fenster/geometriezeile.h"
#include "ui/start/programm.h"
#include "ui/start/startmessung.h"

int main(int argc, char* argv[]) {
    // For scripts that click on the board or read it: told before Qt starts, so without a display.
    if (argc == 2 && std::string_view(argv[1]) == "--brettgeometrie") {
        std::puts(GeometrieZeile().c_str());
        return 0;
    }
    QApplication anwendung(argc, argv);
    StartMessungEinrichten(anwendung);
    TProgramm programm;
    programm.Starten();
    return QApplication::exec();
}
