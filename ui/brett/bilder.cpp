/*
 * Paints pieces and small board sections into transparent pixmaps, with no widget or game state
 * involved. LogoBild and SymbolBild each set up a pixmap and painter and list the pieces;
 * BrettstueckMalen lays the fields and then hands each piece its field's rectangle, and FigurMalen
 * draws the shape in it. Proportions and colours come from the headers the board itself uses, so a
 * change there alters these pictures too.
 */
#include "ui/brett/bilder.h"

#include <QPainter>
#include <QPainterPath>

#include "core/typen.h"
#include "ui/brett/farben.h"
#include "ui/brett/figurform.h"

namespace {

// Spalte and Zeile count from 0 at the section's top left, not from 1 as on the board. FigurMalen
// ignores them: its rectangle alone places the piece.
struct TBildfigur {
    int Spalte;
    int Zeile;
    TFigurenform Form;
    TFigurengroesse Groesse;
    bool Weiss;
};

// The board's shapes with smooth edges, scaled to the picture.
void FigurMalen(QPainter& maler, QRectF feld, const TBildfigur& figur) {
    const TFigurbox<double> box = Figurbox(feld, figur.Groesse);
    const QRectF rechteck(QPointF(box.X1, box.Y1), QPointF(box.X2, box.Y2));
    // The width is tested before the painter's scaling: a large piece on a 16-unit field is 13.6
    // wide and gets the thin pen, a small one on a 62-unit field is 37.2 and gets the thick one.
    maler.setPen(QPen(QFarbe(figur.Weiss ? FarbeSchwarz : FarbeWeiss), rechteck.width() > 20 ? 2.0 : 1.0));
    maler.setBrush(QFarbe(figur.Weiss ? FarbeWeiss : FarbeSchwarz));
    switch (figur.Form) {
        case Kreis: maler.drawEllipse(rechteck); break;
        case Quadrat: maler.drawRect(rechteck); break;
        case Dreieck: {
            QPolygonF ecken;
            for (const auto& [x, y] : box.Dreieck()) ecken << QPointF(x, y);
            maler.drawPolygon(ecken);
            break;
        }
    }
}

// A corner of a board: spalten x zeilen fields of the given edge, pieces on some.
void BrettstueckMalen(QPainter& maler, QPointF ecke, int spalten, int zeilen, double kante,
                      std::initializer_list<TBildfigur> figuren) {
    // Without a pen the rectangles cover just their own area, so the black left around each field
    // forms the grid.
    maler.setPen(Qt::NoPen);
    maler.setBrush(QFarbe(FarbeSchwarz));
    maler.drawRect(QRectF(ecke, QSizeF(spalten * kante, zeilen * kante)));
    for (int z = 0; z < zeilen; ++z)
        for (int s = 0; s < spalten; ++s) {
            maler.setBrush(QFarbe((z + s) % 2 == 0 ? SpielfeldSchwarzWeiss.Dunkel : SpielfeldSchwarzWeiss.Hell));
            // One unit is left free on each side: black lines are two wide between fields, one at
            // the border.
            maler.drawRect(QRectF(ecke.x() + s * kante + 1, ecke.y() + z * kante + 1, kante - 2, kante - 2));
        }
    for (const TBildfigur& figur : figuren)
        FigurMalen(maler, QRectF(ecke.x() + figur.Spalte * kante, ecke.y() + figur.Zeile * kante, kante, kante), figur);
}

}  // namespace

QPixmap LogoBild() {
    // 3 fields of 62 make the width 186; 50 for the loose pieces plus 3 * 62 make the height 236.
    QPixmap bild(186, 236);
    // A new pixmap's content is undefined, so it is cleared before a painter opens on it.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // Three pieces that left the board, above three rows of it.
    const QRectF oben(0, 0, 62, 50);
    FigurMalen(maler, oben, {0, 0, Kreis, Klein, true});
    FigurMalen(maler, oben.translated(62, 0), {0, 0, Dreieck, Klein, false});
    FigurMalen(maler, oben.translated(124, 0), {0, 0, Quadrat, Klein, true});
    BrettstueckMalen(maler, QPointF(0, 50), 3, 3, 62,
                     {{0, 0, Dreieck, Gross, false},
                      {2, 0, Kreis, Klein, false},
                      {1, 1, Kreis, Gross, true},
                      {2, 1, Quadrat, Klein, false},
                      {0, 2, Quadrat, Gross, true},
                      {1, 2, Dreieck, Klein, true}});
    return bild;
}

QIcon AnwendungsIcon() { return QIcon(SymbolBild(32)); }

QPixmap SymbolBild(int kante) {
    QPixmap bild(kante, kante);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // Drawn for 32 x 32; other sizes scale the drawing, not the pixels.
    maler.scale(kante / 32.0, kante / 32.0);
    // Two fields of 16 fill the 32 units exactly.
    BrettstueckMalen(maler, QPointF(0, 0), 2, 2, 16,
                     {{0, 0, Kreis, Gross, true}, {1, 1, Dreieck, Gross, false}, {1, 0, Quadrat, Klein, false}});
    return bild;
}
