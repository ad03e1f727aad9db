// The about window: the program's name, a logo and a few credit lines. It
// hides itself ten seconds after its creation, once; "Info" shows it again.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

class TInfoForm : public QWidget {
    Q_OBJECT

public:
    explicit TInfoForm(QWidget* eltern = nullptr);

    QLabel* Logo;
    QLabel* NameZeile;
    QLabel* SpielZeile;
    QLabel* VersionZeile;
    QLabel* GegnerZeile;
    QLabel* WunschZeile;
    QLabel* TeamZeile;
    QLabel* MacherZeile;
    // Ten seconds after the window's creation it hides itself, shown or not, once.
    QTimer* AusblendTakt;
};
