// The main window's side of the game: what the game tells it
// (TSpielBeobachter) shown in the labels, the status bar, the buttons, the
// menu's check marks, the board's state and cursor, and the two timers
// switched; what a screen reader is to say goes on to the game's announcer.
#include <QCoreApplication>

#include "core/stellung.h"
#include "ui/brunicform.h"
#include "ui/meldungstexte.h"
#include "ui/zuglabel.h"

namespace {

void LabelSetzen(QLabel* label, const std::string& text) { ZugLabelSetzen(label, QString::fromStdString(text)); }

// A label tells screen readers itself when its text really changes.
void PanelSetzen(TStatusleiste* leiste, int panel, const std::string& text) {
    leiste->PanelTextSetzen(panel, QString::fromStdString(text));
}

}  // namespace

void TBrunicForm::MeldungSetzen(const std::string& text) {
    PanelSetzen(MeldungStatusBar, MeldungPanel, text);
    spielansage_->MeldungGesetzt(text);
}

void TBrunicForm::SpielBegonnen(TSeite spielerseite) {
    LabelSetzen(SpielerZugLabel, "");
    LabelSetzen(ZugLabel, "");
    // The coordinate labels for the human's side, which the game has already set.
    BeschriftungSetzen();
    rueckblick_.Zuruecksetzen();
    spielansage_->SpielBegonnen(spielerseite, spiel_.Stufe());
}

// Each label shows the column letter or rank digit of the fields beside it; the board turns with them.
void TBrunicForm::BeschriftungSetzen() {
    static constexpr char Spalten[] = "ABCDEF";
    static constexpr char Zeilen[] = "123456";
    const bool weiss = Zustand().Spielerseite == Weiss;
    for (std::size_t i = 0; i < Brettgroesse; ++i) {
        const std::size_t j = weiss ? i : Brettgroesse - 1 - i;
        SpaltenLabels[i]->setText(QString(QChar::fromLatin1(Spalten[j])));
        ZeilenLabels[i]->setText(QString(QChar::fromLatin1(Zeilen[j])));
    }
    // The board turns with the side in the game's state.
    Brett->AllesAktualisieren();
}

// The board paints the game's position: a change is a repaint.
void TBrunicForm::StellungGeaendert(const TStellung&) { Brett->AllesAktualisieren(); }

void TBrunicForm::ZugGespielt(const TGespielterZug& zug) {
    LabelSetzen(zug.Seite == Zustand().Spielerseite ? SpielerZugLabel : ZugLabel, ZugAlsText(zug));
    const TFeldzug felder = AlsFeldzug(zug.Zug);
    Brett->FelderAktualisieren({felder.Von, felder.Nach});
    rueckblick_.Zuruecksetzen();
    spielansage_->ZugGespielt(zug);
}

// The board shows the game's selection: the field repaints inverted, or no longer.
void TBrunicForm::AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt) {
    Brett->FelderAktualisieren({feld});
    if (ausgewaehlt) LabelSetzen(SpielerZugLabel, EingabeText(feld));
    spielansage_->AuswahlGeaendert(feld, ausgewaehlt);
}

// A refusal's rule is shown, and said, in its words.
void TBrunicForm::EingabeVerworfen(TVerworfen wie, TRegelbruch bruch) {
    if (wie == TVerworfen::Abgelehnt) MeldungSetzen(Regeltext(bruch));
    LabelSetzen(SpielerZugLabel, EingabeLeerText);
    spielansage_->EingabeVerworfen(wie);
}

void TBrunicForm::BewertungGeaendert(std::int32_t spielbewertung) {
    PanelSetzen(MeldungStatusBar, BewertungPanel, std::to_string(spielbewertung));
}

// A clock keeps its place beside its title: only the move labels move to fit their box.
void TBrunicForm::UhrGeaendert(TSeite seite, std::uint32_t millisekunden) {
    QLabel* uhr = seite == Zustand().Spielerseite ? SpielerZeitLabel : ComputerZeitLabel;
    uhr->setText(QString::fromStdString(ZeitText(millisekunden)));
    uhr->adjustSize();
}

// The hand shows while the human is to move; while the computer is, its steps
// run. The computer's turn starts only once the window shows the position it
// starts from: the waiting paints (the human's move, its label) are done and
// flushed to the screen first, so the human's move is seen before the turn's
// first step takes the loop.
void TBrunicForm::ZugrechtGeaendert(TZugrecht zugrecht) {
    Brett->setCursor(zugrecht == TZugrecht::Mensch ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (zugrecht != TZugrecht::Computer) {
        ComputerzugTakt->stop();
        return;
    }
    if (!ComputerzugTakt->isActive()) QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    ComputerzugTakt->start();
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
void TBrunicForm::SpielBeendet(TSpielende grund) {
    PanelSetzen(MeldungStatusBar, MeldungPanel, Endetext(grund));
    spielansage_->SpielBeendet(grund);
}
