// The main window's side of the game: what the game tells it (TSpielSignale)
// shown in the labels, the status bar, the buttons and the menu's check
// marks. The board, its cells for screen readers and the announcer listen for
// themselves; the running game (TPartie) runs its own timers.
#include <algorithm>

#include "core/stellung.h"
#include "spiel/texte.h"
#include "ui/fenster/brunicform.h"
#include "ui/fenster/geometriezeile.h"
#include "ui/fenster/zuglabel.h"
#include "ui/worte/meldungstexte.h"

namespace {

void LabelSetzen(QLabel* label, const std::string& text) { ZugLabelSetzen(label, QString::fromStdString(text)); }

// A clock keeps its place beside its title; only the move labels are placed by their text.
void ZeitSetzen(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

// A label tells screen readers itself when its text really changes.
void PanelSetzen(TStatusleiste* leiste, int panel, const std::string& text) {
    leiste->PanelTextSetzen(panel, QString::fromStdString(text));
}

}  // namespace

void TBrunicForm::MeldungSetzen(const std::string& text) { PanelSetzen(MeldungStatusBar, MeldungPanel, text); }

void TBrunicForm::BannerZeigen() { MeldungSetzen(Bannertext()); }

void TBrunicForm::SpielBegonnen() {
    LabelSetzen(SpielerZugLabel, "");
    LabelSetzen(ZugLabel, "");
    // The coordinate labels for the human's side, which the game has already set.
    BeschriftungSetzen();
}

// Each label shows the column letter or rank digit of the fields beside it; the board turns with them by itself.
void TBrunicForm::BeschriftungSetzen() {
    const std::string spalten = Spaltennamen(Geometrie());
    std::string zeilen = Zeilennamen(Geometrie());
    std::reverse(zeilen.begin(), zeilen.end());  // the row labels count from the bottom
    for (std::size_t i = 0; i < Brettgroesse; ++i) {
        SpaltenLabels[i]->setText(QString(QChar::fromLatin1(spalten[i])));
        ZeilenLabels[i]->setText(QString(QChar::fromLatin1(zeilen[i])));
    }
}

void TBrunicForm::ZugGespielt(const TGespielterZug& zug) {
    LabelSetzen(zug.Seite == partie_.Zustand().Spielerseite ? SpielerZugLabel : ZugLabel, ZugAlsText(zug));
}

void TBrunicForm::AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt) {
    if (ausgewaehlt) LabelSetzen(SpielerZugLabel, EingabeText(feld));
}

// A refusal's rule is shown in its words; the announcer says them.
void TBrunicForm::EingabeVerworfen(TVerworfen wie, TRegelbruch bruch) {
    if (wie == TVerworfen::Abgelehnt) MeldungSetzen(Regeltext(bruch));
    LabelSetzen(SpielerZugLabel, EingabeLeerText);
}

void TBrunicForm::BewertungGeaendert(std::int32_t spielbewertung) {
    PanelSetzen(MeldungStatusBar, BewertungPanel, std::to_string(spielbewertung));
}

void TBrunicForm::UhrGeaendert(TSeite seite, std::uint32_t millisekunden) {
    ZeitSetzen(seite == partie_.Zustand().Spielerseite ? SpielerZeitLabel : ComputerZeitLabel, ZeitText(millisekunden));
}

void TBrunicForm::AktionenGeaendert(TAktionen aktionen) {
    SpielerStartButton->setEnabled(aktionen.Starten);
    CompStartButton->setEnabled(aktionen.Starten);
    AufgebenButton->setEnabled(aktionen.Aufgeben);
    for (QAction* stufe : StufenMenuItems) stufe->setEnabled(aktionen.StufeWaehlen);
}

void TBrunicForm::StufeGewaehlt(TStufe stufe) { StufenMenuItem(stufe)->setChecked(true); }

void TBrunicForm::ZuglisteUebergelaufen() { MeldungSetzen(Ueberlauftext()); }

// The actions and the cursor have changed with the end already; the message says how it came.
void TBrunicForm::SpielBeendet(TSpielende grund) { MeldungSetzen(Endetext(grund)); }
