// The board: paints the 6 x 6 fields and the pieces of the game's position
// from the game's state (position, orientation, selected field), its colour
// scheme and its own (focus field, whether the keys are in use) whenever Qt asks, and
// turns mouse clicks and keys into chosen fields. A change of any of it
// calls update(); nothing is drawn step by step.
//
// Pixels at ratio 1: the black frame (0, 0)..(6F, 6F) shows as three-pixel
// grid lines between the fields, each field's area (x-1)F+1..xF-1 has a
// one-pixel black outline, pieces are drawn without smoothing, and the
// selected field's pixels are inverted. On finer screens lines stay on whole
// pixels of the board and circles and triangles get smooth edges. The last
// pixel column and row are never painted.
#pragma once

#include <QWidget>
#include <initializer_list>
#include <optional>

#include "spiel/spielzustand.h"
#include "ui/brett/brettgeometrie.h"
#include "ui/brett/farben.h"
#include "ui/worte/farbschema.h"

class TPartie;

class TBrett : public QWidget {
    Q_OBJECT

public:
    // Shows the running game's state and colours; SpielFolgen makes it follow what the game tells.
    TBrett(QWidget* eltern, const TPartie& partie);
    // Shows a state and colours kept elsewhere: whoever changes them calls AllesAktualisieren or
    // FarbenAktualisieren.
    TBrett(QWidget* eltern, const TSpielzustand& zustand, const TFarbschema& farbschema);
    ~TBrett() override;

    const TSpielzustand& Zustand() const { return zustand_; }
    // The orientation follows the human's side in the game's state: Schwarz turns the board.
    TBrettGeometrie Geometrie() const { return TBrettGeometrie(feldGroesse_, zustand_.Spielerseite == Schwarz); }
    // Sets the edge of a field; the board takes 6 fields and the frame's outer line.
    void FeldGroesseSetzen(int feldGroesse);
    int FeldGroesse() const { return feldGroesse_; }
    // Only these fields changed, as after a move or a selection: a repaint of their areas.
    void FelderAktualisieren(std::initializer_list<TFeldNr> felder);
    // The whole position is new: a repaint of every field.
    void AllesAktualisieren();
    // Repaints what the game changes (a move's two fields, the selection, a new position or orientation, the
    // colours) and shows the hand while the human is to move.
    void SpielFolgen(const TPartie& partie);

    const TFarbschema& Farbschema() const { return farbschema_; }
    TFeldFarben Feldfarben() const;
    TFigurFarben Figurfarben() const;
    // The colours changed: a repaint of every field, and FarbenGeaendert.
    void FarbenAktualisieren();

    // The selected piece's field, shown inverted: the game's selection.
    std::optional<TFeldNr> Auswahl() const { return zustand_.Auswahl; }

    // The field the keys act on. It keeps its place on the screen when the board turns for a new game, as the
    // hand on the keys does: the bottom left corner stays the bottom left corner.
    TFeldNr Fokusfeld() const;
    void FokusfeldSetzen(TFeldNr feld);
    // The keys, not the mouse, were used last; the focus frame shows only then and while the board has the focus.
    bool TastenAktiv() const { return tasten_; }
    void TastenAktivSetzen(bool aktiv);
    bool RahmenSichtbar() const { return tasten_ && hasFocus(); }

    // A fresh paint of the board into an image of the widget's pixel ratio, with or without the focus frame; the
    // unpainted pixels are transparent.
    QImage Bild() const { return Bild(RahmenSichtbar()); }
    QImage Bild(bool rahmen) const;

signals:
    // A click with any mouse button, or Enter or Space on the focus field (the keypad's Enter only while no
    // screen reader listens: it is the reader's key).
    void FeldGewaehlt(TFeldNr feld);
    // Escape: drop the selected piece.
    void AuswahlAufheben();
    // The focus field moved while the board has the focus, or the focus came to the board.
    void FokusGewandert();
    // The focus came to the board; after FokusGewandert for its focus field.
    void FokusErhalten();
    // A key would move the focus field past the board's edge: it stays, and nothing else tells so.
    void FokusAmRand();
    // The colours changed: every field's piece may be named anew.
    void FarbenGeaendert();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    // Fields outside `bereich` are left out: the painter clips them anyway.
    void Malen(QPainter& maler, bool rahmen, const QRect& bereich) const;

    const TSpielzustand& zustand_;
    const TFarbschema& farbschema_;
    int feldGroesse_ = EntwurfsFeldGroesse;
    TFeldNr fokus_{Brettgroesse, 1};  // A1, at the bottom left for Weiss
    bool fokusGedreht_ = false;       // the orientation fokus_ was set in
    bool tasten_ = false;
    bool letzteEingabeTaste_ = false;  // anywhere in the program
};
