// morvex-latenz: how long the human waits for the computer's answer in the
// real main window. Seeded random games at each level are entered by mouse
// events on the board; per level it prints the number of answers and the
// median, 90th percentile and longest time from the click that completes the
// human's move until the computer's move is drawn, and the medians of the
// part spent inside timer events (the turn's computing and clock ticks) and
// of the rest (event loop, timers' waits, painting). With --x11 it runs in
// the X server of DISPLAY (Xvfb will do) and adds the medians of click ->
// human's move on the screen and click -> computer's move on the screen, read
// back from the server's pixels of the window.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/latenz_anwendung.h"
#include "bench/latenz_spieler.h"
#include "ui/fenster/brunicform.h"

namespace {

struct TOptionen {
    int Spiele = 20;
    int Zuege = 20;
    unsigned Saat = 1;
    bool X11 = false;
};

[[noreturn]] void Gebrauch() {
    std::fprintf(stderr,
                 "usage: morvex-latenz [--spiele N] [--zuege N] [--saat N] [--x11]\n"
                 "  --spiele N  games per level (default 20; the human starts every other one)\n"
                 "  --zuege N   human moves per game at most (default 20)\n"
                 "  --saat N    seed of the human's random moves (default 1)\n"
                 "  --x11       in the X server of DISPLAY, also the times until the screen shows the moves\n");
    std::exit(2);
}

int Zahl(std::string_view text, int mindestens) {
    std::size_t gelesen = 0;
    int wert = 0;
    try {
        wert = std::stoi(std::string(text), &gelesen);
    } catch (...) {
        Gebrauch();
    }
    if (gelesen != text.size() || wert < mindestens) Gebrauch();
    return wert;
}

TOptionen OptionenLesen(int argc, char** argv) {
    TOptionen optionen;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--x11") {
            optionen.X11 = true;
            continue;
        }
        if (i + 1 == argc) Gebrauch();
        const std::string_view wert = argv[++i];
        if (name == "--spiele")
            optionen.Spiele = Zahl(wert, 1);
        else if (name == "--zuege")
            optionen.Zuege = Zahl(wert, 1);
        else if (name == "--saat")
            optionen.Saat = static_cast<unsigned>(Zahl(wert, 0));
        else
            Gebrauch();
    }
    return optionen;
}

// Nearest rank: the smallest time that at least `anteil` of the answers do not exceed.
double Perzentil(const std::vector<double>& sortiert, double anteil) {
    const auto rang = static_cast<std::size_t>(std::ceil(anteil * static_cast<double>(sortiert.size())));
    return sortiert[std::max<std::size_t>(rang, 1) - 1];
}

double Median(const std::vector<double>& sortiert) {
    const std::size_t n = sortiert.size();
    return n % 2 == 1 ? sortiert[n / 2] : (sortiert[n / 2 - 1] + sortiert[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const TOptionen optionen = OptionenLesen(argc, argv);
    if (optionen.X11)
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TMessanwendung anwendung(argc, argv);
    TPartie partie;
    TBrunicForm form(partie);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "morvex-latenz: the window was never shown\n");
        return 1;
    }
    TLatenzspieler spieler(anwendung, partie, form, optionen.X11);

    std::printf("morvex-latenz: %d games per level, at most %d human moves each, seed %u\n", optionen.Spiele,
                optionen.Zuege, optionen.Saat);
    std::printf("%-18s %7s %9s %7s %7s %10s %9s", "level", "answers", "median ms", "p90 ms", "max ms", "in timers",
                "the rest");
    if (optionen.X11) std::printf(" %12s %4s %12s %4s", "screen human", "n", "screen comp.", "n");
    std::printf("\n");
    unsigned stufenNummer = 0;
    for (const TStufenangabe& angabe : Stufen) {
        const std::string bezeichner(angabe.Bezeichner);
        const char* name = bezeichner.c_str();
        QAction* stufe = form.StufenMenuItem(angabe.Stufe);
        // Every level meets the same human: its moves depend on the seed and the position only.
        std::seed_seq saat{optionen.Saat, stufenNummer++};
        std::mt19937 zufall(saat);
        const std::vector<TAntwort> antworten = spieler.StufeSpielen(stufe, optionen.Spiele, optionen.Zuege, zufall);
        if (antworten.empty()) {
            std::printf("%-18s %7d\n", name, 0);
            continue;
        }
        std::vector<double> gesamt, inTimern, rest, spielerGezeigt, computerGezeigt;
        for (const TAntwort& antwort : antworten) {
            gesamt.push_back(antwort.Gesamt);
            inTimern.push_back(antwort.InTimern);
            rest.push_back(antwort.Gesamt - antwort.InTimern);
            if (antwort.SpielerzugGezeigt) spielerGezeigt.push_back(*antwort.SpielerzugGezeigt);
            if (antwort.ComputerzugGezeigt) computerGezeigt.push_back(*antwort.ComputerzugGezeigt);
        }
        for (auto* reihe : {&gesamt, &inTimern, &rest, &spielerGezeigt, &computerGezeigt})
            std::sort(reihe->begin(), reihe->end());
        std::printf("%-18s %7zu %9.2f %7.2f %7.2f %10.2f %9.2f", name, gesamt.size(), Median(gesamt),
                    Perzentil(gesamt, 0.9), gesamt.back(), Median(inTimern), Median(rest));
        // An answer the screen never showed counts as missing, so the counts are printed beside the medians.
        if (optionen.X11)
            std::printf(" %12.2f %4zu %12.2f %4zu", spielerGezeigt.empty() ? 0.0 : Median(spielerGezeigt),
                        spielerGezeigt.size(), computerGezeigt.empty() ? 0.0 : Median(computerGezeigt),
                        computerGezeigt.size());
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
