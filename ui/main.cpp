#include <QApplication>

#include "ui/programm.h"

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    TProgramm programm;
    programm.Starten();
    return QApplication::exec();
}
