// The main window: the board, the buttons that start and resign a game, the
// clocks, the last moves, the status bar, the menus and the four timers. It
// is the window the game control talks to (TFenster); the game itself is
// decided there, the drawing is done by the board view.
#pragma once

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <optional>

#include "core/fenster.h"
#include "core/spielsteuerung.h"
#include "core/uhr.h"
#include "ui/ansage.h"
#include "ui/brettansicht.h"
#include "ui/brettfokus.h"
#include "ui/statusleiste.h"
#include "ui/zeichenflaeche.h"
#include "ui/zeitgeber.h"

class TRegelForm;
class TInfoForm;

class TBrunicForm : public QMainWindow, public TFenster {
    Q_OBJECT

public:
    explicit TBrunicForm(QWidget* eltern = nullptr);

    // The windows that "Regeln" and "Info" show; they are created after this one.
    void FensterZuordnen(TRegelForm& regelForm, TInfoForm& infoForm);

    const TSpielzustand& Zustand() const { return steuerung_.Zustand(); }

    // TFenster
    void LabelSetzen(TLabel label, const std::string& text) override;
    void PanelSetzen(TStatusPanel panel, const std::string& text) override;
    void Aktivieren(TSteuerelement element, bool aktiv) override;
    void HakenSetzen(TSteuerelement menuepunkt, bool gesetzt) override;
    void CursorSetzen(TCursor cursor) override;
    void TimerEinschalten(TTimer timer, bool an) override;
    void IntervallSetzen(TTimer timer, unsigned millisekunden) override;
    unsigned Intervall(TTimer timer) const override;
    int FeldGroesse() const override { return brett_->FeldGroesse(); }
    void FeldMarkieren(int spalte, int zeile) override { brett_->FeldMarkieren(spalte, zeile); }
    void ZugZeichnen(TSeite seite, TZug zug) override { brett_->ZugZeichnen(seite, zug); }
    void StellungZeichnen(const TStellung& stellung) override { brett_->StellungZeichnen(stellung); }
    void BeschriftungSetzen() override { brett_->BeschriftungSetzen(); }

    void EndeMenuItemClick();
    void InfoMenuItemClick();
    void RegelnMenuItemClick();
    void SpielfeldschwarzweissMenuItemClick();
    void SpielfeldrotgruenMenuItemClick();
    void FigurenschwarzweissMenuItemClick();
    void FigurenrotgruenMenuItemClick();

    // Screen readers: announces both clocks and the score (the key Z).
    void ZeitenAnsagen();

    TStatusleiste* MeldungStatusBar;
    QFrame* Panel1;
    TZeichenflaeche* SpielFeldPaintBox;
    TBrettFokus* SpielFeldFokus;  // the keys on the board
    QWidget* EinzelFeldShape;
    QLabel *SpalteALabel, *SpalteBLabel, *SpalteCLabel, *SpalteDLabel, *SpalteELabel, *SpalteFLabel;
    QLabel *Zeile1Label, *Zeile2Label, *Zeile3Label, *Zeile4Label, *Zeile5Label, *Zeile6Label;
    QGroupBox* GroupBox1;
    QLabel* ZugLabel;
    QGroupBox* GroupBox2;
    QPushButton* SpielerStartButton;
    QPushButton* CompStartButton;
    QGroupBox* GroupBox3;
    QPushButton* AufgebenButton;
    QPushButton* RemisButton;
    QGroupBox* GroupBox4;
    QLabel* Label13;
    QLabel* SpielerZeitLabel;
    QLabel* Label15;
    QLabel* ComputerZeitLabel;
    QGroupBox* GroupBox5;
    QLabel* SpielerZugLabel;

    QMenuBar* MainMenu1;
    QAction* InfoMenuItem;
    QMenu* SchwierigkeitsgradMenuItem;
    QAction* AnfaengerMenuItem;
    QAction* FortgeschrittenerMenuItem;
    QAction* ProfiMenuItem;
    QMenu* FarbwahlMenuItem;
    QMenu* SpielfeldMenuItem;
    QAction* SpielfeldschwarzweissMenuItem;
    QAction* SpielfeldrotgruenMenuItem;
    QMenu* FigurenMenuItem;
    QAction* FigurenschwarzweissMenuItem;
    QAction* FigurenrotgruenMenuItem;
    QAction* RegelnMenuItem;
    QAction* EndeMenuItem;

    TZeitgeber* SpielZeitTimer;
    TZeitgeber* AlleZuegeTimer;
    TZeitgeber* CompZugEndeTimer;
    TZeitgeber* ZugwahlTimer;

    // What a screen reader is to speak at once, wherever the focus is.
    TAnsager Ansager{*this};

protected:
    // Closing the main window ends the program, whatever other window is open.
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void SteuerelementeAnlegen();
    void MenueAnlegen();
    void TimerAnlegen();
    void FormCreate();
    void ZugangEinrichten();

    QLabel* Beschriftung(TLabel label) const;
    TZeitgeber* Zeitgeber(TTimer timer) const;

    TSystemUhr uhr_;
    TSystemZufall zufall_;  // seeded from the clock when the window is created
    TSpielsteuerung steuerung_;
    std::optional<TBrettansicht> brett_;
    TRegelForm* regelForm_ = nullptr;
    TInfoForm* infoForm_ = nullptr;
};
