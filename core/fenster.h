// Everything the game control asks of the main window. The Qt window
// implements it; tests implement it with a recording fake, so a whole game
// runs without a window.
#pragma once

#include <string>

#include "core/meldung.h"
#include "core/typen.h"

enum class TLabel { SpielerZugLabel, ZugLabel, SpielerZeitLabel, ComputerZeitLabel };

// Panel 0 of MeldungStatusBar shows messages, panel 1 the running score.
enum class TStatusPanel { Meldung = 0, Bewertung = 1 };

// The controls the game enables and disables, and whose check marks it sets.
enum class TSteuerelement {
    SpielerStartButton,
    CompStartButton,
    AufgebenButton,
    AnfaengerMenuItem,
    FortgeschrittenerMenuItem,
    ProfiMenuItem,
};

enum class TCursor { crDefault, crHandPoint };

// The three timers of the computer's turn stay enabled and are switched by
// their interval: 0 stops one, 1 makes it fire as soon as the loop is free.
enum class TTimer { SpielZeitTimer, AlleZuegeTimer, ZugwahlTimer, CompZugEndeTimer };

class TFenster : public TMeldungsZiel {
public:
    virtual void LabelSetzen(TLabel label, const std::string& text) = 0;
    virtual void PanelSetzen(TStatusPanel panel, const std::string& text) = 0;
    void MeldungSetzen(const std::string& text) final { PanelSetzen(TStatusPanel::Meldung, text); }

    virtual void Aktivieren(TSteuerelement element, bool aktiv) = 0;
    virtual void HakenSetzen(TSteuerelement menuepunkt, bool gesetzt) = 0;
    virtual void CursorSetzen(TCursor cursor) = 0;

    virtual void TimerEinschalten(TTimer timer, bool an) = 0;
    virtual void IntervallSetzen(TTimer timer, unsigned millisekunden) = 0;
    virtual unsigned Intervall(TTimer timer) const = 0;

    // Edge length of one field in pixels; the board is 6 fields plus a frame.
    virtual int FeldGroesse() const = 0;

    // Drawing on the board.
    virtual void FeldMarkieren(int spalte, int zeile) = 0;  // toggles: a second call restores the field
    virtual void ZugZeichnen(TSeite seite, TZug zug) = 0;   // after the move is applied to the game's position
    virtual void StellungZeichnen(const TStellung& stellung) = 0;
    virtual void BeschriftungSetzen() = 0;  // coordinate labels for the current orientation
};
