// The program's start: the three windows, created in their order, and the
// about window shown above the main window.
#pragma once

#include <memory>

#include "ui/brunicform.h"
#include "ui/infoform.h"
#include "ui/regelform.h"

class TProgramm {
public:
    // Needs the application object; the caller runs the message loop afterwards.
    void Starten();

    std::unique_ptr<TBrunicForm> BrunicForm;
    std::unique_ptr<TRegelForm> RegelForm;
    std::unique_ptr<TInfoForm> InfoForm;
};
