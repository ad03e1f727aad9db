// The main window: the board, the buttons that start and resign a game, the
// clocks, the last moves, the status bar, the menus and the four timers. It
// is the window the game control talks to (TFenster); the game itself is
// decided there, and the board paints the game's state.
#pragma once

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>

#include "core/fenster.h"
#include "core/spielsteuerung.h"
#include "core/uhr.h"
#include "ui/brett.h"
#include "ui/statusleiste.h"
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
    int FeldGroesse() const override { return SpielFeldPaintBox->FeldGroesse(); }
    // The board paints the game's state: drawing is a change of the board's state and a repaint.
    void FeldMarkieren(int spalte, int zeile) override;
    void ZugZeichnen(TSeite, TZug zug) override {
        SpielFeldPaintBox->FelderAktualisieren({{zug.VonZeile, zug.VonSpalte}, {zug.NachZeile, zug.NachSpalte}});
    }
    void StellungZeichnen(const TStellung&) override { SpielFeldPaintBox->update(); }
    void BeschriftungSetzen() override;

    void EndeMenuItemClick();
    void InfoMenuItemClick();
    void RegelnMenuItemClick();
    void SpielfeldschwarzweissMenuItemClick();
    void SpielfeldrotgruenMenuItemClick();
    void FigurenschwarzweissMenuItemClick();
    void FigurenrotgruenMenuItemClick();

    TStatusleiste* MeldungStatusBar;
    QFrame* Panel1;
    TBrett* SpielFeldPaintBox;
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

protected:
    // Closing the main window ends the program, whatever other window is open.
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void SteuerelementeAnlegen();
    void MenueAnlegen();
    void TimerAnlegen();
    void FormCreate();
    void FarbenWaehlen(bool feldRotGruen, bool figurRotGruen);

    QLabel* Beschriftung(TLabel label) const;
    TZeitgeber* Zeitgeber(TTimer timer) const;

    TSystemUhr uhr_;
    TSystemZufall zufall_;  // seeded from the clock when the window is created
    TSpielsteuerung steuerung_;
    std::array<QLabel*, Brettgroesse> spaltenLabels_{};  // under the board, from the left
    std::array<QLabel*, Brettgroesse> zeilenLabels_{};   // beside it, from the bottom
    TRegelForm* regelForm_ = nullptr;
    TInfoForm* infoForm_ = nullptr;
};
