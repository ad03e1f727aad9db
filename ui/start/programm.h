// The program's start: the running game and the main window that shows it
// first, shown and painted; then the rules and about windows, created in their
// order, and the about window shown above the main window.
#pragma once

#include <QObject>
#include <memory>

#include "core/uhr.h"
#include "core/zufall.h"
#include "ui/fenster/brunicform.h"
#include "ui/fenster/infoform.h"
#include "ui/fenster/regelform.h"

class TProgramm {
public:
    // Needs the application object; the caller runs the message loop afterwards,
    // which creates the rules and about windows (NebenfensterAnlegen) once the
    // board has been painted.
    void Starten();

    // Creates the rules and about windows and shows the about window; only its first call acts.
    void NebenfensterAnlegen();

private:
    // The clock and random numbers of a game seeded by MORVEX_SAAT, made before the game they outlive.
    TSystemUhr uhr_;
    std::unique_ptr<TSystemZufall> gesaet_;

public:
    std::unique_ptr<TPartie> Partie;
    std::unique_ptr<TBrunicForm> BrunicForm;
    std::unique_ptr<TRegelForm> RegelForm;
    std::unique_ptr<TInfoForm> InfoForm;

private:
    std::unique_ptr<QObject> nachDemBrett_;
};
