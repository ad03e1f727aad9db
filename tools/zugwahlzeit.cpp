// morvex-zugwahlzeit: lets the computer play both sides of seeded games from
// random openings and measures the CPU time of every turn and of every step
// in it (the window runs one step per event: the longest step is the longest
// stretch the window is blocked).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string_view>
#include <vector>

#include "core/bedrohung.h"
#include "core/stellung.h"
#include "engine/aufrufzaehler.h"
#include "engine/bewertung.h"
#include "engine/zugerzeugung.h"
#include "engine/zugwahl.h"
#include "tools/kommandozeile.h"
#include "tools/spielzug.h"

namespace {

// CPU time of this thread: other load on the machine does not count.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Everything a step reads and changes, so it can be run again.
struct TEreignisLage {
    TSpielzustand Zustand;
    TZugwahl Zugwahl;
    TSystemZufall Zufall{0};
    TZugwahlSchritt Schritt = TZugwahlSchritt::KandidatBewertet;
};

struct TMessung {
    std::vector<double> Zuege;  // ms per turn
    double LaengstesEreignis = 0;
    // The candidate step with the most engine calls, identical in every
    // build of the same engine, to be timed again on its own: the longest
    // event measured is often just the one the machine happened to interrupt.
    std::uint64_t SchwerstesAufrufe = 0;
    TEreignisLage Schwerstes;
};

// Runs one step laeufe times, each time on lage set back to start,
// and returns its fastest time: a run the machine interrupted does not count.
// lage keeps the state after the last run.
template <class Ereignis>
double SchnellsterLauf(const TEreignisLage& start, TEreignisLage& lage, int laeufe, Ereignis ereignis) {
    double schnellstes = 0;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        lage = start;
        const double beginn = CpuMs();
        ereignis(lage);
        const double ms = CpuMs() - beginn;
        if (lauf == 0 || ms < schnellstes) schnellstes = ms;
    }
    return schnellstes;
}

// One step of a turn: its fastest time goes to the turn and may be the longest event.
template <class Ereignis>
void Messen(TMessung& messung, double& zug, int laeufe, const TEreignisLage& start, TEreignisLage& lage,
            Ereignis ereignis) {
    const double ms = SchnellsterLauf(start, lage, laeufe, ereignis);
    zug += ms;
    messung.LaengstesEreignis = std::max(messung.LaengstesEreignis, ms);
}

// The game is numbered by its seed: the seed draws the opening and decides equal values.
void SpielSpielen(TStufe stufe, std::uint32_t saat, int laeufe, TMessung& messung) {
    std::mt19937 eroeffnungsZufall(saat);
    TEreignisLage lage{{}, {}, TSystemZufall(saat)};
    TSpielzustand& zustand = lage.Zustand;
    Grundstellung(zustand.Stellung);
    zustand.AmZug = Weiss;
    lage.Zugwahl.StufeSetzen(stufe);

    const int eroeffnung = std::uniform_int_distribution<int>(2, 4)(eroeffnungsZufall);
    for (int halbzug = 0; halbzug < 200; ++halbzug) {
        TZug zug;
        if (halbzug < eroeffnung) {
            if (!ZufallsZug(zustand, eroeffnungsZufall, zug)) return;
        } else {
            zustand.Zugzahl = (halbzug + 1) / 2;  // the other side's moves, as the game counts the human's
            double zugMs = 0;
            Messen(messung, zugMs, laeufe, TEreignisLage(lage), lage, [](TEreignisLage& l) {
                l.Zugwahl.ZugBeginnen(ZugwahlEingabe(l.Zustand), KeineMeldung());
                l.Schritt = TZugwahlSchritt::KandidatBewertet;
            });
            while (lage.Schritt == TZugwahlSchritt::KandidatBewertet) {
                const TEreignisLage vorher = lage;
                Messen(messung, zugMs, laeufe, vorher, lage, [](TEreignisLage& l) {
                    Aufrufzaehler = {};
                    l.Schritt = l.Zugwahl.Schritt(ZugwahlEingabe(l.Zustand), l.Zufall, KeineMeldung());
                });
                const std::uint64_t aufrufe = Aufrufzaehler.Suche + Aufrufzaehler.AbtauschWert;
                if (aufrufe > messung.SchwerstesAufrufe)
                    messung.SchwerstesAufrufe = aufrufe, messung.Schwerstes = vorher;
            }
            messung.Zuege.push_back(zugMs);
            if (lage.Schritt == TZugwahlSchritt::KeinZug) return;
            zug = lage.Zugwahl.GewaehlterZug();
        }
        if (ZugSpielen(zustand, zug).Folge == TZugfolge::Gewonnen) return;
    }
}

