// The main window's side of the game control's window interface (TFenster):
// texts, enabled states, the board's cursor and the timers, reached by name.
#include "ui/brunicform.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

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
}

void TBrunicForm::PanelSetzen(TStatusPanel panel, const std::string& text) {
    // A label tells screen readers itself when its text really changes.
    MeldungStatusBar->PanelTextSetzen(static_cast<int>(panel), Text(text));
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

void TBrunicForm::IntervallSetzen(TTimer timer, unsigned millisekunden) {
    Zeitgeber(timer)->IntervallSetzen(millisekunden);
}

unsigned TBrunicForm::Intervall(TTimer timer) const { return Zeitgeber(timer)->Intervall(); }
