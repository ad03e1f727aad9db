#include "ui/fenster/menuetasten.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "ui/worte/tasten.h"

TMenueTasten::TMenueTasten(QWidget& fenster, QMenuBar& leiste)
    : QObject(&fenster), fenster_(fenster), leiste_(leiste) {}

void TMenueTasten::TabelleZuordnen() {
    for (const TTaste& taste : Tasten) {
        if (taste.Ort != TTastenort::Menue) continue;
        const QString name = QLatin1String(taste.Name);
        QAction* eintrag = fenster_.findChild<QAction*>(name);
        if (!eintrag)
            if (auto* menue = fenster_.findChild<QMenu*>(name)) eintrag = menue->menuAction();
        Q_ASSERT_X(eintrag, "TMenueTasten::TabelleZuordnen", taste.Name);
        if (eintrag) Zuordnen(eintrag, QChar(taste.Taste.key()));
    }
}

void TMenueTasten::Zuordnen(QAction* eintrag, QChar buchstabe) {
    buchstabe = buchstabe.toUpper();
    if (eintrag->associatedObjects().contains(&leiste_)) {
        auto* taste =
            new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(buchstabe.unicode()))), &fenster_);
        // While a menu is open, Alt and a letter may still reach the window's shortcuts: the open menu's
        // letter comes first.
        connect(taste, &QShortcut::activated, this, [this, eintrag, buchstabe] {
            auto* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!offen || !MenuepunktWaehlen(offen, buchstabe)) LeisteneintragWaehlen(eintrag);
        });
        return;
    }
    for (QObject* objekt : eintrag->associatedObjects()) {
        auto* menue = qobject_cast<QMenu*>(objekt);
        if (!menue) continue;
        if (!buchstaben_.contains(menue)) menue->installEventFilter(this);
        buchstaben_[menue].insert(buchstabe, eintrag);
    }
}

// Qt enters the bar's keyboard mode when Alt is pressed and released with no key between: the bar's
// filters see both on their way up from the focus widget. The same two events from here put the bar in the
// same state, so arrows, Return and Escape work there as after Alt. (A key event of Alt reports the Alt
// modifier flipped, as the keyboard's state before and after the key.)
void TMenueTasten::LeisteOeffnen() {
    QWidget* ziel = fenster_.focusWidget() ? fenster_.focusWidget() : &fenster_;
    QKeyEvent druecken(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    druecken.ignore();
    QCoreApplication::sendEvent(ziel, &druecken);
    QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    loslassen.ignore();
    QCoreApplication::sendEvent(ziel, &loslassen);
}

// A menu opens with its first item that can be chosen highlighted, by the key Down as after Alt and the
// arrows (choosing it outright would open a submenu at once); a command runs.
void TMenueTasten::LeisteneintragWaehlen(QAction* eintrag) {
    QMenu* menue = eintrag->menu();
    if (!menue) {
        // The bar took the Alt of Alt and the letter as pressed alone if its release came to it: it would
        // keep the focus, in the window a command such as "Regeln" leaves behind, with "Ende" one Enter away.
        // This filter, installed after the bar's own, sees the release first.
        if (!altFilter_) {
            altFilter_ = true;
            qApp->installEventFilter(this);
        }
        eintrag->trigger();
        return;
    }
    if (!leiste_.activeAction()) LeisteOeffnen();
    leiste_.setActiveAction(eintrag);
    if (!menue->isVisible()) return;
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menue, &runter);
}

// A letter highlights its item and then does what Return does there: opens the submenu or chooses the item.
bool TMenueTasten::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (altFilter_ && (ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::KeyRelease)) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const bool alt = taste->key() == Qt::Key_Alt || taste->key() == Qt::Key_Meta;
        if (alt && ereignis->type() == QEvent::KeyRelease) {
            altFilter_ = false;
            qApp->removeEventFilter(this);
            return true;
        }
        // Another key ends the wait, and the bar forgets the Alt too.
        if (!alt && ereignis->type() == QEvent::KeyPress) {
            altFilter_ = false;
            qApp->removeEventFilter(this);
        }
        // An open menu's own filter call comes next, for its letters.
        return false;
    }
    auto* menue = qobject_cast<QMenu*>(ziel);
    if (ereignis->type() != QEvent::KeyPress || !buchstaben_.contains(menue)) return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if ((taste->modifiers() & ~Qt::AltModifier) != Qt::NoModifier || taste->text().size() != 1) return false;
    return MenuepunktWaehlen(menue, taste->text().at(0).toUpper());
}

bool TMenueTasten::MenuepunktWaehlen(QMenu* menue, QChar buchstabe) {
    QAction* eintrag = buchstaben_.value(menue).value(buchstabe);
    if (!eintrag) return false;
    if (eintrag->isEnabled()) {
        menue->setActiveAction(eintrag);
        QKeyEvent waehlen(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menue, &waehlen);
    }
    return true;
}
