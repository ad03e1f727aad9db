// The about window: the program's name, a logo and a few credit lines. It
// hides itself ten seconds after its creation, once; "Info" shows it again.
#pragma once

#include <QLabel>
#include <QWidget>

#include "ui/zeitgeber.h"

class TInfoForm : public QWidget {
    Q_OBJECT

public:
    explicit TInfoForm(QWidget* eltern = nullptr);

    // Ten seconds after its creation the window hides itself, shown or not.
    void Ausblenden();

    QLabel* Logo;
    QLabel* NameZeile;
    QLabel* SpielZeile;
    QLabel* VersionZeile;
    QLabel* GegnerZeile;
    QLabel* WunschZeile;
    QLabel* TeamZeile;
    QLabel* MacherZeile;
    TZeitgeber* AusblendZeitgeber;
};
