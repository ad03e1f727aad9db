/*
 * Turns the arguments into one TStartauftrag and supplies the texts for the answers that need no
 * window. KommandozeileLesen goes through the arguments once, compares Qt's options with three
 * tables and returns at the first error; the options themselves stay in place for Qt. On the way
 * it notes a chosen platform and display, which FehlendeAnzeige then weighs against the
 * environment to tell whether a window can open.
 */
#include "ui/start/kommandozeile.h"

#include <algorithm>
#include <array>

namespace {

// Qt's own options (QGuiApplication, QApplication, the X11 platform), which Qt
// reads itself once it starts; those of the first list take the next argument
// as their value. Qt also accepts them with two dashes.
constexpr std::array<std::string_view, 17> QtMitWert{"platform",      "platformpluginpath",
                                                     "platformtheme", "qwindowgeometry",
                                                     "geometry",      "qwindowtitle",
                                                     "title",         "qwindowicon",
                                                     "icon",          "plugin",
                                                     "session",       "style",
                                                     "stylesheet",    "qmljsdebugger",
                                                     "display",       "name",
                                                     "visual"};
constexpr std::array<std::string_view, 7> QtOhneWert{"reverse", "testability", "widgetcount", "qdevel",
                                                     "qdebug",  "nograb",      "dograb"};
// Here the value sits in the same argument, so only the beginning is compared: "style=x" passes,
// while "platform=xcb" is in none of the tables and is refused.
constexpr std::array<std::string_view, 3> QtMitGleich{"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N>
bool Enthaelt(const std::array<std::string_view, N>& liste, std::string_view name) {
    return std::find(liste.begin(), liste.end(), name) != liste.end();
}

bool BeginntMitEinem(std::string_view name) {
    return std::any_of(QtMitGleich.begin(), QtMitGleich.end(),
                       [name](std::string_view anfang) { return name.starts_with(anfang); });
}

// Starts from a fresh job, so a platform or display read before the error is not carried along.
TStartauftrag Fehler(std::string meldung) {
    TStartauftrag auftrag;
    auftrag.Art = TStartauftrag::Fehler;
    auftrag.Meldung = "morvex: " + std::move(meldung) + "; »morvex --help« zeigt die Optionen.\n";
    return auftrag;
}

}  // namespace

TStartauftrag KommandozeileLesen(const std::vector<std::string_view>& argumente) {
    TStartauftrag auftrag;
    bool hilfe = false;
    bool version = false;
    bool geometrie = false;
    // Index 0 is the program's own name; with nothing after it the job stays Fenster.
    for (std::size_t i = 1; i < argumente.size(); ++i) {
        const std::string_view argument = argumente[i];
        if (argument == "-h" || argument == "--help") {
            hilfe = true;
        } else if (argument == "-v" || argument == "--version") {
            version = true;
        } else if (argument == "--brettgeometrie") {
            geometrie = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            // Two dashes count like one, as they do for Qt. A bare "--" leaves an empty name and
            // is refused as unknown; a single "-" fails the length test above and ends as an
            // unexpected argument.
            std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
            if (Enthaelt(QtMitWert, name)) {
                if (i + 1 == argumente.size())
                    return Fehler("der Option »" + std::string(argument) + "« fehlt ihr Wert");
                // Steps over the value so that it is not judged as an option: in "-platform
                // --help" the second word is the platform's value and asks for no help.
                ++i;
                if (name == "platform") auftrag.Plattform = argumente[i];
                if (name == "display") auftrag.AnzeigeGenannt = true;
            } else if (!Enthaelt(QtOhneWert, name) && !BeginntMitEinem(name)) {
                return Fehler("unbekannte Option »" + std::string(argument) + "«");
            }
        } else {
            // Morvex opens no files: a name given here would be silently ignored.
            return Fehler("unerwartetes Argument »" + std::string(argument) + "«");
        }
    }
    // Decided only after the whole line has been read, so "--help x" is still an error. Of several
    // own options help wins over version and version over the geometry, in whatever order they
    // were given.
    if (hilfe)
        auftrag.Art = TStartauftrag::Hilfe;
    else if (version)
        auftrag.Art = TStartauftrag::Version;
    else if (geometrie)
        auftrag.Art = TStartauftrag::Brettgeometrie;
    return auftrag;
}

std::string Hilfetext() {
    return "Aufruf: morvex [OPTION]\n"
           "Öffnet das Fenster, in dem Sie das Brettspiel Brunic gegen den Computer spielen.\n"
           "\n"
           "  -h, --help          diese Hilfe zeigen\n"
           "  -v, --version       Name und Version zeigen\n"
           "  --brettgeometrie    die Lage des Bretts im Fenster als eine Zeile ausgeben (für Skripte)\n"
           "\n"
           "Die allgemeinen Optionen von Qt, etwa -platform, -style oder -reverse, wertet Qt selbst aus.\n";
}

std::string Versionstext() { return "Morvex " MORVEX_VERSION "\n"; }

std::optional<std::string> FehlendeAnzeige([[maybe_unused]] const TStartauftrag& auftrag,
                                           [[maybe_unused]] std::string (*umgebung)(const char* name)) {
#ifdef _WIN32
    // Windows always has its desktop.
    return std::nullopt;
#else
    // The option goes before the environment variable.
    std::string plattform = auftrag.Plattform.empty() ? umgebung("QT_QPA_PLATFORM") : auftrag.Plattform;
    // A list ("wayland;xcb") is tried in its order; its first entry decides here.
    plattform = plattform.substr(0, plattform.find(';'));
    // Prefixes, so that a longer name such as "wayland-egl" counts too. An empty name means that
    // Qt chooses for itself, which is taken as a platform with a screen.
    const bool bildschirmPlattform =
        plattform.empty() || plattform.starts_with("xcb") || plattform.starts_with("wayland");
    // Other platforms, "offscreen" for one, need no display, and a display named by option makes
    // the two variables below irrelevant.
    if (!bildschirmPlattform || auftrag.AnzeigeGenannt) return std::nullopt;
    if (!umgebung("DISPLAY").empty() || !umgebung("WAYLAND_DISPLAY").empty()) return std::nullopt;
    return "morvex: Kein Bildschirm ist erreichbar, denn weder DISPLAY (X11) noch WAYLAND_DISPLAY (Wayland) "
           "ist gesetzt.\n";
#endif
}
