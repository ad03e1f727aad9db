#include "ui/programm.h"

#include <QApplication>

#include "ui/bilder.h"

void TProgramm::Starten() {
    // The name gives the X11 window class and the desktop file name the Wayland
    // app id: both must match the installed menu entry for the task bar to show its icon.
    QApplication::setApplicationName(QStringLiteral("morvex"));
    QApplication::setOrganizationName(QStringLiteral("Morvex"));
    QApplication::setApplicationVersion(QStringLiteral(MORVEX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.morvex.Morvex"));
    QApplication::setWindowIcon(AnwendungsIcon());

    // The main window is created and shown first; its creation sets up the game and draws the board.
    BrunicForm = std::make_unique<TBrunicForm>();
    BrunicForm->show();
    RegelForm = std::make_unique<TRegelForm>();
    // The about window's timer starts counting here.
    InfoForm = std::make_unique<TInfoForm>();
    BrunicForm->FensterZuordnen(*RegelForm, *InfoForm);

    InfoForm->show();
    InfoForm->raise();
    InfoForm->activateWindow();
}
