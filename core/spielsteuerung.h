// The game control: runs one game from its start to its end. Every public
// operation is an event of the main window; the window is reached only
// through TFenster, so a whole game can be played without one.
#pragma once

#include <cstdint>
#include <string>

#include "core/fenster.h"
#include "core/spielzustand.h"
#include "core/uhr.h"
#include "engine/zugwahl.h"

inline const std::string Bannertext = "Morvex – Brunic gegen den Computer";
inline const std::string KeinZugText = "Morvex kann nicht mehr ziehen. Du hast gewonnen!";

class TSpielsteuerung {
public:
    TSpielsteuerung(TFenster& fenster, TUhr& uhr, TZufall& zufall);

    const TSpielzustand& Zustand() const { return zustand_; }
    const TZugwahl& Zugwahl() const { return zugwahl_; }

    // The game's part of the main window's creation: start values and banner.
    void FormCreate();

    // Continues the running game from a given position, for tests and tools:
    // sets the position, the side to move and the score, and counts the pieces.
    void StellungVorgeben(const TStellung& stellung, TSeite amZug, std::int32_t spielbewertung);

    void NeuesSpiel(TStellung& stellung);
    void SpielBeenden();

    void SpielerStartButtonClick();
    void CompStartButtonClick();
    void SpielFeldPaintBoxMouseDown(int x, int y);
    // Escape after a first click: the piece is no longer selected, its mark goes.
    void AuswahlAufheben();
    void AufgebenButtonClick();

    void SpielZeitTimerTimer();
    void AlleZuegeTimerTimer();
    void ZugwahlTimerTimer();
    void CompZugEndeTimerTimer();

    void AnfaengerMenuItemClick();
    void FortgeschrittenerMenuItemClick();
    void ProfiMenuItemClick();

private:
    // A running game disables the start buttons and the levels, enables
    // resigning and runs the human's clock; its end reverses all of it.
    void SteuerelementeSchalten(bool spielLaeuft);
    // Stops the timer chain of the computer's turn wherever it stands.
    void ComputerzugAbbrechen();
    void SpielerzugSpielen();
    // Scores LetzterZug for AmZug (vorzeichen +1 for the computer, -1 for the
    // human, as the score is the computer's), shows, applies and draws it;
    // true when the move wins.
    bool ZugSpielen(int vorzeichen, TLabel zuglabel);
    void StaerkeWaehlen(TSpielstaerke staerke, TSteuerelement menuepunkt);
    void BewertungZeigen();

    TFenster& fenster_;
    TUhr& uhr_;
    TZufall& zufall_;
    TSpielzustand zustand_;
    TZugwahl zugwahl_;
};
