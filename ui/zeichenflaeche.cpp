#include "ui/zeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <cstdlib>

namespace {

void Einrichten(QPainter& maler, QRgb stift, QRgb pinsel) {
    maler.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor::fromRgb(stift)};
    pen.setWidth(1);
    pen.setCosmetic(true);
    maler.setPen(pen);
    maler.setBrush(QColor::fromRgb(pinsel));
}

// Above one device pixel per pixel of the box: smooth edges, and an outline one
// pixel of the box wide whose middle runs through the pixel centres of the border.
void GlattEinrichten(QPainter& maler, QRgb stift, QRgb pinsel) {
    maler.setRenderHint(QPainter::Antialiasing, true);
    QPen pen{QColor::fromRgb(stift), 1.0};
    pen.setJoinStyle(Qt::RoundJoin);
    maler.setPen(pen);
    maler.setBrush(QColor::fromRgb(pinsel));
}

}  // namespace

TZeichenflaeche::TZeichenflaeche(QWidget* eltern, const QString& name) : QWidget(eltern) { setObjectName(name); }

// A non-antialiased cosmetic outline of QRect(x, y, w, h) covers x..x+w, so the
// toolkit's (x1, y1, x2, y2) is the QRect of width x2 - x1 - 1. On a finer
// screen the outline is the whole area filled in the pen colour with the inside
// filled over it: edges on whole pixels of the box stay sharp at any ratio.
void TZeichenflaeche::Rechteck(int x1, int y1, int x2, int y2) {
    QPainter maler(&Leinwand());
    Einrichten(maler, stift_, pinsel_);
    if (Fein()) {
        maler.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), QColor::fromRgb(stift_));
        maler.fillRect(QRect(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 2, y2 - 2)), QColor::fromRgb(pinsel_));
    } else {
        maler.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    }
    update(x1, y1, x2 - x1, y2 - y1);
}

void TZeichenflaeche::Ellipse(int x1, int y1, int x2, int y2) {
    QPainter maler(&Leinwand());
    if (Fein()) {
        GlattEinrichten(maler, stift_, pinsel_);
        maler.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
    } else {
        Einrichten(maler, stift_, pinsel_);
        maler.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    }
    update(x1, y1, x2 - x1, y2 - y1);
}

// QPainter's cosmetic lines leave out a corner pixel of some edges, so the
// outline is drawn pixel by pixel. The fill uses the corners moved onto the
// pixel centres, which fills exactly the pixels inside the outline.
void TZeichenflaeche::Polygon(std::span<const QPoint> ecken) {
    if (ecken.empty()) return;
    QPolygonF flaeche;
    for (QPoint ecke : ecken) flaeche << QPointF(ecke) + QPointF(0.5, 0.5);
    if (Fein()) {
        QPainter maler(&Leinwand());
        GlattEinrichten(maler, stift_, pinsel_);
        maler.drawPolygon(flaeche);
        update(flaeche.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1));
        return;
    }
    {
        QPainter maler(&Leinwand());
        Einrichten(maler, stift_, pinsel_);
        maler.setPen(Qt::NoPen);
        maler.drawPolygon(flaeche);
    }
    for (std::size_t i = 0; i < ecken.size(); ++i) LinieZiehen(ecken[i], ecken[(i + 1) % ecken.size()]);
    update(flaeche.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1));
}

// Bresenham's line, both end pixels included.
void TZeichenflaeche::LinieZiehen(QPoint von, QPoint nach) {
    const int dx = std::abs(nach.x() - von.x());
    const int dy = -std::abs(nach.y() - von.y());
    const int sx = von.x() < nach.x() ? 1 : -1;
    const int sy = von.y() < nach.y() ? 1 : -1;
    int fehler = dx + dy;
    QPoint p = von;
    for (;;) {
        if (bild_.rect().contains(p)) bild_.setPixel(p, stift_);
        if (p == nach) break;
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

// Every device pixel under the area, so a second call restores the smooth edges too.
void TZeichenflaeche::BereichInvertieren(int x1, int y1, int x2, int y2) {
    const qreal v = Leinwand().devicePixelRatio();
    const QRect bereich =
        QRect(QPoint(qRound(x1 * v), qRound(y1 * v)), QPoint(qRound(x2 * v) - 1, qRound(y2 * v) - 1)) & bild_.rect();
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild_.scanLine(y));
        for (int x = bereich.left(); x <= bereich.right(); ++x) zeile[x] ^= 0x00FFFFFFu;
    }
    update(x1, y1, x2 - x1, y2 - y1);
}

void TZeichenflaeche::paintEvent(QPaintEvent* ereignis) {
    // Moved to a screen of another pixel ratio: the canvas is made anew at the
    // new resolution, and the owner draws the whole picture into it again.
    if (bild_.devicePixelRatio() != devicePixelRatioF()) {
        Leinwand();
        emit OnPaint();
    }
    // The source rectangle is in the image's device pixels.
    const QRectF bereich(ereignis->rect());
    const qreal v = Leinwand().devicePixelRatio();
    QPainter maler(this);
    maler.drawImage(bereich, bild_, QRectF(bereich.topLeft() * v, bereich.size() * v));
}

void TZeichenflaeche::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    emit OnPaint();
}

QImage& TZeichenflaeche::Leinwand() const {
    const qreal verhaeltnis = devicePixelRatioF();
    if (bild_.deviceIndependentSize() != QSizeF(size()) || bild_.devicePixelRatio() != verhaeltnis) {
        QImage neu(size() * verhaeltnis, QImage::Format_ARGB32);
        neu.setDevicePixelRatio(verhaeltnis);
        neu.fill(Qt::transparent);
        QPainter(&neu).drawImage(0, 0, bild_);
        bild_ = neu;
    }
    return bild_;
}

void TZeichenflaeche::mousePressEvent(QMouseEvent* ereignis) {
    const QPoint punkt = ereignis->position().toPoint();
    emit OnMouseDown(punkt.x(), punkt.y());
}
