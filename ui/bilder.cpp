/*
 * Draws the logo and the application icon with QPainter as small pieces of a board. Each picture
 * starts as a transparent pixmap; the board helper paints the fields, then hands each piece and
 * its field's rectangle to the piece helper. Both helpers leave the painter's pen and brush
 * changed. QPixmap needs a QGuiApplication to exist first.
 */
#include "ui/bilder.h"

#include <QPainter>
#include <QPainterPath>

#include "core/typen.h"
#include "ui/farben.h"

namespace {

// Spalte and Zeile count from 0 at the top left; FigurMalen ignores them, so the logo's loose
// pieces pass 0.
struct TBildfigur {
    int Spalte;
    int Zeile;
    TFigurenform Form;
    double Anteil;  // of the field's edge, as the board draws large and small pieces
    bool Weiss;
};

void FigurMalen(QPainter& maler, QRectF feld, const TBildfigur& figur) {
    // Sized by the width alone: in the logo's 62 x 50 strip, 0.6 gives 37.2, which still fits the
    // height.
    const double kante = feld.width() * figur.Anteil;
    const QRectF box(feld.center().x() - kante / 2, feld.center().y() - kante / 2, kante, kante);
    // The outline takes the opposite colour; a piece of 13.6 pixels in the icon (0.85 of 16) gets
    // the thin pen.
    maler.setPen(QPen(QFarbe(figur.Weiss ? clBlack : clWhite), kante > 20 ? 2.0 : 1.0));
    maler.setBrush(QFarbe(figur.Weiss ? clWhite : clBlack));
    switch (figur.Form) {
        case Kreis: maler.drawEllipse(box); break;
        case Quadrat: maler.drawRect(box); break;
        case Dreieck:
            maler.drawPolygon(QPolygonF()
                              << box.bottomLeft() << box.bottomRight() << QPointF(box.center().x(), box.top()));
            break;
    }
}

// A corner of a board: spalten x zeilen fields of the given edge, pieces on some.
void BrettstueckMalen(QPainter& maler, QPointF ecke, int spalten, int zeilen, double kante,
                      std::initializer_list<TBildfigur> figuren) {
    // Holds for all fields; the pieces must come after them, as FigurMalen sets a visible pen.
    maler.setPen(Qt::NoPen);
    maler.setBrush(QFarbe(clBlack));
    maler.drawRect(QRectF(ecke, QSizeF(spalten * kante, zeilen * kante)));
    for (int z = 0; z < zeilen; ++z)
        for (int s = 0; s < spalten; ++s) {
            maler.setBrush(QFarbe((z + s) % 2 == 0 ? SpielfeldSchwarzWeiss.Dunkel : SpielfeldSchwarzWeiss.Hell));
            // Inset by one pixel on each side, so the black ground shows as two-pixel lines
            // between fields.
            maler.drawRect(QRectF(ecke.x() + s * kante + 1, ecke.y() + z * kante + 1, kante - 2, kante - 2));
        }
    for (const TBildfigur& figur : figuren)
        FigurMalen(maler, QRectF(ecke.x() + figur.Spalte * kante, ecke.y() + figur.Zeile * kante, kante, kante), figur);
}

}  // namespace

QPixmap LogoBild() {
    // Three fields of 62 across; down, 50 for the loose pieces plus 3 x 62.
    QPixmap bild(186, 236);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // Three pieces that left the board, above three rows of it.
    const QRectF oben(0, 0, 62, 50);
    FigurMalen(maler, oben, {0, 0, Kreis, 0.6, true});
    FigurMalen(maler, oben.translated(62, 0), {0, 0, Dreieck, 0.6, false});
    FigurMalen(maler, oben.translated(124, 0), {0, 0, Quadrat, 0.6, true});
    BrettstueckMalen(maler, QPointF(0, 50), 3, 3, 62,
                     {{0, 0, Dreieck, 0.85, false},
                      {2, 0, Kreis, 0.6, false},
                      {1, 1, Kreis, 0.85, true},
                      {2, 1, Quadrat, 0.6, false},
                      {0, 2, Quadrat, 0.85, true},
                      {1, 2, Dreieck, 0.6, true}});
    return bild;
}

QIcon AnwendungsIcon() {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    BrettstueckMalen(maler, QPointF(0, 0), 2, 2, 16,
                     {{0, 0, Kreis, 0.85, true}, {1, 1, Dreieck, 0.85, false}, {1, 0, Quadrat, 0.6, false}});
    return QIcon(bild);
}
