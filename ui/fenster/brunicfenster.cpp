// The main window's side of the game: what the game tells it (TSpielSignale)
// shown in the labels, the status bar, the buttons and the menu's check
// marks, and the two timers switched. The board, its cells for screen
// readers and the announcer listen for themselves.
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
    rueckblick_.Zuruecksetzen();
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
    LabelSetzen(zug.Seite == Zustand().Spielerseite ? SpielerZugLabel : ZugLabel, ZugAlsText(zug));
    rueckblick_.Zuruecksetzen();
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
    ZeitSetzen(seite == Zustand().Spielerseite ? SpielerZeitLabel : ComputerZeitLabel, ZeitText(millisekunden));
}

// While the computer is to move, its steps run. Its turn starts only once the
// window shows the position it starts from: the first step waits behind the
// repaints already asked for (the human's move, its label), so the human's
// move is seen before the turn takes the loop.
void TBrunicForm::ZugrechtGeaendert(TZugrecht zugrecht) {
    if (zugrecht != TZugrecht::Computer) {
        ComputerzugTakt->stop();
        return;
    }
    if (ComputerzugTakt->isActive()) return;
    nachDemMalen_->Einreihen([this] {
        if (spiel_.Zugrecht() == TZugrecht::Computer) ComputerzugTakt->start();
    });
}

void TBrunicForm::AktionenGeaendert(TAktionen aktionen) {
    SpielerStartButton->setEnabled(aktionen.Starten);
    CompStartButton->setEnabled(aktionen.Starten);
    AufgebenButton->setEnabled(aktionen.Aufgeben);
    for (QAction* stufe : StufenMenuItems) stufe->setEnabled(aktionen.StufeWaehlen);
    // A clock already running keeps its count.
    if (aktionen.UhrLaeuft && !SpielerUhrTakt->isActive())
        SpielerUhrTakt->start();
    else if (!aktionen.UhrLaeuft)
        SpielerUhrTakt->stop();
}

void TBrunicForm::StufeGewaehlt(TStufe stufe) { StufenMenuItem(stufe)->setChecked(true); }

void TBrunicForm::ZuglisteUebergelaufen() { MeldungSetzen(Ueberlauftext()); }

// The actions and the cursor have changed with the end already; the message says how it came.
void TBrunicForm::SpielBeendet(TSpielende grund) { MeldungSetzen(Endetext(grund)); }
