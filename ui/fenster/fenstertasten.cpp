// The main window's keys and its side of screen reading: the window's keys
// bound from the key table; the clocks change without a word, the board says
// its keys once and its edge, F1 names every key, one key speaks both clocks,
// the score and the level, four give the board at a glance (the focus field's
// row and column, each side's pieces), others read the game back whole, newest
// first, ply by ply or the last move in full, and the level menu confirms a
// choice or says why it is locked.
#include <QShortcut>

#include "core/uhr.h"
#include "ui/fenster/brunicform.h"
#include "ui/fenster/fokusrueckkehr.h"
#include "ui/fenster/menuetasten.h"
#include "ui/fenster/stilleanzeige.h"
#include "ui/worte/tasten.h"
#include "ui/worte/zugsaetze.h"
#include "ui/zugang/uebersicht.h"

// The window's keys of the key table (ui/worte/tasten.h), each a shortcut of its name that does its action.
void TBrunicForm::TastenBinden() {
    for (const TTaste& taste : Tasten) {
        if (taste.Ort != TTastenort::Fenster) continue;
        auto* kurz = new QShortcut(QKeySequence(taste.Taste), this);
        kurz->setObjectName(QLatin1String(taste.Name));
        connect(kurz, &QShortcut::activated, this, [this, aktion = taste.Aktion] { TasteAusfuehren(aktion); });
    }
}

// The board at a glance: the focus field's row and column as the player sees them, each side's pieces; the game
// read back from its own list of moves; the clocks; the key help; the menu bar.
void TBrunicForm::TasteAusfuehren(TTastenaktion aktion) {
    switch (aktion) {
        case TTastenaktion::Reihe: Ansager.Ansagen(Reihenuebersicht(*Brett, Brett->Fokusfeld())); return;
        case TTastenaktion::Spalte: Ansager.Ansagen(Spaltenuebersicht(*Brett, Brett->Fokusfeld())); return;
        case TTastenaktion::EigeneFiguren: Ansager.Ansagen(Figurenuebersicht(*Brett, true)); return;
        case TTastenaktion::MorvexFiguren: Ansager.Ansagen(Figurenuebersicht(*Brett, false)); return;
        case TTastenaktion::LetzterZug: Ansager.Ansagen(LetzterZugVoll(partie_.Zustand())); return;
        case TTastenaktion::LetzteZuege: Ansager.Ansagen(LetzteZuege(partie_.Zustand())); return;
        case TTastenaktion::GanzesSpiel: Ansager.Ansagen(GanzesSpiel(partie_.Zustand())); return;
        case TTastenaktion::ZugZurueck: Ansager.Ansagen(partie_.ZugZurueck()); return;
        case TTastenaktion::ZugVor: Ansager.Ansagen(partie_.ZugVor()); return;
        case TTastenaktion::Zeiten: ZeitenAnsagen(); return;
        case TTastenaktion::Tastenhilfe: TastenhilfeGeben(); return;
        case TTastenaktion::Menueleiste: Menuetasten->LeisteOeffnen(); return;
        default: return;
    }
}

void TBrunicForm::ZugangEinrichten() {
    // The clocks are read on demand; ten changes a second would drown every announcement.
    AnzeigeStillSchalten(*SpielerZeitLabel);
    AnzeigeStillSchalten(*ComputerZeitLabel);
    Brett->setAccessibleDescription(Brettbeschreibung());
    // Said once, when the board first has the focus by keys: a reader does not speak a description by itself.
    connect(Brett, &TBrett::FokusErhalten, this, [this] {
        if (beschreibungGesagt_ || !Brett->hasFocus() || !Brett->TastenAktiv()) return;
        beschreibungGesagt_ = true;
        Ansager.Ansagen(Brettbeschreibung(), TAnsageArt::Beschreibung);
    });
    TastenBinden();
    // At the edge the focus field stays where it is and no focus event comes: a word says why.
    connect(Brett, &TBrett::FokusAmRand, this, [this] { Ansager.Ansagen(QStringLiteral("Rand.")); });
    StufenmenueAnsagen();
}

// A key on the board that chooses no field: no game runs, or the computer is thinking.
void TBrunicForm::OhneZugrechtErklaeren() {
    if (partie_.Zugrecht() == TZugrecht::Computer) {
        Ansager.Ansagen(QStringLiteral("Morvex ist am Zug."), TAnsageArt::Ablehnung);
        return;
    }
    Ansager.Ansagen(QStringLiteral("Kein Spiel läuft. Ein neues Spiel beginnt mit dem Knopf %1 oder %2, "
                                   "Tab führt zu ihnen.")
                        .arg(SpielerStartButton->text(), CompStartButton->text()),
                    TAnsageArt::Ablehnung);
}

void TBrunicForm::StufenmenueAnsagen() {
    // Its items are disabled during a game, and a reader that skips them would say nothing more.
    connect(SpielstaerkeMenue, &QMenu::aboutToShow, this, [this] {
        if (!StufenMenuItems.front()->isEnabled())
            Ansager.Ansagen(QStringLiteral("Die Spielstärke lässt sich erst nach dem Spiel ändern."),
                            TAnsageArt::Ablehnung);
    });
    // After the game has taken the choice: the level it now holds.
    for (QAction* item : StufenMenuItems)
        connect(item, &QAction::triggered, this, [this] {
            Ansager.Ansagen(QStringLiteral("Spielstärke %1 gewählt.").arg(Stufenname(partie_.Stufe())));
        });
}

// From the game's values, as the clocks and the status bar show them; the score from the first game on.
void TBrunicForm::ZeitenAnsagen() {
    const TSpielzustand& z = partie_.Zustand();
    const auto zeit = [&z](TSeite seite) { return QString::fromStdString(ZeitText(z.Zeit[seite])); };
    QString text = QStringLiteral("Spieler %1, Computer %2").arg(zeit(z.Spielerseite), zeit(z.Computerseite()));
    if (z.SpielGestartet) text += QStringLiteral(", Bewertung %1").arg(z.Spielbewertung);
    Ansager.Ansagen(text + QStringLiteral(", Spielstärke %1").arg(Stufenname(partie_.Stufe())));
}
