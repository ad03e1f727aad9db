// Playing on the board with the keyboard: a focus field that the arrow keys
// move over the fields as they are seen on the screen, Enter or Space to
// choose it as a mouse click would, Escape to drop a selected piece. The frame of the focus field is
// drawn by a see-through layer over the board, so the board's own picture is
// never touched, and it shows only while the keys are in use.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

#include "spiel/spielzustand.h"
#include "ui/brettgeometrie.h"
#include "ui/farben.h"

class TBrettansicht;
class TZeichenflaeche;

class TBrettFokus : public QObject {
    Q_OBJECT

public:
    // waehlen: chooses a field of the board, as a mouse click on it does.
    // abbrechen: drops the selected piece.
    TBrettFokus(TZeichenflaeche& paintBox, const TBrettansicht& brett, const TSpielzustand& zustand,
                std::function<void(TBrettfeld)> waehlen, std::function<void()> abbrechen);

    // Screen column and row of the focus field, 1..6 from the left and the top.
    int X() const { return x_; }
    int Y() const { return y_; }
    // The field of the board under the focus.
    TBrettfeld Feld() const;
    bool RahmenSichtbar() const;

    const TSpielzustand& Zustand() const { return zustand_; }
    const TBrettansicht& Brett() const { return brett_; }
    TZeichenflaeche& PaintBox() const { return paintBox_; }

    // The frame's colours: a bright line between two black ones stands out on
    // both field colours of every scheme.
    static constexpr TFarbe RahmenFarbe = 0xFF00FF;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    bool TasteGedrueckt(int taste);
    void Bewegen(int x, int y);
    void FokusMelden();

    TZeichenflaeche& paintBox_;
    const TBrettansicht& brett_;
    const TSpielzustand& zustand_;
    std::function<void(TBrettfeld)> waehlen_;
    std::function<void()> abbrechen_;
    QWidget* schicht_;
    int x_ = 1;
    int y_ = 6;
    bool tastatur_ = false;            // the keyboard, not the mouse, was used last on the board
    bool letzteEingabeTaste_ = false;  // the same anywhere in the program
};
