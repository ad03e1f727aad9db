// A recording stand-in for the main window, a clock and a random source
// that tests control, and a driver that plays the computer's timer chain.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/fenster.h"
#include "core/notation.h"
#include "core/spielsteuerung.h"
#include "core/uhr.h"

class TFensterAttrappe : public TFenster {
public:
    std::map<TLabel, std::string> Labels;
    std::map<TStatusPanel, std::string> Panels;
    std::map<TSteuerelement, bool> Aktiv;
    std::map<TSteuerelement, bool> Haken;
    TCursor Cursor = TCursor::crDefault;
    std::map<TTimer, bool> Eingeschaltet;
    std::map<TTimer, unsigned> Intervalle{{TTimer::SpielZeitTimer, 100}};
    std::vector<std::string> Meldungen;       // every text written to the message panel
    std::vector<std::pair<int, int>> Marken;  // (spalte, zeile) of every FeldMarkieren call
    std::vector<TZug> GezeichneteZuege;
    int StellungenGezeichnet = 0;
    int BeschriftungenGesetzt = 0;

    void LabelSetzen(TLabel label, const std::string& text) override { Labels[label] = text; }
    void PanelSetzen(TStatusPanel panel, const std::string& text) override {
        Panels[panel] = text;
        if (panel == TStatusPanel::Meldung) Meldungen.push_back(text);
    }
    void Aktivieren(TSteuerelement element, bool aktiv) override { Aktiv[element] = aktiv; }
    void HakenSetzen(TSteuerelement element, bool gesetzt) override { Haken[element] = gesetzt; }
    void CursorSetzen(TCursor cursor) override { Cursor = cursor; }
    void TimerEinschalten(TTimer timer, bool an) override { Eingeschaltet[timer] = an; }
    void IntervallSetzen(TTimer timer, unsigned ms) override { Intervalle[timer] = ms; }
    unsigned Intervall(TTimer timer) const override {
        const auto it = Intervalle.find(timer);
        return it == Intervalle.end() ? 0 : it->second;
    }
    int FeldGroesse() const override { return 64; }
    void FeldMarkieren(int spalte, int zeile) override { Marken.emplace_back(spalte, zeile); }
    void ZugZeichnen(TSeite, TZug zug) override { GezeichneteZuege.push_back(zug); }
    void StellungZeichnen(const TStellung&) override { ++StellungenGezeichnet; }
    void BeschriftungSetzen() override { ++BeschriftungenGesetzt; }

    std::string Meldung() const { return Panels.count(TStatusPanel::Meldung) ? Panels.at(TStatusPanel::Meldung) : ""; }
    std::string Label(TLabel label) const { return Labels.count(label) ? Labels.at(label) : ""; }
};

// Every call is a fixed step later than the one before.
class TUhrAttrappe : public TUhr {
public:
    TTageszeit Zeit{12, 0, 0, 0};
    int SchrittMs = 7;
    TTageszeit Jetzt() override {
        const TTageszeit jetzt = Zeit;
        int ms = MillisekundenDesTages(Zeit) + SchrittMs;
        ms %= 24 * 60 * 60 * 1000;
        Zeit = {ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
        return jetzt;
    }
};

// Hands out the given numbers, then 0.99 (which never wins a tie); counts the draws.
class TZufallAttrappe : public TZufall {
public:
    std::deque<double> Zahlen;
    int Gezogen = 0;
    double Zufallszahl() override {
        ++Gezogen;
        if (Zahlen.empty()) return 0.99;
        const double r = Zahlen.front();
        Zahlen.pop_front();
        return r;
    }
};

// A game control wired to the stand-ins, plus the event loop of the
// computer's turn: whichever chain timer has a non-zero interval fires.
struct TSpielAufbau {
    TFensterAttrappe Fenster;
    TUhrAttrappe Uhr;
    TZufallAttrappe Zufall;
    TSpielsteuerung Steuerung{Fenster, Uhr, Zufall};

    TSpielAufbau() { Steuerung.FormCreate(); }

    // Fires one pending timer event; false when none is pending.
    bool EinEreignis() {
        if (Fenster.Intervall(TTimer::AlleZuegeTimer) > 0) {
            Steuerung.AlleZuegeTimerTimer();
        } else if (Fenster.Intervall(TTimer::ZugwahlTimer) > 0) {
            Steuerung.ZugwahlTimerTimer();
        } else if (Fenster.Intervall(TTimer::CompZugEndeTimer) > 0) {
            Steuerung.CompZugEndeTimerTimer();
        } else {
            return false;
        }
        return true;
    }

    void ComputerZiehenLassen() {
        for (int i = 0; i < 1000 && EinEreignis(); ++i) {
        }
        ASSERT_FALSE(EinEreignis()) << "the computer's turn did not end";
    }

    // The pixel at the centre of a cell, in the current orientation.
    void Klicken(int zeile, int spalte) {
        const bool weiss = Steuerung.Zustand().SpielerWeiss;
        const int x = weiss ? spalte : 7 - spalte;
        const int y = weiss ? zeile : 7 - zeile;
        Steuerung.SpielFeldPaintBoxMouseDown(x * 64 - 32, y * 64 - 32);
    }

    void Ziehen(int vonZeile, int vonSpalte, int nachZeile, int nachSpalte) {
        Klicken(vonZeile, vonSpalte);
        Klicken(nachZeile, nachSpalte);
    }

    // Starts a game and continues it from the given position; the computer's
    // turn is not started, tests fire it themselves when they want it.
    void SpielAb(std::string_view notation, std::int32_t spielbewertung = 0, bool spielerWeiss = true) {
        if (spielerWeiss) {
            Steuerung.SpielerStartButtonClick();
        } else {
            Steuerung.CompStartButtonClick();
            Fenster.IntervallSetzen(TTimer::AlleZuegeTimer, 0);
        }
        const TLeseergebnis gelesen = StellungLesen(notation);
        ASSERT_TRUE(gelesen.Gueltig) << gelesen.Fehler;
        Steuerung.StellungVorgeben(gelesen.Wert.Stellung, gelesen.Wert.AmZug, spielbewertung);
    }

    void ComputerzugStarten() { Fenster.IntervallSetzen(TTimer::AlleZuegeTimer, 1); }
};
