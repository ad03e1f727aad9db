// The window of the command-line tools: the computer's turn only needs the
// timer intervals it sets itself; everything it would show is dropped.
#pragma once

#include <string>

#include "core/fenster.h"

class TStillesFenster final : public TFenster {
public:
    void LabelSetzen(TLabel, const std::string&) override {}
    void PanelSetzen(TStatusPanel, const std::string&) override {}
    void Aktivieren(TSteuerelement, bool) override {}
    void HakenSetzen(TSteuerelement, bool) override {}
    void CursorSetzen(TCursor) override {}
    void TimerEinschalten(TTimer, bool) override {}
    void IntervallSetzen(TTimer timer, unsigned ms) override { intervalle_[static_cast<int>(timer)] = ms; }
    unsigned Intervall(TTimer timer) const override { return intervalle_[static_cast<int>(timer)]; }
    int FeldGroesse() const override { return 64; }
    void FeldMarkieren(int, int) override {}
    void ZugZeichnen(TSeite, TZug) override {}
    void StellungZeichnen(const TStellung&) override {}
    void BeschriftungSetzen() override {}

private:
    unsigned intervalle_[4] = {};
};
