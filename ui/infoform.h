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

    void EndeTimerTimer();

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    TZeitgeber* EndeTimer;
};
