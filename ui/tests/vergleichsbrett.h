// A second board view that draws a game's state onto a hidden canvas of its
// own, with the drawing code of the window: what the board must show. And a
// sampling of the canvas that needs no drawing code at all: the colour of each
// field's corner and centre must be the field's and the piece's colour.
#pragma once

#include <QImage>
#include <QLabel>
#include <QString>
#include <optional>

#include "spiel/spielzustand.h"
#include "ui/brettansicht.h"
#include "ui/farben.h"
#include "ui/zeichenflaeche.h"

class TVergleichsbrett {
public:
    TVergleichsbrett();

    // The canvas of a full repaint of the board for this state, as the paint event draws it.
    const QImage& Zeichnen(const TSpielzustand& zustand, int feldGroesse, TFeldFarben feldFarben,
                           TFigurFarben figurFarben);

private:
    TZeichenflaeche flaeche_;
    TSpielzustand zustand_;
    std::optional<TBrettansicht> ansicht_;
    bool gezeichnet_ = false;
};

// The first field whose sampled colours disagree with the state, as text; empty when all agree.
QString FeldProbenAbweichung(const QImage& bild, const TSpielzustand& zustand, int feldGroesse, TFeldFarben feldFarben,
                             TFigurFarben figurFarben);
