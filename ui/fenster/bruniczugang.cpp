// The main window's side of screen reading: the clocks change without a word,
// the board says its keys once and its edge, F1 names every key, one key
// speaks both clocks, the score and the level, four give the board at a
// glance (the focus field's row and column, each side's pieces), others read
// the game back whole, newest first, ply by ply or the last move in full, and
// the level menu confirms a choice or says why it is locked.
#include <QShortcut>

#include "ui/fenster/brunicform.h"
#include "ui/fenster/fokusrueckkehr.h"
#include "ui/fenster/stilleanzeige.h"
#include "ui/worte/zugsaetze.h"
#include "ui/zugang/uebersicht.h"

namespace {

const QString Brettbeschreibung =
    QStringLiteral("Pfeiltasten wählen ein Feld, Eingabe nimmt oder zieht eine Figur. F1 nennt alle Tasten.");

}  // namespace

QString TBrunicForm::Tastenhilfe() {
    return QStringLiteral(
        "Pfeiltasten, Pos1, Ende, Bild auf und Bild ab wählen ein Feld. Eingabe oder Leertaste nimmt eine "
        "Figur und zieht sie, Escape legt sie zurück. R liest die Reihe, S die Spalte. F nennt deine Figuren, "
        "Umschalt F die von Morvex. W sagt den letzten Zug ausführlich. L liest die letzten Züge, Umschalt L "
        "das ganze Spiel, V und N gehen Zug für Zug zurück und vor. Z sagt die Zeiten, die Bewertung und die "
        "Spielstärke. F10 öffnet das Menü, Tab führt zu den Knöpfen.");
}

// A key of the window that speaks what its function says.
void TBrunicForm::Ansagetaste(const QKeySequence& taste, const char* name, std::function<QString()> text) {
    auto* kurz = new QShortcut(taste, this);
    kurz->setObjectName(QLatin1String(name));
    connect(kurz, &QShortcut::activated, this, [this, text = std::move(text)] { Ansager.Ansagen(text()); });
}

void TBrunicForm::ZugangEinrichten() {
    // The clocks are read on demand; ten changes a second would drown every announcement.
    AnzeigeStillSchalten(*SpielerZeitLabel);
    AnzeigeStillSchalten(*ComputerZeitLabel);
    Brett->setAccessibleDescription(Brettbeschreibung);
    // Said once, when the board first has the focus by keys: a reader does not speak a description by itself.
    connect(Brett, &TBrett::FokusErhalten, this, [this] {
        if (beschreibungGesagt_ || !Brett->hasFocus() || !Brett->TastenAktiv()) return;
        beschreibungGesagt_ = true;
        Ansager.Ansagen(Brettbeschreibung);
    });
    Ansagetaste(QKeySequence(Qt::Key_F1), "TastenhilfeTaste", [] { return Tastenhilfe(); });
    auto* zeitenTaste = new QShortcut(QKeySequence(Qt::Key_Z), this);
    zeitenTaste->setObjectName(QStringLiteral("ZeitenTaste"));
    connect(zeitenTaste, &QShortcut::activated, this, &TBrunicForm::ZeitenAnsagen);
    // The board at a glance: the focus field's row and column as the player sees them, each side's pieces.
    const auto fokusfeld = [this] { return Brett->Fokusfeld(); };
    Ansagetaste(QKeySequence(Qt::Key_R), "ReiheTaste",
                [this, fokusfeld] { return Reihenuebersicht(*Brett, fokusfeld()); });
    Ansagetaste(QKeySequence(Qt::Key_S), "SpalteTaste",
                [this, fokusfeld] { return Spaltenuebersicht(*Brett, fokusfeld()); });
    Ansagetaste(QKeySequence(Qt::Key_F), "EigeneFigurenTaste", [this] { return Figurenuebersicht(*Brett, true); });
    Ansagetaste(QKeySequence(Qt::SHIFT | Qt::Key_F), "MorvexFigurenTaste",
                [this] { return Figurenuebersicht(*Brett, false); });
    // The game read back from its own list of moves.
    Ansagetaste(QKeySequence(Qt::Key_L), "LetzteZuegeTaste", [this] { return LetzteZuege(Zustand()); });
    Ansagetaste(QKeySequence(Qt::SHIFT | Qt::Key_L), "GanzesSpielTaste", [this] { return GanzesSpiel(Zustand()); });
    Ansagetaste(QKeySequence(Qt::Key_W), "LetzterZugTaste", [this] { return LetzterZugVoll(Zustand()); });
    Ansagetaste(QKeySequence(Qt::Key_V), "ZugZurueckTaste", [this] { return rueckblick_.Zurueck(Zustand()); });
    Ansagetaste(QKeySequence(Qt::Key_N), "ZugVorTaste", [this] { return rueckblick_.Vor(Zustand()); });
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
        if (!StufenMenuItems.front()->isEnabled())
            Ansager.Ansagen(QStringLiteral("Die Spielstärke lässt sich erst nach dem Spiel ändern."));
    });
    // After the game has taken the choice: the level it now holds.
    for (QAction* item : StufenMenuItems)
        connect(item, &QAction::triggered, this,
                [this] { Ansager.Ansagen(QStringLiteral("Spielstärke %1 gewählt.").arg(Stufenname(spiel_.Stufe()))); });
}

void TBrunicForm::ZeitenAnsagen() {
    QString text = QStringLiteral("Spieler %1, Computer %2").arg(SpielerZeitLabel->text(), ComputerZeitLabel->text());
    const QString bewertung = MeldungStatusBar->Panel(BewertungPanel)->text();
    if (!bewertung.isEmpty()) text += QStringLiteral(", Bewertung %1").arg(bewertung);
    Ansager.Ansagen(text + QStringLiteral(", Spielstärke %1").arg(Stufenname(spiel_.Stufe())));
}
