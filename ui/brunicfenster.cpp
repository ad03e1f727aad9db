// The main window's side of the game control's window interface (TFenster):
// texts, enabled states, the board's cursor, state and labels, and the
// timers, reached by name.
#include <QAccessible>
#include <QCoreApplication>

#include "ui/brunicform.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Screen readers announce a label or panel whose text changed: the computer's move, a message.
void AenderungMelden(QLabel* label) {
    QAccessibleEvent ereignis(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ereignis);
}

}  // namespace

QLabel* TBrunicForm::Beschriftung(TLabel label) const {
    switch (label) {
        case TLabel::SpielerZugLabel: return SpielerZugLabel;
        case TLabel::ZugLabel: return ZugLabel;
        case TLabel::SpielerZeitLabel: return SpielerZeitLabel;
        case TLabel::ComputerZeitLabel: return ComputerZeitLabel;
    }
    return nullptr;
}

TZeitgeber* TBrunicForm::Zeitgeber(TTimer timer) const {
    switch (timer) {
        case TTimer::SpielZeitTimer: return SpielZeitTimer;
        case TTimer::AlleZuegeTimer: return AlleZuegeTimer;
        case TTimer::ZugwahlTimer: return ZugwahlTimer;
        case TTimer::CompZugEndeTimer: return CompZugEndeTimer;
    }
    return nullptr;
}

void TBrunicForm::LabelSetzen(TLabel label, const std::string& text) {
    QLabel* ziel = Beschriftung(label);
    ziel->setText(Text(text));
    ziel->adjustSize();
    AenderungMelden(ziel);
}

void TBrunicForm::PanelSetzen(TStatusPanel panel, const std::string& text) {
    MeldungStatusBar->PanelTextSetzen(static_cast<int>(panel), Text(text));
    AenderungMelden(MeldungStatusBar->Panel(static_cast<int>(panel)));
}

void TBrunicForm::Aktivieren(TSteuerelement element, bool aktiv) {
    switch (element) {
        case TSteuerelement::SpielerStartButton: SpielerStartButton->setEnabled(aktiv); break;
        case TSteuerelement::CompStartButton: CompStartButton->setEnabled(aktiv); break;
        case TSteuerelement::AufgebenButton: AufgebenButton->setEnabled(aktiv); break;
        case TSteuerelement::AnfaengerMenuItem: AnfaengerMenuItem->setEnabled(aktiv); break;
        case TSteuerelement::FortgeschrittenerMenuItem: FortgeschrittenerMenuItem->setEnabled(aktiv); break;
        case TSteuerelement::ProfiMenuItem: ProfiMenuItem->setEnabled(aktiv); break;
    }
}

void TBrunicForm::HakenSetzen(TSteuerelement menuepunkt, bool gesetzt) {
    switch (menuepunkt) {
        case TSteuerelement::AnfaengerMenuItem: AnfaengerMenuItem->setChecked(gesetzt); break;
        case TSteuerelement::FortgeschrittenerMenuItem: FortgeschrittenerMenuItem->setChecked(gesetzt); break;
        case TSteuerelement::ProfiMenuItem: ProfiMenuItem->setChecked(gesetzt); break;
        default: break;  // buttons carry no check mark
    }
}

void TBrunicForm::CursorSetzen(TCursor cursor) {
    SpielFeldPaintBox->setCursor(cursor == TCursor::crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TBrunicForm::TimerEinschalten(TTimer timer, bool an) { Zeitgeber(timer)->EnabledSetzen(an); }

// The computer's turn starts only once the window shows the position it
// starts from: the waiting paints (the human's move, its label) are done and
// flushed to the screen first, so the human's move is seen before the turn's
// first step takes the loop.
void TBrunicForm::IntervallSetzen(TTimer timer, unsigned millisekunden) {
    if (timer == TTimer::AlleZuegeTimer && millisekunden > 0 && Zeitgeber(timer)->Intervall() == 0)
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    Zeitgeber(timer)->IntervallSetzen(millisekunden);
}

// The game marks a field with one call and unmarks it with a second.
void TBrunicForm::FeldMarkieren(int spalte, int zeile) {
    const TBrettfeld feld{zeile, spalte};
    SpielFeldPaintBox->AuswahlSetzen(SpielFeldPaintBox->Auswahl() == feld ? std::nullopt
                                                                          : std::optional<TBrettfeld>(feld));
}

// Each label shows the column letter or rank digit of the fields beside it; the board turns with them.
void TBrunicForm::BeschriftungSetzen() {
    static constexpr char Spalten[] = "ABCDEF";
    static constexpr char Zeilen[] = "123456";
    const bool weiss = Zustand().SpielerWeiss;
    for (std::size_t i = 0; i < Brettgroesse; ++i) {
        const std::size_t j = weiss ? i : Brettgroesse - 1 - i;
        spaltenLabels_[i]->setText(QString(QChar::fromLatin1(Spalten[j])));
        zeilenLabels_[i]->setText(QString(QChar::fromLatin1(Zeilen[j])));
    }
    SpielFeldPaintBox->GedrehtSetzen(!weiss);
}

unsigned TBrunicForm::Intervall(TTimer timer) const { return Zeitgeber(timer)->Intervall(); }
