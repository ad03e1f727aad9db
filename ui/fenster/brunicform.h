// The main window: the board, the buttons that start and resign a game, the
// clocks, the last moves, the status bar and the menus. It shows the running
// game (TPartie) by what the game tells it (TSpielSignale) and hands it what
// the person does: the board's clicks and keys become chosen fields, the
// buttons and menus its commands. It owns no game state and runs no timer of
// the game; the board paints the game's state.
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
#include <memory>
#include <optional>

#include "ui/brett/brett.h"
#include "ui/fenster/statusleiste.h"
#include "ui/partie/partie.h"
#include "ui/worte/tasten.h"
#include "ui/zugang/ansage.h"
#include "ui/zugang/spielansage.h"

class TRegelForm;
class TInfoForm;
class TMenueTasten;
class TFokusRueckkehr;
class TLesertasten;
class TZugeingabe;

class TBrunicForm : public QMainWindow {
    Q_OBJECT

public:
    // partie: the running game it shows, which outlives it.
    explicit TBrunicForm(TPartie& partie, QWidget* eltern = nullptr);

    // The windows that "Regeln" and "Info" show; they are created after this one.
    void FensterZuordnen(TRegelForm& regelForm, TInfoForm& infoForm);

    // Where the fields lie on the board, for the running game's orientation.
    TBrettGeometrie Geometrie() const { return Brett->Geometrie(); }

    // The menu commands that belong to the window itself.
    void Beenden();
    void InfoZeigen();
    void RegelnZeigen();
    // F1: the keys spoken to a screen reader, or without one the rules window on "Steuerung".
    void TastenhilfeGeben();

    // Screen readers: announces both clocks, the score and the level (the key Z).
    void ZeitenAnsagen();
    // Screen readers: one side's pieces, short, or in full when its key came just before with nothing between
    // (F and Shift+F).
    void FigurenAnsagen(bool eigene, bool nochmal);
    // Screen readers: why Enter or Space on the board did nothing.
    void OhneZugrechtErklaeren();

    // The status bar's two panels: the message and the running score.
    static constexpr int MeldungPanel = 0;
    static constexpr int BewertungPanel = 1;
    TStatusleiste* MeldungStatusBar;
    QFrame* BrettRahmen;  // the board with its coordinate labels
    TBrett* Brett;
    QWidget* FeldMass;                                  // never shown: its height gives the field size
    std::array<QLabel*, Brettgroesse> SpaltenLabels{};  // under the board, from the left: "SpalteALabel" ...
    std::array<QLabel*, Brettgroesse> ZeilenLabels{};   // beside it, from the bottom: "Zeile1Label" ...
    QGroupBox* ComputerZugBox;
    QLabel* ZugLabel;
    QGroupBox* NeuesSpielBox;
    QPushButton* SpielerStartButton;
    QPushButton* CompStartButton;
    QGroupBox* SpielendeBox;
    QPushButton* AufgebenButton;
    QPushButton* RemisButton;
    QGroupBox* ZeitenBox;
    QLabel* SpielerZeitTitel;
    QLabel* SpielerZeitLabel;
    QLabel* ComputerZeitTitel;
    QLabel* ComputerZeitLabel;
    QGroupBox* SpielerZugBox;
    QLabel* SpielerZugLabel;

    QMenuBar* Hauptmenue;
    QAction* InfoMenuItem;
    QMenu* SpielstaerkeMenue;
    std::array<QAction*, Stufen.size()> StufenMenuItems{};  // in the order of TStufe
    QAction* StufenMenuItem(TStufe stufe) const { return StufenMenuItems[static_cast<std::size_t>(stufe)]; }
    QMenu* FarbwahlMenue;
    QMenu* SpielfeldMenue;
    QAction* SpielfeldschwarzweissMenuItem;
    QAction* SpielfeldrotgruenMenuItem;
    QMenu* FigurenMenue;
    QAction* FigurenschwarzweissMenuItem;
    QAction* FigurenrotgruenMenuItem;
    QAction* RegelnMenuItem;
    QAction* EndeMenuItem;
    // F10 and the letters of the menus.
    TMenueTasten* Menuetasten;
    // The keyboard back in this window after the rules or the about window, a menu or Escape on the bar.
    TFokusRueckkehr* Fokusrueckkehr;
    // No key of the program fires while a screen reader's modifier (Insert, Caps Lock) is held.
    TLesertasten* Lesertasten;
    // A move typed by its fields after G.
    TZugeingabe* Zugeingabe;

    // What a screen reader is to speak at once, wherever the focus is.
    TAnsager Ansager{*this};

protected:
    // Closing the main window ends the program, whatever other window is open.
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void SteuerelementeAnlegen();
    QWidget* ClientAnlegen();
    void BrettAnlegen(QWidget* client);
    void KoordinatenAnlegen();
    void KnoepfeAnlegen(QWidget* client);
    void AnzeigenAnlegen(QWidget* client);
    void SteuerelementeVerbinden();
    void SpielVerbinden();
    void MenueAnlegen();
    void SpielstaerkeMenueAnlegen();
    void FarbwahlMenueAnlegen();
    void ZugangEinrichten();
    void StufenmenueAnsagen();
    // The window's keys of the key table, and what each does.
    void TastenBinden();
    void TasteAusfuehren(TTastenaktion aktion);
    void FarbwahlAnsagen();
    // A start button used by keys hands its focus to the board, not on to "Aufgeben".
    void SpielStartenMit(QPushButton* knopf, TSeite seite);
    // Measures the board and shows the state before the first game.
    void Einrichten();
    void FeldGewaehlt(TFeldNr feld);
    // The coordinate labels and the board's orientation for the human's side.
    void BeschriftungSetzen();

    // The status bar's message: the banner, a refusal, a full move list, an end.
    void MeldungSetzen(const std::string& text);
    // The status bar's title, while the game has nothing to report (NichtsZuMelden).
    void BannerZeigen();
    // The window's part of the game's notifications of the same names: labels, status bar, buttons, menus, clocks.
    void SpielBegonnen();
    void ZugGespielt(const TGespielterZug& zug);
    void AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt);
    void EingabeVerworfen(TVerworfen wie, TRegelbruch bruch);
    void BewertungGeaendert(std::int32_t spielbewertung);
    void UhrGeaendert(TSeite seite, std::uint32_t millisekunden);
    void AktionenGeaendert(TAktionen aktionen);
    void StufeGewaehlt(TStufe stufe);
    void ZuglisteUebergelaufen();
    void SpielBeendet(TSpielende grund);
    // The menus' check marks and the start buttons' captions for the colours.
    void FarbschemaGeaendert(TFarbschema farbschema);

    TPartie& partie_;
    // The game in words for screen readers; made with the board, before the game tells anything.
    std::unique_ptr<TSpielAnsage> spielansage_;
    bool beschreibungGesagt_ = false;       // the board's keys, said at its first focus
    std::optional<bool> uebersichtGesagt_;  // whose pieces were said short last, with nothing said or done since
    TRegelForm* regelForm_ = nullptr;
    TInfoForm* infoForm_ = nullptr;
};
