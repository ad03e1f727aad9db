/*
 * Creates the application object before anything that needs it, then starts the program and hands
 * control to the event loop.
 */
#include <QApplication>

#include "ui/programm.h"
#include "ui/startmessung.h"

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    StartMessungEinrichten(anwendung);
    TProgramm programm;
    programm.Starten();
    return QApplication::exec();
}
