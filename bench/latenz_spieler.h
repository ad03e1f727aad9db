// Plays games against the real main window with mouse events on the board
// and measures each answer of the computer: from the press of the click that
// completes the human's move to the moment its reply is drawn, that is, when
// the loop has delivered the board's paint event that covers the computer's
// target field and the event around it (Qt's update request: the paint into
// the backing store and its flush to the window) has returned. In a real X
// server it also reads the window's pixels from the server: from the same
// press until the human's move, and until the computer's, is on the screen.
#pragma once

#include <QEventLoop>
#include <QRect>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "bench/latenz_anwendung.h"
#include "bench/latenz_bildschirm.h"
#include "core/typen.h"
#include "ui/fenster/brunicform.h"

// Milliseconds of one answer, in all and inside timer events: the computer's
// turn and the clock ticks that fell into it. The rest is the loop's own part.
struct TAntwort {
    double Gesamt;
    double InTimern;
    // Read from the X server; none offscreen.
    std::optional<double> SpielerzugGezeigt;
    std::optional<double> ComputerzugGezeigt;
};

class TLatenzspieler {
public:
    // fenstersystem: also watch the window's pixels in the X server.
    TLatenzspieler(TMessanwendung& anwendung, const TPartie& partie, TBrunicForm& form, bool fenstersystem);
    // The window sends events while it is destroyed: the hooks must not outlive the player.
    ~TLatenzspieler();
    TLatenzspieler(const TLatenzspieler&) = delete;
    TLatenzspieler& operator=(const TLatenzspieler&) = delete;

    // Plays up to `spiele` games at the level of the menu item `stufe`, the
    // human starting every other one, each ended after `zuege` human moves at
    // the latest.
    std::vector<TAntwort> StufeSpielen(QAction* stufe, int spiele, int zuege, std::mt19937& zufall);

private:
    using TUhr = std::chrono::steady_clock;

    void SpielSpielen(bool spielerWeiss, int zuege, std::mt19937& zufall, std::vector<TAntwort>& zeiten);
    // Runs the loop until the computer's move is drawn; false when the turn ended without one.
    bool AufComputerzugWarten();
    void FeldKlicken(TFeldNr feld);
    QRect Feldpixel(TFeldNr feld) const;
    // A move as the screen shows it: its from-field's centre in the field's colour, its to-field's in the mover's.
    std::vector<TPixelprobe> Zugproben(TFeldzug zug, TSeite seite) const;

    TMessanwendung& anwendung_;
    const TPartie& partie_;
    TBrunicForm& form_;
    QEventLoop* schleife_ = nullptr;
    bool druckMessen_ = false;
    std::optional<TUhr::time_point> druck_;
    std::optional<QRect> zielfeld_;  // set once the computer's move is applied
    bool gemalt_ = false;
    std::optional<TUhr::time_point> gezeichnet_;
    std::optional<TUhr::time_point> timerBeginn_;
    TUhr::duration inTimern_{};
    std::unique_ptr<TBildschirmwaechter> waechter_;
};
