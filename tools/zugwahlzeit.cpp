// morvex-zugwahlzeit: lets the computer play both sides of seeded games from
// random openings and measures the CPU time of every turn and of every step
// in it (the window runs one step per event: the longest step is the longest
// stretch the window is blocked).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

#include "core/bedrohung.h"
#include "core/stellung.h"
#include "engine/bewertung.h"
#include "engine/zugerzeugung.h"
#include "engine/zugwahl.h"
#include "tools/cpuzeit.h"
#include "tools/kommandozeile.h"
#include "tools/zufallszug.h"

namespace {

// Everything a step reads and changes, so it can be run again.
struct TEreignisstand {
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
    TEreignisstand Schwerstes;
};

// Runs one step laeufe times, each time on stand set back to start,
// and returns its fastest time: a run the machine interrupted does not count.
// stand keeps the state after the last run.
template <class Ereignis>
double SchnellsterLauf(const TEreignisstand& start, TEreignisstand& stand, int laeufe, Ereignis ereignis) {
    double schnellstes = 0;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        stand = start;
        const double beginn = CpuMs();
        ereignis(stand);
        const double ms = CpuMs() - beginn;
        if (lauf == 0 || ms < schnellstes) schnellstes = ms;
    }
    return schnellstes;
}

// One step of a turn: its fastest time goes to the turn and may be the longest event.
template <class Ereignis>
void Messen(TMessung& messung, double& zug, int laeufe, const TEreignisstand& start, TEreignisstand& stand,
            Ereignis ereignis) {
    const double ms = SchnellsterLauf(start, stand, laeufe, ereignis);
    zug += ms;
    messung.LaengstesEreignis = std::max(messung.LaengstesEreignis, ms);
}

// The game is numbered by its seed: the seed draws the opening and decides equal values.
void SpielSpielen(TStufe stufe, std::uint32_t saat, int laeufe, TMessung& messung) {
    std::mt19937 eroeffnungsZufall(saat);
    TEreignisstand stand{{}, {}, TSystemZufall(saat)};
    TSpielzustand& zustand = stand.Zustand;
    Grundstellung(zustand.Stellung);
    zustand.AmZug = Weiss;
    stand.Zugwahl.StufeSetzen(stufe);

    const int eroeffnung = std::uniform_int_distribution<int>(2, 4)(eroeffnungsZufall);
    for (int halbzug = 0; halbzug < 200; ++halbzug) {
        TFeldzug zug{};
        if (halbzug < eroeffnung) {
            if (!ZufallsZug(zustand, eroeffnungsZufall, zug)) return;
        } else {
            double zugMs = 0;
            Messen(messung, zugMs, laeufe, TEreignisstand(stand), stand, [](TEreignisstand& l) {
                l.Zugwahl.ZugBeginnen(ZugwahlEingabe(l.Zustand));
                l.Schritt = TZugwahlSchritt::KandidatBewertet;
            });
            while (stand.Schritt == TZugwahlSchritt::KandidatBewertet) {
                const TEreignisstand vorher = stand;
                Messen(messung, zugMs, laeufe, vorher, stand,
                       [](TEreignisstand& l) { l.Schritt = l.Zugwahl.Schritt(l.Zufall); });
                const TSuchzaehler& davor = vorher.Zugwahl.Zaehler();
                const TSuchzaehler& danach = stand.Zugwahl.Zaehler();
                const std::uint64_t aufrufe = danach.Suche - davor.Suche + danach.AbtauschWert - davor.AbtauschWert;
                if (aufrufe > messung.SchwerstesAufrufe)
                    messung.SchwerstesAufrufe = aufrufe, messung.Schwerstes = vorher;
            }
            messung.Zuege.push_back(zugMs);
            if (stand.Schritt == TZugwahlSchritt::KeinZug) return;
            zug = stand.Zugwahl.GewaehlterZug();
        }
        if (ZugSpielen(zustand, zug).Folge == TZugfolge::Gewonnen) return;
    }
}

// The fastest of several runs of the heaviest event.
double SchwerstesEreignisMs(const TMessung& messung) {
    TEreignisstand stand;
    return SchnellsterLauf(messung.Schwerstes, stand, 5,
                           [](TEreignisstand& l) { l.Schritt = l.Zugwahl.Schritt(l.Zufall); });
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
    long spiele = 40, saat = 1, laeufe = 1;
    int erstes = 1;
    if (argc > 1 && std::string_view(argv[1]) == "--laeufe") {
        if (argc < 3 || !ZahlLesen(argv[2], 1, 100, laeufe)) return Gebrauch();
        erstes = 3;
    }
    const int weitere = argc - erstes;
    if (weitere > 3) return Gebrauch();
    if (weitere > 0) {
        const TStufenangabe* angabe = StufeAusKennung(argv[erstes]);
        if (angabe == nullptr) return Gebrauch();
        stufe = angabe->Stufe;
    }
    if (weitere > 1 && !ZahlLesen(argv[erstes + 1], 1, 1000000, spiele)) return Gebrauch();
    if (weitere > 2 && !ZahlLesen(argv[erstes + 2], 0, 999999999, saat)) return Gebrauch();

    TMessung messung;
    for (long spiel = 0; spiel < spiele; ++spiel)
        SpielSpielen(stufe, static_cast<std::uint32_t>(saat + spiel), static_cast<int>(laeufe), messung);

    std::vector<double> zuege = messung.Zuege;
    std::sort(zuege.begin(), zuege.end());
    std::printf("level %s: %ld games from seed %ld, %zu computer turns, thread CPU time%s\n",
                Stufenangabe(stufe).Name.data(), spiele, saat, zuege.size(),
                laeufe > 1 ? ", fastest run of every event" : "");
    std::printf("turn median: %.3f ms\n", Perzentil(zuege, 50));
    std::printf("turn p90: %.3f ms\n", Perzentil(zuege, 90));
    std::printf("turn p99: %.3f ms\n", Perzentil(zuege, 99));
    std::printf("turn max: %.3f ms\n", zuege.empty() ? 0.0 : zuege.back());
    std::printf("longest event: %.3f ms\n", messung.LaengstesEreignis);
    std::printf("heaviest event: %.3f ms (the event with the most engine calls, fastest of 5 runs)\n",
                SchwerstesEreignisMs(messung));
    return 0;
}
