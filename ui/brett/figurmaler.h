// Paints a piece on the board in its box (ui/brett/figurform.h). At pixel ratio 1
// every pixel is exact and nothing is smoothed: a one-pixel outline in the
// outline colour on the border of the box, the inside in the fill colour.
// Finer screens keep the square's edges on whole pixels of the board and give
// circles and triangles smooth edges.
#pragma once

#include <QPainter>

#include "core/typen.h"
#include "ui/brett/figurform.h"

void BrettfigurMalen(QPainter& maler, TFigurenform form, const TFigurbox<int>& box, QColor fuellung, QColor rand);
