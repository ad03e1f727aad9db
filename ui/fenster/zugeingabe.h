// A move typed by its fields, as blind players enter moves on a chess
// server: G opens the entry, then the two fields ("c2 c3"; spaces and case do
// not matter), then Enter plays the move. The target alone does when exactly
// one own piece can go there. Each field typed is said back; a character that
// is no field's, an unfinished entry and a move the rules refuse are refused
// with the reason, the last in the move check's own words. Escape cancels.
// While the entry is open it takes every key of the window but a screen
// reader's own.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "core/typen.h"

class QWidget;
class TAnsager;
class TLesertasten;
struct TSpielzustand;

class TZugeingabe : public QObject {
    Q_OBJECT

public:
    // fenster: whose keys it takes while open; zustand: the game it reads; ziehen plays a move that the rules
    // allow; ohneZugrecht says why no move can be played now (no game, or the computer to move).
    TZugeingabe(QWidget& fenster, const TSpielzustand& zustand, TAnsager& ansager, const TLesertasten& lesertasten,
                std::function<void(TFeldzug)> ziehen, std::function<void()> ohneZugrecht);
    ~TZugeingabe() override;

    void Oeffnen();
    bool Offen() const { return offen_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Zeichen(QChar zeichen);
    void Loeschen();
    void Abschliessen();
    void Schliessen();
    // The move of a typed target alone, when exactly one own piece can go there; otherwise why not.
    bool ZugZumZiel(TFeldNr ziel, TFeldzug& zug, QString& warum) const;

    QWidget& fenster_;
    const TSpielzustand& zustand_;
    TAnsager& ansager_;
    const TLesertasten& lesertasten_;
    std::function<void(TFeldzug)> ziehen_;
    std::function<void()> ohneZugrecht_;
    bool offen_ = false;
    QString text_;  // the typed characters, spaces left out: "c2c3"
};
