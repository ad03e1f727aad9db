// Keeps the keyboard where the player left it in the main window: when the
// rules or the about window hides, the main window takes the keyboard back
// (also without a window manager, which would otherwise hand it to nobody)
// and the control that had the focus gets it again; when the menu bar lets
// go of the focus and nothing else takes it, that control gets it too. The
// menu bar left in its keyboard mode with no menu open counts as no focus:
// one Enter there would choose "Ende".
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QMenuBar;

class TFokusRueckkehr : public QObject {
public:
    // ersatz: the control that gets the focus when none had it before (the board).
    TFokusRueckkehr(QWidget& fenster, QMenuBar& leiste, QWidget& ersatz);

    // The window's hiding hands the keyboard back.
    void Beobachten(QWidget& nebenfenster);
    // The main window active, and its focus on the control that had it.
    void Zurueckholen();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void FokusGewechselt(QWidget* alt, QWidget* neu);
    // The focus of an active main window that lies nowhere or on an idle menu bar goes to the last control.
    void FokusPruefen();
    QWidget* Ziel() const;

    QWidget& fenster_;
    QMenuBar& leiste_;
    QWidget& ersatz_;
    QPointer<QWidget> letzter_;
};
