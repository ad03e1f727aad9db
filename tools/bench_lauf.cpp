#include "tools/bench_lauf.h"

#include <chrono>
#include <ctime>

#include "core/notation.h"
#include "core/stellung.h"
#include "core/uhr.h"
#include "engine/aufrufzaehler.h"
#include "tools/bench_fenster.h"

namespace {

// The turn books its time on the computer's clock; a fixed time keeps that out of the results.
class TFesteUhr final : public TUhr {
public:
    TTageszeit Jetzt() override { return {12, 0, 0, 0}; }
};

constexpr std::uint32_t Zufallssaat = 2026;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

void TBenchSignatur::Byte(std::uint8_t b) {
    wert_ ^= b;
    wert_ *= 0x100000001b3ULL;
}

void TBenchSignatur::Hinzufuegen(const TBenchZug& zug) {
    // Byte by byte, least significant first, so the value is the same on every machine.
    auto zahl = [this](std::uint64_t wert, int bytes) {
        for (int i = 0; i < bytes; ++i) Byte(static_cast<std::uint8_t>(wert >> (8 * i)));
    };
    zahl(zug.Zug.VonZeile, 1);
    zahl(zug.Zug.VonSpalte, 1);
    zahl(zug.Zug.NachZeile, 1);
    zahl(zug.Zug.NachSpalte, 1);
    zahl(static_cast<std::uint32_t>(zug.Bewertung), 4);
    zahl(zug.Suche, 8);
    zahl(zug.AbtauschWert, 8);
}

TBenchZug BenchZugSpielen(const TBenchStellung& stellung, TSpielstaerke staerke) {
    const TLeseergebnis gelesen = StellungLesen(stellung.Notation);
    TSpielzustand zustand;
    zustand.Stellung = gelesen.Wert.Stellung;
    zustand.AmZug = gelesen.Wert.AmZug;
    zustand.Gegner = AndereSeite(zustand.AmZug);
    zustand.Spielbewertung = stellung.Spielbewertung;
    zustand.Zugzahl = stellung.Zugzahl;
    zustand.Figurenzahl = {0, 0};
    for (const auto& reihe : zustand.Stellung.Felder)
        for (const TFeld& feld : reihe)
            if (feld.Besitzer != Leer) ++zustand.Figurenzahl[feld.Besitzer];
    zustand.SpielLaeuft = true;

    TStillesFenster fenster;
    TFesteUhr uhr;
    TSystemZufall zufall(Zufallssaat);
    TZugwahl zugwahl;
    zugwahl.StaerkeSetzen(staerke);

    Aufrufzaehler = {};
    zugwahl.AlleZuegeTimerTimer(zustand, fenster, uhr);
    bool gewaehlt = false;
    while (fenster.Intervall(TTimer::ZugwahlTimer) > 0)
        gewaehlt = zugwahl.ZugwahlTimerTimer(zustand, fenster, uhr, zufall);

    TBenchZug ergebnis;
    if (gewaehlt) ergebnis.Zug = zustand.LetzterZug;
    ergebnis.Bewertung = zugwahl.BesteBewertung;
    ergebnis.Suche = Aufrufzaehler.Suche;
    ergebnis.AbtauschWert = Aufrufzaehler.AbtauschWert;
    return ergebnis;
}

TBenchSumme BenchStufeLaufen(TSpielstaerke staerke, TBenchSignatur& signatur, std::vector<TBenchZug>* zuege,
                             int laeufe) {
    TBenchSumme summe;
    for (const TBenchStellung& stellung : BenchStellungen) {
        TBenchZug zug;
        double wandMs = 0;
        for (int lauf = 0; lauf < laeufe; ++lauf) {
            const auto wandBeginn = std::chrono::steady_clock::now();
            const double cpuBeginn = CpuMs();
            const TBenchZug dieser = BenchZugSpielen(stellung, staerke);
            const double cpuMs = CpuMs() - cpuBeginn;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wandBeginn).count();
            if (lauf == 0 || cpuMs < zug.CpuMs) zug = dieser, zug.CpuMs = cpuMs;
            if (lauf == 0 || ms < wandMs) wandMs = ms;
        }
        summe.CpuMs += zug.CpuMs;
        summe.WandMs += wandMs;
        summe.Suche += zug.Suche;
        summe.AbtauschWert += zug.AbtauschWert;
        signatur.Hinzufuegen(zug);
        if (zuege) zuege->push_back(zug);
    }
    return summe;
}