// The fastest of several runs of the heaviest event.
double SchwerstesEreignisMs(const TMessung& messung) {
    TEreignisLage lage;
    return SchnellsterLauf(messung.Schwerstes, lage, 5, [](TEreignisLage& l) {
        l.Schritt = l.Zugwahl.Schritt(ZugwahlEingabe(l.Zustand), l.Zufall, KeineMeldung());
    });
}

// Nearest rank: the smallest value that at least p percent of the values do not exceed.
double Perzentil(const std::vector<double>& sortiert, double p) {
    if (sortiert.empty()) return 0;
    const auto rang = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sortiert.size())));
    return sortiert[std::clamp<std::size_t>(rang, 1, sortiert.size()) - 1];
}

int Gebrauch() {
    std::fprintf(stderr,
                 "usage: morvex-zugwahlzeit [--laeufe N] [anfaenger|fortgeschrittener|profi] [GAMES] [SEED]\n"
                 "  plays GAMES games (default 40) with seeds SEED, SEED+1, ... (default 1)\n"
                 "  --laeufe N   runs every timer event N times (1 to 100) from the same state and keeps its\n"
                 "               fastest time\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    TStufe stufe = TStufe::Profi;
    const char* name = "Profi";
    long spiele = 40, saat = 1, laeufe = 1;
    int erstes = 1;
    if (argc > 1 && std::string_view(argv[1]) == "--laeufe") {
        if (argc < 3 || !ZahlLesen(argv[2], 1, 100, laeufe)) return Gebrauch();
        erstes = 3;
    }
    const int weitere = argc - erstes;
    if (weitere > 3) return Gebrauch();
    if (weitere > 0) {
        const std::string_view kennung = argv[erstes];
        if (kennung == "anfaenger")
            stufe = TStufe::Anfaenger, name = "Anfänger";
        else if (kennung == "fortgeschrittener")
            stufe = TStufe::Fortgeschrittener, name = "Fortgeschrittener";
        else if (kennung != "profi")
            return Gebrauch();
    }
    if (weitere > 1 && !ZahlLesen(argv[erstes + 1], 1, 1000000, spiele)) return Gebrauch();
    if (weitere > 2 && !ZahlLesen(argv[erstes + 2], 0, 999999999, saat)) return Gebrauch();

    TMessung messung;
    for (long spiel = 0; spiel < spiele; ++spiel)
        SpielSpielen(stufe, static_cast<std::uint32_t>(saat + spiel), static_cast<int>(laeufe), messung);

    std::vector<double> zuege = messung.Zuege;
    std::sort(zuege.begin(), zuege.end());
    std::printf("level %s: %ld games from seed %ld, %zu computer turns, thread CPU time%s\n", name, spiele, saat,
                zuege.size(), laeufe > 1 ? ", fastest run of every event" : "");
    std::printf("turn median: %.3f ms\n", Perzentil(zuege, 50));
    std::printf("turn p90: %.3f ms\n", Perzentil(zuege, 90));
    std::printf("turn p99: %.3f ms\n", Perzentil(zuege, 99));
    std::printf("turn max: %.3f ms\n", zuege.empty() ? 0.0 : zuege.back());
    std::printf("longest event: %.3f ms\n", messung.LaengstesEreignis);
    std::printf("heaviest event: %.3f ms (the event with the most engine calls, fastest of 5 runs)\n",
                SchwerstesEreignisMs(messung));
    return 0;
}
