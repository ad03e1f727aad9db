/*
 * Lets the board be played with the keys by keeping a focus field in screen coordinates and
 * filtering the paint box's events. Arrow and jump keys change x_ and y_ through Bewegen, while
 * the choosing keys hand the field, translated by the board's geometry, to waehlen_. Mouse clicks
 * move the same field. The frame layer keeps no copy of this state but asks for it at each paint,
 * so a change only needs update().
 */
#include "ui/brettfokus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/brettansicht.h"
#include "ui/zeichenflaeche.h"

namespace {

// The see-through layer over the board: it paints after the board and lets every mouse event through.
class TRahmenschicht : public QWidget {
public:
    TRahmenschicht(QWidget* eltern, const TBrettFokus& fokus) : QWidget(eltern), fokus_(fokus) {
        setObjectName(QStringLiteral("FokusRahmen"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!fokus_.RahmenSichtbar()) return;
        // With fields of 64 pixels, focus column 3 puts the frame's left edge at 2 * 64 + 3 = 131
        // and makes it 59 pixels wide.
        const int f = fokus_.Brett().FeldGroesse();
        // Inside the field rectangle, two pixels off its outline.
        const QRect feld((fokus_.X() - 1) * f + 3, (fokus_.Y() - 1) * f + 3, f - 5, f - 5);
        QPainter maler(this);
        maler.setPen(Qt::NoPen);
        const QColor farben[] = {Qt::black, QColor(RgbAusFarbe(TBrettFokus::RahmenFarbe)),
                                 QColor(RgbAusFarbe(TBrettFokus::RahmenFarbe)), Qt::black};
        // Four rings of one pixel each, from the outside in: the clip is the current rectangle
        // less itself shrunk by one pixel. The two middle rings join into one bright line.
        QRect ring = feld;
        for (const QColor& farbe : farben) {
            maler.setBrush(farbe);
            QRegion flaeche(ring);
            ring.adjust(1, 1, -1, -1);
            maler.setClipRegion(flaeche.subtracted(QRegion(ring)));
            maler.drawRect(rect());
        }
    }

private:
    const TBrettFokus& fokus_;
};

}  // namespace

// The paint box is the parent of this object and of the layer, so it owns both; BrettZugangFabrik
// relies on finding the focus as its direct child.
TBrettFokus::TBrettFokus(TZeichenflaeche& paintBox, const TBrettansicht& brett, const TSpielzustand& zustand,
                         std::function<void(TBrettfeld)> waehlen, std::function<void()> abbrechen)
    : QObject(&paintBox),
      paintBox_(paintBox),
      brett_(brett),
      zustand_(zustand),
      waehlen_(std::move(waehlen)),
      abbrechen_(std::move(abbrechen)),
      schicht_(new TRahmenschicht(&paintBox, *this)) {
    setObjectName(QStringLiteral("BrettFokus"));
    paintBox_.setFocusPolicy(Qt::StrongFocus);
    paintBox_.installEventFilter(this);
    // Which input came last decides whether focus arriving from elsewhere shows the frame.
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    schicht_->setGeometry(paintBox_.rect());
}

// The focus keeps its place on the screen when the board turns, so the same x_ and y_ then name
// another field.
TBrettfeld TBrettFokus::Feld() const { return brett_.Geometrie().FeldAmBildschirm(QPoint(x_, y_)); }

bool TBrettFokus::RahmenSichtbar() const { return tastatur_ && paintBox_.hasFocus(); }

// The filter sits on the application and on the paint box, so an event for the paint box can come
// by twice. Returning true for a handled key ends its delivery at the first pass, and one press
// moves the focus by one field only.
bool TBrettFokus::eventFilter(QObject* ziel, QEvent* ereignis) {
    // Noted before the check for the paint box, so that input to other widgets counts too.
    if (ereignis->type() == QEvent::KeyPress) letzteEingabeTaste_ = true;
    if (ereignis->type() == QEvent::MouseButtonPress) letzteEingabeTaste_ = false;
    if (ziel != &paintBox_) return false;
    switch (ereignis->type()) {
        case QEvent::Resize: schicht_->setGeometry(paintBox_.rect()); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // The mouse takes the focus field with it, so the keys go on from the clicked field.
            const QPoint p = static_cast<QMouseEvent*>(ereignis)->position().toPoint();
            const TBrettGeometrie geometrie = brett_.Geometrie();
            tastatur_ = false;
            if (geometrie.FeldGroesse() <= 0) break;
            const QPoint feld = geometrie.Bildschirmfeld(geometrie.FeldBei(QPointF(p)));
            Bewegen(feld.x(), feld.y());
            break;
        }
        case QEvent::FocusIn: {
            // Also when a disabled start button hands its focus on: only keys show the frame.
            tastatur_ = letzteEingabeTaste_ && static_cast<QFocusEvent*>(ereignis)->reason() != Qt::MouseFocusReason;
            schicht_->update();
            FokusMelden();
            break;
        }
        case QEvent::FocusOut: schicht_->update(); break;
        case QEvent::KeyPress: return TasteGedrueckt(static_cast<QKeyEvent*>(ereignis)->key());
        default: break;
    }
    return false;
}

bool TBrettFokus::TasteGedrueckt(int taste) {
    int x = x_;
    int y = y_;
    switch (taste) {
        case Qt::Key_Left: --x; break;
        case Qt::Key_Right: ++x; break;
        case Qt::Key_Up: --y; break;
        case Qt::Key_Down: ++y; break;
        case Qt::Key_Home: x = 1; break;
        case Qt::Key_End: x = 6; break;
        case Qt::Key_PageUp: y = 1; break;
        case Qt::Key_PageDown: y = 6; break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: {
            tastatur_ = true;
            schicht_->update();
            waehlen_(Feld());
            return true;
        }
        case Qt::Key_Escape:
            tastatur_ = true;
            schicht_->update();
            abbrechen_();
            return true;
        default: return false;
    }
    tastatur_ = true;
    // Moves stop at the edge: Left in column 1 gives 0, which is clamped back to 1.
    Bewegen(std::clamp(x, 1, 6), std::clamp(y, 1, 6));
    return true;
}

void TBrettFokus::Bewegen(int x, int y) {
    const bool neu = x != x_ || y != y_;
    x_ = x;
    y_ = y;
    schicht_->update();
    if (neu && paintBox_.hasFocus()) FokusMelden();
}

// Screen readers follow the focused cell of the board's table.
void TBrettFokus::FokusMelden() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent ereignis(&paintBox_, QAccessible::Focus);
    // The same index as the cells in TBrettZugang: the starting field, x 1 and y 6, is 5 * 6 + 0 =
    // 30.
    ereignis.setChild((y_ - 1) * 6 + (x_ - 1));
    QAccessible::updateAccessibility(&ereignis);
}
