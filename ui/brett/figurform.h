// The shape of a piece, defined once for the board and the program's
// pictures: a large piece takes 0.85 of a field's edge and a small one 0.6; a
// circle fills its box, a square is the box, and a triangle stands on the
// box's bottom edge with its apex in the middle of the top edge, for both
// sides and orientations. Boxes are (x1, y1, x2, y2), corner to corner: a
// box on whole pixels covers x1..x2-1 and y1..y2-1.
#pragma once

#include <QPointF>
#include <QRectF>
#include <array>
#include <type_traits>

#include "core/typen.h"
#include "ui/brett/runden.h"

inline double Anteil(TFigurengroesse groesse) { return groesse == Gross ? 0.85 : 0.6; }

// The drawn size on a field of whole pixels, to the nearest integer (a half to the even neighbour).
inline int Durchmesser(int feldGroesse, TFigurengroesse groesse) {
    return GanzzahlGerundet(feldGroesse * Anteil(groesse));
}

template <typename T>
struct TFigurbox {
    T X1, Y1, X2, Y2;

    // On whole pixels the apex takes the right one of two middle pixels.
    std::array<std::array<T, 2>, 3> Dreieck() const {
        const T mitte = X1 + (X2 - X1 + (std::is_integral_v<T> ? 1 : 0)) / 2;
        return {{{X1, Y2}, {X2, Y2}, {mitte, Y1}}};
    }
};

// On the board: around the field's centre (cx, cy), half the size rounded down on either side.
inline TFigurbox<int> Figurbox(int cx, int cy, int durchmesser) {
    const int h = durchmesser / 2;
    return {cx - h, cy - h, cx + h - 1, cy + h - 1};
}

// In a picture: the same proportion of a field of any size, centred.
inline TFigurbox<double> Figurbox(const QRectF& feld, TFigurengroesse groesse) {
    const double kante = feld.width() * Anteil(groesse);
    const QPointF m = feld.center();
    return {m.x() - kante / 2, m.y() - kante / 2, m.x() + kante / 2, m.y() + kante / 2};
}
