// The rules window: the game's rules, notes on the program and how to play,
// on three tabs of read-only text. It is only shown and hidden, so it keeps
// its tab for the whole run.
#pragma once

#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include "ui/fenster/reiterfeld.h"

class TRegelForm : public QWidget {
    Q_OBJECT

public:
    explicit TRegelForm(QWidget* eltern = nullptr);

    // Shows the text of the chosen tab and hides the others.
    void GewaehltenTextZeigen();
    // Chooses the tab "Steuerung".
    void SteuerungZeigen();

    TReiterfeld* RegelTabControl;
    QTextEdit* RegelRichEdit;
    QTextEdit* HinweiseRichEdit;
    QTextEdit* SteuerungRichEdit;
    QPushButton* SchliessenButton;
};
