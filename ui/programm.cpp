#include "ui/programm.h"

#include <QApplication>

#include "ui/bilder.h"

void TProgramm::Starten() {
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
