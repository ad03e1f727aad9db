// The main window's side of screen reading: the clocks change without a word,
// the board says its keys and its edge, one key speaks both clocks, the score
// and the level, two read the game back, and the level menu confirms a choice
// or says why it is locked.
#include <QShortcut>

#include "ui/brunicform.h"
#include "ui/stilleanzeige.h"
#include "ui/zugsaetze.h"

void TBrunicForm::ZugangEinrichten() {
    // The clocks are read on demand; ten changes a second would drown every announcement.
    AnzeigeStillSchalten(*SpielerZeitLabel);
    AnzeigeStillSchalten(*ComputerZeitLabel);
    Brett->setAccessibleDescription(
        QStringLiteral("Pfeiltasten, Pos1, Ende, Bild auf und Bild ab wählen ein Feld, Eingabe oder Leertaste "
                       "nimmt die Figur oder zieht sie, Escape legt sie zurück, Z sagt die Zeiten, die "
                       "Bewertung und die Spielstärke, L liest die letzten Züge vor, Umschalt und L das ganze "
                       "Spiel, F10 öffnet das Menü."));
    auto* zeitenTaste = new QShortcut(QKeySequence(Qt::Key_Z), this);
    zeitenTaste->setObjectName(QStringLiteral("ZeitenTaste"));
    connect(zeitenTaste, &QShortcut::activated, this, &TBrunicForm::ZeitenAnsagen);
    // The game read back from its own list of moves.
    auto* letzteZuege = new QShortcut(QKeySequence(Qt::Key_L), this);
    letzteZuege->setObjectName(QStringLiteral("LetzteZuegeTaste"));
    connect(letzteZuege, &QShortcut::activated, this, [this] { Ansager.Ansagen(LetzteZuege(Zustand().Zuege)); });
    auto* ganzesSpiel = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_L), this);
    ganzesSpiel->setObjectName(QStringLiteral("GanzesSpielTaste"));
    connect(ganzesSpiel, &QShortcut::activated, this, [this] { Ansager.Ansagen(GanzesSpiel(Zustand().Zuege)); });
    // At the edge the focus field stays where it is and no focus event comes: a word says why.
    connect(Brett, &TBrett::FokusAmRand, this, [this] { Ansager.Ansagen(QStringLiteral("Rand.")); });
    StufenmenueAnsagen();
}

// A key on the board that chooses no field: no game runs, or the computer is thinking.
void TBrunicForm::OhneZugrechtErklaeren() {
    if (spiel_.Zugrecht() == TZugrecht::Computer) {
        Ansager.Ansagen(QStringLiteral("Morvex ist am Zug."));
        return;
    }
    Ansager.Ansagen(QStringLiteral("Kein Spiel läuft. Ein neues Spiel beginnt mit dem Knopf %1 oder %2, "
                                   "Tab führt zu ihnen.")
                        .arg(SpielerStartButton->text(), CompStartButton->text()));
}

void TBrunicForm::StufenmenueAnsagen() {
    // Its items are disabled during a game, and a reader that skips them would say nothing more.
    connect(SpielstaerkeMenue, &QMenu::aboutToShow, this, [this] {
        if (!AnfaengerMenuItem->isEnabled())
            Ansager.Ansagen(QStringLiteral("Die Spielstärke lässt sich erst nach dem Spiel ändern."));
    });
    // After the game has taken the choice: the level it now holds.
    for (QAction* item : {AnfaengerMenuItem, FortgeschrittenerMenuItem, ProfiMenuItem})
        connect(item, &QAction::triggered, this,
                [this] { Ansager.Ansagen(QStringLiteral("Spielstärke %1 gewählt.").arg(Stufenname(spiel_.Stufe()))); });
}

void TBrunicForm::ZeitenAnsagen() {
    QString text = QStringLiteral("Spieler %1, Computer %2").arg(SpielerZeitLabel->text(), ComputerZeitLabel->text());
    const QString bewertung = MeldungStatusBar->Panel(BewertungPanel)->text();
    if (!bewertung.isEmpty()) text += QStringLiteral(", Bewertung %1").arg(bewertung);
    Ansager.Ansagen(text + QStringLiteral(", Spielstärke %1").arg(Stufenname(spiel_.Stufe())));
}
