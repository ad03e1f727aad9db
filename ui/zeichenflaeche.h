// The paint box: a surface that can be drawn on at any time. Its canvas is an
// off-screen image that the drawing operations change and paintEvent only
// shows, so a covered and uncovered board needs no redraw. Pixels never drawn
// stay transparent and let the parent show through.
//
// Pixel conventions of the canvas: a rectangle or ellipse (x1, y1, x2, y2)
// occupies the pixels x1..x2-1 and y1..y2-1, with a one-pixel outline in the
// pen colour on the border of that area and the inside in the brush colour; a
// polygon's outline runs through its corner pixels. Nothing is antialiased.
//
// On a screen with more device pixels than pixels of the box (a pixel ratio
// above 1) the canvas has the device's resolution and these rules hold in the
// box's pixels: rectangles keep sharp edges on whole pixels of the box, while
// ellipses and polygons are drawn with smooth edges.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <span>

#include "ui/farben.h"

class TZeichenflaeche : public QWidget {
    Q_OBJECT

public:
    TZeichenflaeche(QWidget* eltern, const QString& name);

    void StiftfarbeSetzen(TFarbe farbe) { stift_ = RgbAusFarbe(farbe); }
    void PinselfarbeSetzen(TFarbe farbe) { pinsel_ = RgbAusFarbe(farbe); }

    void Rechteck(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Polygon(std::span<const QPoint> ecken);

    // The copy of a rectangle onto itself with the raster operation DSTINVERT:
    // every colour component v of the pixels x1..x2-1, y1..y2-1 becomes 255 - v.
    void BereichInvertieren(int x1, int y1, int x2, int y2);

    // In device pixels: devicePixelRatio() of them per pixel of the box.
    const QImage& Bild() const { return Leinwand(); }

signals:
    // The toolkit's paint event: the owner redraws the whole picture. It comes
    // when the box is shown or restored; uncovering needs nothing, the image is kept.
    void OnPaint();
    // Every mouse button counts; the position is in pixels of the box.
    void OnMouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    void LinieZiehen(QPoint von, QPoint nach);
    bool Fein() const { return Leinwand().devicePixelRatio() != 1.0; }
    // The image, grown or shrunk to the box first: a hidden widget gets no resize event.
    QImage& Leinwand() const;

    mutable QImage bild_;
    QRgb stift_ = RgbAusFarbe(clBlack);
    QRgb pinsel_ = RgbAusFarbe(clWhite);
};
