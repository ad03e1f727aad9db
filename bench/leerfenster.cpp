// The yardstick of tools/startzeit.sh: the smallest Qt Widgets program that
// shows a window of the board's size, started and measured as morvex is.
#include <QApplication>
#include <QWidget>

#include "ui/start/startmessung.h"

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    StartMessungEinrichten(anwendung);
    QWidget fenster;
    fenster.setObjectName(QStringLiteral("Leerfenster"));
    fenster.resize(385, 385);
    fenster.show();
    return QApplication::exec();
}
