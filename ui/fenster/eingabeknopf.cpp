/*
 * Clicks a button on a plain Enter through an event filter installed on it, and passes other
 * events on to the button.
 */
#include "ui/fenster/eingabeknopf.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>

namespace {

class TEingabeDrueckt : public QObject {
public:
    // The button is the filter's parent and deletes it, so the filter needs no other owner.
    explicit TEingabeDrueckt(QAbstractButton& knopf) : QObject(&knopf), knopf_(knopf) {}

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress) return false;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const bool eingabe =
            taste->key() == Qt::Key_Return || (taste->key() == Qt::Key_Enter && !QAccessible::isActive());
        // The keypad's Enter carries KeypadModifier, hence the exception; Ctrl+Enter, for one,
        // passes on.
        if (!eingabe || taste->modifiers() & ~Qt::KeypadModifier) return false;
        // Held down, it presses once.
        if (!taste->isAutoRepeat() && knopf_.isEnabled()) knopf_.click();
        return true;
    }

private:
    QAbstractButton& knopf_;
};

}  // namespace

void EingabeDrueckt(QAbstractButton& knopf) { knopf.installEventFilter(new TEingabeDrueckt(knopf)); }
