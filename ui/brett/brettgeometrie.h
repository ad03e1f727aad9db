// Where the board's fields lie on the screen: the one translation between a
// field (TFeldNr) and the pixels of the board, the screen's columns and rows,
// the steps the keys take on the screen and the cells a screen reader walks,
// for either orientation. Everything else speaks of fields.
// The board is a frame of 6 fields of edge FeldGroesse plus one pixel line;
// the human's pieces always start at the bottom, so for Schwarz the board is
// turned by half a turn.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

#include "core/typen.h"

// The main window at its designed size (a pixel ratio of 1): its client area, the board's frame in it and
// the board in the frame. The window is built from these, and scripts read them (`morvex --brettgeometrie`).
inline constexpr QSize ClientGroesse{592, 514};
inline constexpr QPoint BrettRahmenEcke{8, 8};
inline constexpr QPoint BrettImRahmen{40, 40};
inline constexpr int EntwurfsFeldGroesse = 64;

class TBrettGeometrie {
public:
    explicit TBrettGeometrie(int feldGroesse = EntwurfsFeldGroesse, bool gedreht = false)
        : feldGroesse_(feldGroesse), gedreht_(gedreht) {}

    int FeldGroesse() const { return feldGroesse_; }
    void FeldGroesseSetzen(int feldGroesse) { feldGroesse_ = feldGroesse; }
    // Turned by half a turn: the human plays Schwarz.
    bool Gedreht() const { return gedreht_; }

    // The edge of the whole board: 6 fields and the frame's outer line.
    int BrettKante() const { return Brettgroesse * feldGroesse_ + 2; }

    // Screen column and row (1..6 from the left and the top) of a field, and
    // back: the same half turn both ways.
    QPoint Bildschirmfeld(TFeldNr feld) const {
        return gedreht_ ? QPoint(7 - feld.Spalte(), 7 - feld.Zeile()) : QPoint(feld.Spalte(), feld.Zeile());
    }
    TFeldNr FeldAmBildschirm(QPoint bildschirmfeld) const {
        return gedreht_ ? TFeldNr(7 - bildschirmfeld.y(), 7 - bildschirmfeld.x())
                        : TFeldNr(bildschirmfeld.y(), bildschirmfeld.x());
    }

    // The field dx columns and dy rows away on the screen (right and down count up), held at the board's
    // edge: the keys walk the board as it is seen, and a step past the edge stays on the edge's field.
    TFeldNr Nachbar(TFeldNr feld, int dx, int dy) const {
        const QPoint b = Bildschirmfeld(feld);
        return FeldAmBildschirm(
            QPoint(std::clamp(b.x() + dx, 1, Brettgroesse), std::clamp(b.y() + dy, 1, Brettgroesse)));
    }

    // The field at the place on the screen where feld lay as vorher showed the board: what keeps its place on
    // the screen when the board turns.
    TFeldNr AmSelbenPlatz(TFeldNr feld, const TBrettGeometrie& vorher) const {
        return FeldAmBildschirm(vorher.Bildschirmfeld(feld));
    }

    // Whether a pixel lies on the board: its fields and the grid lines between and around them.
    bool AufDemBrett(QPointF pixel) const {
        const double kante = Brettgroesse * feldGroesse_;
        return pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < kante && pixel.y() < kante;
    }

    // The field under a pixel of the board. A position between device pixels
    // belongs to the pixel it lies in; the outermost pixel lines belong to no
    // field and count as the nearest border field, so every pixel names one.
    TFeldNr FeldBei(QPointF pixel) const {
        const auto achse = [this](double p) {
            return std::clamp(static_cast<int>(std::floor(p)) / feldGroesse_ + 1, 1, Brettgroesse);
        };
        return FeldAmBildschirm(QPoint(achse(pixel.x()), achse(pixel.y())));
    }

    // The field's area between the grid lines: pixels (x-1)*F+1 .. x*F-1, its outline included.
    QRect Feldflaeche(TFeldNr feld) const {
        const QPoint b = Bildschirmfeld(feld);
        return QRect((b.x() - 1) * feldGroesse_ + 1, (b.y() - 1) * feldGroesse_ + 1, feldGroesse_ - 1,
                     feldGroesse_ - 1);
    }
    // The centre the pieces are drawn around.
    QPoint Mitte(TFeldNr feld) const {
        const QPoint b = Bildschirmfeld(feld);
        return QPoint(b.x() * feldGroesse_ - feldGroesse_ / 2, b.y() * feldGroesse_ - feldGroesse_ / 2);
    }

    // The cells a screen reader walks, 0..35, in the board's own rows and columns whichever way it is
    // turned: rank 1 first, A to F in each, so table row r is rank r + 1, row 6 - r of the rules.
    static int Zellindex(TFeldNr feld) { return (Brettgroesse - feld.Zeile()) * Brettgroesse + feld.Spalte() - 1; }
    static TFeldNr FeldDerZelle(int index) {
        return TFeldNr(Brettgroesse - index / Brettgroesse, index % Brettgroesse + 1);
    }

private:
    int feldGroesse_;
    bool gedreht_;
};
