#include "ui/zugang/lesertasten.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool IstLesertaste(int taste) { return taste == Qt::Key_Insert || taste == Qt::Key_CapsLock; }

}  // namespace

// At a widget: its key presses and releases of a key that belongs to the reader are dropped.
class TLesertastenSperre : public QObject {
public:
    TLesertastenSperre(TLesertasten& wache) : QObject(&wache), wache_(wache) {}

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress && ereignis->type() != QEvent::KeyRelease) return false;
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        return !IstLesertaste(taste) && wache_.Gesperrt(taste);
    }

private:
    TLesertasten& wache_;
};

TLesertasten::TLesertasten(QObject* eltern) : QObject(eltern), sperre_(new TLesertastenSperre(*this)) {
    QCoreApplication::instance()->installEventFilter(this);
}

TLesertasten::~TLesertasten() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void TLesertasten::Schuetzen(QWidget& fenster) {
    fenster.installEventFilter(sperre_);
    for (QWidget* teil : fenster.findChildren<QWidget*>()) teil->installEventFilter(sperre_);
}

bool TLesertasten::eventFilter(QObject*, QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::ShortcutOverride: {
            // Every key press comes here first, before any widget and before the AT-SPI bridge sees it; a key
            // the bridge hands back comes again, with no time stamp of its own.
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            const bool neu = taste->timestamp() != 0;
            if (IstLesertaste(taste->key())) {
                gehalten_.insert(taste->key());
                // The modifier's release must be seen here before the bridge hands it to the reader, which keeps
                // it: the bridge puts itself first whenever a reader starts listening, so this filter goes first
                // again. (Qt walks the filters by index, and this moves only the ones before it.)
                if (neu) QCoreApplication::instance()->installEventFilter(this);
                return false;
            }
            if (Gehalten())
                gesperrt_.insert(taste->key());
            else if (neu)
                gesperrt_.remove(taste->key());
            if (!gesperrt_.contains(taste->key())) return false;
            // Wanted by the focus widget as a key press: no shortcut matches it, and the press goes on to the
            // reader, or comes back to the widget that refuses it.
            ereignis->accept();
            return true;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (!IstLesertaste(taste->key()) || taste->isAutoRepeat()) return false;
            if (ereignis->type() == QEvent::KeyPress)
                gehalten_.insert(taste->key());
            else
                gehalten_.remove(taste->key());
            return false;
        }
        // Released in another program, the modifier's release never comes here.
        case QEvent::ApplicationDeactivate: gehalten_.clear(); return false;
        default: return false;
    }
}
