#include "ui/brett/brett.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/brett/figurmaler.h"
#include "ui/partie/partie.h"
#include "ui/worte/tasten.h"

namespace {

// The focus frame: two bright rings between the field's own black outline and
// a black one, so it stands out on both field colours of every scheme. It
// keeps to the three pixels inside the outline, clear of every piece's box.
constexpr QRgb RahmenFarbe = qRgb(255, 0, 255);

void RingMalen(QPainter& maler, QRect aussen, int breite, QColor farbe) {
    const QRegion ring = QRegion(aussen).subtracted(QRegion(aussen.adjusted(breite, breite, -breite, -breite)));
    for (const QRect& teil : ring) maler.fillRect(teil, farbe);
}

}  // namespace

TBrett::TBrett(QWidget* eltern, const TPartie& partie) : TBrett(eltern, partie.Zustand(), partie.Farbschema()) {}

TBrett::TBrett(QWidget* eltern, const TSpielzustand& zustand, const TFarbschema& farbschema)
    : QWidget(eltern), zustand_(zustand), farbschema_(farbschema) {
    setFocusPolicy(Qt::StrongFocus);
    // Which input came last decides whether focus arriving from elsewhere shows the frame, and any click hides it.
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

TBrett::~TBrett() = default;

void TBrett::FeldGroesseSetzen(int feldGroesse) {
    feldGroesse_ = feldGroesse;
    resize(Geometrie().BrettKante(), Geometrie().BrettKante());
    update();
}

void TBrett::FelderAktualisieren(std::initializer_list<TFeldNr> felder) {
    const TBrettGeometrie geometrie = Geometrie();
    for (TFeldNr feld : felder) update(geometrie.Feldflaeche(feld));
}

void TBrett::AllesAktualisieren() { update(); }

void TBrett::SpielFolgen(const TPartie& partie) {
    const TSpielSignale& signale = partie.Signale();
    connect(&partie, &TPartie::FarbschemaGeaendert, this, &TBrett::FarbenAktualisieren);
    connect(&signale, &TSpielSignale::SpielBegonnen, this, &TBrett::AllesAktualisieren);
    connect(&signale, &TSpielSignale::StellungGeaendert, this, &TBrett::AllesAktualisieren);
    connect(&signale, &TSpielSignale::ZugGespielt, this, [this](const TGespielterZug& zug) {
        FelderAktualisieren({zug.Zug.Von, zug.Zug.Nach});
    });
    connect(&signale, &TSpielSignale::AuswahlGeaendert, this, [this](TFeldNr feld) { FelderAktualisieren({feld}); });
    connect(&signale, &TSpielSignale::ZugrechtGeaendert, this, [this](TZugrecht zugrecht) {
        setCursor(zugrecht == TZugrecht::Mensch ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
}

TFeldFarben TBrett::Feldfarben() const {
    return farbschema_.Felder == TFarbwahl::RotGruen ? SpielfeldRotGruen : SpielfeldSchwarzWeiss;
}

TFigurFarben TBrett::Figurfarben() const {
    return farbschema_.Figuren == TFarbwahl::RotGruen ? FigurenRotGruen : FigurenSchwarzWeiss;
}

void TBrett::FarbenAktualisieren() {
    update();
    emit FarbenGeaendert();
}

TFeldNr TBrett::Fokusfeld() const {
    return Geometrie().AmSelbenPlatz(fokus_, TBrettGeometrie(feldGroesse_, fokusGedreht_));
}

void TBrett::FokusfeldSetzen(TFeldNr feld) {
    const TBrettGeometrie geometrie = Geometrie();
    const TFeldNr vorher = Fokusfeld();
    fokus_ = feld;
    fokusGedreht_ = geometrie.Gedreht();
    if (feld == vorher) return;
    update(geometrie.Feldflaeche(vorher));
    update(geometrie.Feldflaeche(feld));
    if (hasFocus()) emit FokusGewandert();
}

void TBrett::TastenAktivSetzen(bool aktiv) {
    if (aktiv == tasten_) return;
    tasten_ = aktiv;
    update(Geometrie().Feldflaeche(Fokusfeld()));
}

void TBrett::Malen(QPainter& maler, bool rahmen, const QRect& bereich) const {
    const int f = FeldGroesse();
    const TBrettGeometrie geometrie = Geometrie();
    const TFeldFarben feldfarben = Feldfarben();
    const TFigurFarben figurfarben = Figurfarben();
    maler.setRenderHint(QPainter::Antialiasing, false);
    // Black under the fields: the lines k * F that they leave uncovered and
    // the fields' outlines make the grid three pixels wide.
    maler.fillRect(QRect(0, 0, Brettgroesse * f + 1, Brettgroesse * f + 1), Qt::black);
    for (int zeile = 1; zeile <= Brettgroesse; ++zeile)
        for (int spalte = 1; spalte <= Brettgroesse; ++spalte) {
            const TFeldNr feld(zeile, spalte);
            if (!geometrie.Feldflaeche(feld).intersects(bereich)) continue;
            // The parity belongs to the cell, so it is the same in both orientations.
            const TFarbe farbe = (zeile + spalte) % 2 == 1 ? feldfarben.Hell : feldfarben.Dunkel;
            maler.fillRect(geometrie.Feldflaeche(feld).adjusted(1, 1, -1, -1), QFarbe(farbe));
            const TFigur& figur = zustand_.Stellung[TFeldNr(zeile, spalte)];
            if (!zustand_.SpielGestartet || figur.Besitzer == Leer) continue;
            const bool weiss = figur.Besitzer == Weiss;
            const QPoint m = geometrie.Mitte(feld);
            BrettfigurMalen(maler, figur.Form, Figurbox(m.x(), m.y(), Durchmesser(f, figur.Groesse)),
                            QFarbe(weiss ? figurfarben.Weiss : figurfarben.Schwarz),
                            QFarbe(weiss ? figurfarben.Schwarz : figurfarben.Weiss));
        }
    if (zustand_.Auswahl) {
        // Every device pixel of the field, smooth edges included, as each colour component v becomes 255 - v.
        const qreal v = maler.device()->devicePixelRatio();
        const QRect r = geometrie.Feldflaeche(*zustand_.Auswahl);
        const QRect geraet(QPoint(qRound(r.left() * v), qRound(r.top() * v)),
                           QPoint(qRound((r.right() + 1) * v) - 1, qRound((r.bottom() + 1) * v) - 1));
        maler.save();
        maler.setWorldTransform(QTransform::fromScale(1 / v, 1 / v));
        maler.setCompositionMode(QPainter::RasterOp_NotDestination);
        maler.fillRect(geraet, Qt::black);
        maler.restore();
    }
    if (rahmen) {
        const QRect innen = geometrie.Feldflaeche(Fokusfeld()).adjusted(1, 1, -1, -1);
        RingMalen(maler, innen, 2, QColor(RahmenFarbe));
        RingMalen(maler, innen.adjusted(2, 2, -2, -2), 1, Qt::black);
    }
}

QImage TBrett::Bild(bool rahmen) const {
    const qreal v = devicePixelRatioF();
    QImage bild(size() * v, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(v);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    Malen(maler, rahmen, rect());
    maler.end();
    return bild.convertToFormat(QImage::Format_ARGB32);
}

void TBrett::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(this);
    Malen(maler, RahmenSichtbar(), ereignis->rect());
}

// Every mouse button counts. The focus field goes with the click, so the keys go on from the clicked field.
void TBrett::mousePressEvent(QMouseEvent* ereignis) {
    const TFeldNr feld = Geometrie().FeldBei(ereignis->position());
    TastenAktivSetzen(false);
    FokusfeldSetzen(feld);
    emit FeldGewaehlt(feld);
}

// The board's keys of the key table (ui/worte/tasten.h): the arrows move the focus field on the screen, Home and
// End to the ends of its screen row, Page Up and Page Down to the ends of its screen column, whichever way the
// board is turned.
void TBrett::keyPressEvent(QKeyEvent* ereignis) {
    const TTaste* taste = Brettaste(static_cast<Qt::Key>(ereignis->key()));
    if (!taste) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    const TBrettGeometrie geometrie = Geometrie();
    const TFeldNr fokus = Fokusfeld();
    TFeldNr ziel = fokus;
    switch (taste->Aktion) {
        case TTastenaktion::FokusLinks: ziel = geometrie.Nachbar(fokus, -1, 0); break;
        case TTastenaktion::FokusRechts: ziel = geometrie.Nachbar(fokus, 1, 0); break;
        case TTastenaktion::FokusHoch: ziel = geometrie.Nachbar(fokus, 0, -1); break;
        case TTastenaktion::FokusRunter: ziel = geometrie.Nachbar(fokus, 0, 1); break;
        case TTastenaktion::ZeilenAnfang: ziel = geometrie.Nachbar(fokus, -Brettgroesse, 0); break;
        case TTastenaktion::ZeilenEnde: ziel = geometrie.Nachbar(fokus, Brettgroesse, 0); break;
        case TTastenaktion::SpaltenAnfang: ziel = geometrie.Nachbar(fokus, 0, -Brettgroesse); break;
        case TTastenaktion::SpaltenEnde: ziel = geometrie.Nachbar(fokus, 0, Brettgroesse); break;
        case TTastenaktion::FeldWaehlenOhneLeser:
            // The keypad's Enter is a screen reader's own key ("where am I"); pressed twice quickly it can slip
            // through to the program, and must not pick up or play a piece then.
            if (QAccessible::isActive()) {
                ereignis->ignore();
                return;
            }
            [[fallthrough]];
        case TTastenaktion::FeldWaehlen:
            TastenAktivSetzen(true);
            emit FeldGewaehlt(fokus);
            return;
        case TTastenaktion::AuswahlAufheben:
            TastenAktivSetzen(true);
            emit AuswahlAufheben();
            return;
        default: QWidget::keyPressEvent(ereignis); return;
    }
    TastenAktivSetzen(true);
    FokusfeldSetzen(ziel);
    if (ziel == fokus) emit FokusAmRand();
}

void TBrett::focusInEvent(QFocusEvent* ereignis) {
    // Also when a disabled start button hands its focus on: only keys show the frame.
    tasten_ = letzteEingabeTaste_ && ereignis->reason() != Qt::MouseFocusReason;
    update();
    // Qt tells screen readers of the focus on the whole board after this handler; the focus field is told
    // after that, so a reader ends on the field.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus()) return;
            emit FokusGewandert();
            emit FokusErhalten();
        },
        Qt::QueuedConnection);
}

void TBrett::focusOutEvent(QFocusEvent*) { update(); }

bool TBrett::eventFilter(QObject*, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) letzteEingabeTaste_ = true;
    if (ereignis->type() == QEvent::MouseButtonPress) {
        letzteEingabeTaste_ = false;
        TastenAktivSetzen(false);
    }
    return false;
}
