// The main window's keys and its side of screen reading: the window's keys
// bound from the key table; the clocks change without a word, the board says
// its keys once and its edge, F1 names every key, one key speaks both clocks,
// the score and the level, four give the board at a glance (the focus field's
// row and column, each side's pieces), others read the game back whole, newest
// first, ply by ply or the last move in full, and the level menu confirms a
// choice or says why it is locked.
#include <QGuiApplication>
#include <QShortcut>
#include <QTimer>
#include <array>
#include <utility>

#include "core/uhr.h"
#include "ui/fenster/brunicform.h"
#include "ui/fenster/fokusrueckkehr.h"
#include "ui/fenster/menuetasten.h"
#include "ui/fenster/stilleanzeige.h"
#include "ui/fenster/zugeingabe.h"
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
    // Whose pieces were said short by the key just before this one, if it was F or Shift+F.
    const std::optional<bool> uebersicht = std::exchange(uebersichtGesagt_, std::nullopt);
    switch (aktion) {
        case TTastenaktion::Reihe: Ansager.Ansagen(Reihenuebersicht(*Brett, Brett->Fokusfeld())); return;
        case TTastenaktion::Spalte: Ansager.Ansagen(Spaltenuebersicht(*Brett, Brett->Fokusfeld())); return;
        case TTastenaktion::EigeneFiguren: FigurenAnsagen(true, uebersicht == true); return;
        case TTastenaktion::MorvexFiguren: FigurenAnsagen(false, uebersicht == false); return;
        case TTastenaktion::LetzterZug: Ansager.Ansagen(LetzterZugVoll(partie_.Zustand())); return;
        case TTastenaktion::LetzteZuege: Ansager.Ansagen(LetzteZuege(partie_.Zustand())); return;
        case TTastenaktion::GanzesSpiel: Ansager.Ansagen(GanzesSpiel(partie_.Zustand())); return;
        case TTastenaktion::ZugZurueck: Ansager.Ansagen(partie_.ZugZurueck()); return;
        case TTastenaktion::ZugVor: Ansager.Ansagen(partie_.ZugVor()); return;
        case TTastenaktion::Zeiten: ZeitenAnsagen(); return;
        case TTastenaktion::Tastenhilfe: TastenhilfeGeben(); return;
        case TTastenaktion::Menueleiste: Menuetasten->LeisteOeffnen(); return;
        case TTastenaktion::ZugEintippen: Zugeingabe->Oeffnen(); return;
        default: return;
    }
}

// The short form first; the same key again, with nothing between, the long one.
void TBrunicForm::FigurenAnsagen(bool eigene, bool nochmal) {
    Ansager.Ansagen(nochmal ? Figurenuebersicht(*Brett, eigene) : Figurenkurz(*Brett, eigene));
    if (!nochmal) uebersichtGesagt_ = eigene;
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
    // Anything else between two presses of F or Shift+F makes the second a short form again.
    const auto vergessen = [this] { uebersichtGesagt_.reset(); };
    connect(Brett, &TBrett::FokusGewandert, this, vergessen);
    connect(&partie_.Signale(), &TSpielSignale::ZugGespielt, this, vergessen);
    connect(&partie_.Signale(), &TSpielSignale::AuswahlGeaendert, this, vergessen);
    connect(&partie_.Signale(), &TSpielSignale::SpielBegonnen, this, vergessen);
    // At the edge the focus field stays where it is and no focus event comes: a word says why.
    connect(Brett, &TBrett::FokusAmRand, this, [this] { Ansager.Ansagen(QStringLiteral("Rand.")); });
    StufenmenueAnsagen();
    FarbwahlAnsagen();
}

// A key on the board that chooses no field: no game runs, or the computer is thinking.
void TBrunicForm::OhneZugrechtErklaeren() {
    if (partie_.Zugrecht() == TZugrecht::Computer) {
        Ansager.Ansagen(QStringLiteral("Morvex ist am Zug."), TAnsageArt::Ablehnung);
        return;
    }
    Ansager.Ansagen(QStringLiteral("Kein Spiel läuft. Ein neues Spiel beginnt mit dem Knopf %1 oder %2, "
                                   "Tab führt zu ihnen, Eingabe oder Leertaste drückt ihn.")
                        .arg(SpielerStartButton->text(), CompStartButton->text()),
                    TAnsageArt::Ablehnung);
}

void TBrunicForm::StufenmenueAnsagen() {
    connect(SpielstaerkeMenue, &QMenu::aboutToShow, this, [this] {
        const QString eingestellt = QStringLiteral("Eingestellt: %1.").arg(Stufenname(partie_.Stufe()));
        // Its items are disabled during a game, and a reader that skips them would say nothing more.
        if (!StufenMenuItems.front()->isEnabled()) {
            Ansager.Ansagen(QStringLiteral("Die Spielstärke lässt sich erst nach dem Spiel ändern. ") + eingestellt,
                            TAnsageArt::Ablehnung);
            return;
        }
        Ansager.Ansagen(eingestellt);
        // Opened by keys, it starts on the level that is set, after Qt and the menu keys have highlighted the
        // first item. A mouse opens it as it always did.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
        QTimer::singleShot(0, SpielstaerkeMenue, [this] {
            if (SpielstaerkeMenue->isVisible()) SpielstaerkeMenue->setActiveAction(StufenMenuItem(partie_.Stufe()));
        });
    });
    // After the game has taken the choice: the level it now holds.
    for (QAction* item : StufenMenuItems)
        connect(item, &QAction::triggered, this, [this] {
            Ansager.Ansagen(QStringLiteral("Spielstärke %1 gewählt.").arg(Stufenname(partie_.Stufe())));
        });
}

// A colour scheme chosen is confirmed; the start buttons take the pieces' colours, so their new names are said.
void TBrunicForm::FarbwahlAnsagen() {
    const std::array<std::pair<QAction*, QString>, 4> saetze{{
        {SpielfeldschwarzweissMenuItem, QStringLiteral("Spielfeld schwarz und weiß gewählt.")},
        {SpielfeldrotgruenMenuItem, QStringLiteral("Spielfeld rot und grün gewählt.")},
        {FigurenschwarzweissMenuItem,
         QStringLiteral("Figuren schwarz und weiß gewählt, die Startknöpfe heißen weiss und schwarz.")},
        {FigurenrotgruenMenuItem, QStringLiteral("Figuren rot und grün gewählt, die Startknöpfe heißen grün und rot.")},
    }};
    for (const auto& [item, satz] : saetze)
        connect(item, &QAction::triggered, this, [this, satz = satz] { Ansager.Ansagen(satz); });
}

// From the game's values, as the clocks and the status bar show them; the score from the first game on.
void TBrunicForm::ZeitenAnsagen() {
    const TSpielzustand& z = partie_.Zustand();
    const auto zeit = [&z](TSeite seite) { return QString::fromStdString(ZeitText(z.Zeit[seite])); };
    QString text = QStringLiteral("Spieler %1, Computer %2").arg(zeit(z.Spielerseite), zeit(z.Computerseite()));
    if (z.SpielGestartet) text += QStringLiteral(", Bewertung %1").arg(z.Spielbewertung);
    Ansager.Ansagen(text + QStringLiteral(", Spielstärke %1").arg(Stufenname(partie_.Stufe())));
}
