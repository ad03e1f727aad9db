// The program's command line, read before Qt starts, so that help, version
// and a wrong call answer without a display: its own options, Qt's options
// (left for Qt to read), and what is missing when no display can be reached.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TStartauftrag {
    enum TArt { Fenster, Hilfe, Version, Brettgeometrie, Fehler };
    TArt Art = Fenster;
    std::string Meldung;          // Fehler: the one line for standard error
    std::string Plattform;        // the value of Qt's -platform, if given
    bool AnzeigeGenannt = false;  // Qt's -display names the X server itself
};

TStartauftrag KommandozeileLesen(const std::vector<std::string_view>& argumente);

// The short usage (--help) and the name and version (--version), each ending in a newline.
std::string Hilfetext();
std::string Versionstext();

// The sentence that says which display is missing, or nothing when Qt can open
// its window. umgebung reads an environment variable ("" when unset).
std::optional<std::string> FehlendeAnzeige(const TStartauftrag& auftrag, std::string (*umgebung)(const char* name));
