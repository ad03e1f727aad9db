#include "ui/brett/figurmaler.h"

#include <QPolygon>
#include <cstdlib>

namespace {

QPen Haarlinie(QColor farbe) {
    QPen stift(farbe);
    stift.setWidth(1);
    stift.setCosmetic(true);
    return stift;
}

// The pixels of a line, both end pixels included, by Bresenham's rule: Qt's
// aliased lines round steep edges the other way at every second row.
QPolygon Linienpixel(QPoint von, QPoint nach) {
    QPolygon pixel;
    const int dx = std::abs(nach.x() - von.x());
    const int dy = -std::abs(nach.y() - von.y());
    const int sx = von.x() < nach.x() ? 1 : -1;
    const int sy = von.y() < nach.y() ? 1 : -1;
    int fehler = dx + dy;
    for (QPoint p = von;;) {
        pixel << p;
        if (p == nach) return pixel;
        const int doppelt = 2 * fehler;
        if (doppelt >= dy) {
            fehler += dy;
            p.rx() += sx;
        }
        if (doppelt <= dx) {
            fehler += dx;
            p.ry() += sy;
        }
    }
}

// Smooth edges: an outline one pixel of the board wide whose middle runs through the pixel centres of the border.
void GlattEinrichten(QPainter& maler, QColor fuellung, QColor rand) {
    maler.setRenderHint(QPainter::Antialiasing, true);
    QPen stift(rand, 1.0);
    stift.setJoinStyle(Qt::RoundJoin);
    maler.setPen(stift);
    maler.setBrush(fuellung);
}

}  // namespace

void BrettfigurMalen(QPainter& maler, TFigurenform form, const TFigurbox<int>& box, QColor fuellung, QColor rand) {
    const bool fein = maler.device()->devicePixelRatio() != 1.0;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    const auto ecken = box.Dreieck();
    // The corners moved onto the pixel centres: filled, they cover exactly the pixels inside the outline.
    QPolygonF dreieck;
    for (const auto& [x, y] : ecken) dreieck << QPointF(x + 0.5, y + 0.5);
    switch (form) {
        case Quadrat:
            // Outline and inside as two areas, so the edges lie on whole pixels at any ratio.
            maler.fillRect(QRect(QPoint(box.X1, box.Y1), QPoint(box.X2 - 1, box.Y2 - 1)), rand);
            maler.fillRect(QRect(QPoint(box.X1 + 1, box.Y1 + 1), QPoint(box.X2 - 2, box.Y2 - 2)), fuellung);
            break;
        case Kreis:
            if (fein) {
                GlattEinrichten(maler, fuellung, rand);
                maler.drawEllipse(QRectF(box.X1 + 0.5, box.Y1 + 0.5, box.X2 - box.X1 - 1, box.Y2 - box.Y1 - 1));
            } else {
                // An aliased cosmetic outline of QRect(x, y, w, h) covers x..x+w.
                maler.setPen(Haarlinie(rand));
                maler.setBrush(fuellung);
                maler.drawEllipse(QRect(box.X1, box.Y1, box.X2 - box.X1 - 1, box.Y2 - box.Y1 - 1));
            }
            break;
        case Dreieck:
            if (fein) {
                GlattEinrichten(maler, fuellung, rand);
                maler.drawPolygon(dreieck);
            } else {
                maler.setPen(Qt::NoPen);
                maler.setBrush(fuellung);
                maler.drawPolygon(dreieck);
                maler.setPen(Haarlinie(rand));
                for (std::size_t i = 0; i < ecken.size(); ++i) {
                    const auto& [x1, y1] = ecken[i];
                    const auto& [x2, y2] = ecken[(i + 1) % ecken.size()];
                    maler.drawPoints(Linienpixel({x1, y1}, {x2, y2}));
                }
            }
            break;
    }
    maler.restore();
}
