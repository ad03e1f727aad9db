/*
 * Notes which control of the main window last had the focus and gives it back on two paths: a
 * watched window's hiding leads to Zurueckholen, a focus change around the menu bar or to nothing
 * leads to FokusPruefen. Both run from a zero timer, so they judge the state after the current
 * events, and both pick the receiver through Ziel.
 */
#include "ui/fenster/fokusrueckkehr.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

TFokusRueckkehr::TFokusRueckkehr(QWidget& fenster, QMenuBar& leiste, QWidget& ersatz)
    : QObject(&fenster), fenster_(fenster), leiste_(leiste), ersatz_(ersatz) {
    connect(qApp, &QApplication::focusChanged, this, &TFokusRueckkehr::FokusGewechselt);
}

void TFokusRueckkehr::Beobachten(QWidget& nebenfenster) { nebenfenster.installEventFilter(this); }

bool TFokusRueckkehr::eventFilter(QObject*, QEvent* ereignis) {
    // Once the hidden window has let go: the window system may still be handing the focus on.
    if (ereignis->type() == QEvent::Hide) QTimer::singleShot(0, this, &TFokusRueckkehr::Zurueckholen);
    return false;
}

QWidget* TFokusRueckkehr::Ziel() const {
    QWidget* ziel = letzter_;
    // letzter_ is a QPointer and reads as null once its control is deleted, so a stale control
    // falls back to ersatz_ like a disabled or hidden one.
    if (!ziel || !ziel->isEnabled() || !ziel->isVisible() || ziel->window() != &fenster_) ziel = &ersatz_;
    return ziel;
}

void TFokusRueckkehr::Zurueckholen() {
    if (QApplication::activePopupWidget() || !fenster_.isVisible()) return;
    // Another of the program's windows that is still shown keeps the keyboard it has.
    QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && aktiv != &fenster_ && aktiv->isVisible()) return;
    if (leiste_.activeAction()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&leiste_, &escape);
    }
    if (!fenster_.isActiveWindow()) fenster_.activateWindow();
    QWidget* fokus = fenster_.focusWidget();
    if (!fokus || fokus == &leiste_) Ziel()->setFocus(Qt::ActiveWindowFocusReason);
}

void TFokusRueckkehr::FokusGewechselt(QWidget* alt, QWidget* neu) {
    // The bar is never remembered, or Ziel could hand the focus straight back to it.
    if (neu && neu != &leiste_ && neu->window() == &fenster_) letzter_ = neu;
    if (alt == &leiste_ || neu == &leiste_ || !neu) QTimer::singleShot(0, this, &TFokusRueckkehr::FokusPruefen);
}

void TFokusRueckkehr::FokusPruefen() {
    // neu is also null when the focus leaves the program: the window is then inactive and must not
    // pull it back.
    if (!fenster_.isActiveWindow() || QApplication::activePopupWidget()) return;
    QWidget* fokus = QApplication::focusWidget();
    if (fokus && fokus != &leiste_) return;
    if (fokus == &leiste_ && leiste_.activeAction()) return;  // the bar in use, by F10 or Alt
    Ziel()->setFocus(Qt::OtherFocusReason);
}
