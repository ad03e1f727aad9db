/*
 * Plays each bench position through the engine's move choice, times it and folds the outcome into
 * two running hashes. BenchStufeLaufen repeats each turn through BenchZugSpielen, keeps the
 * smallest times and adds the turn to the signature once, so the number of runs does not enter the
 * hash. The hashes carry over from call to call, which makes the order of levels and positions
 * part of the result.
 */
#include "tools/bench_lauf.h"

#include <chrono>

#include "core/notation.h"
#include "core/stellung.h"
#include "tools/cpuzeit.h"

namespace {

constexpr std::uint32_t Zufallssaat = 2026;

}  // namespace

// The xor must come before the multiplication, as FNV-1a demands; the product wraps modulo 2^64.
void TBenchSignatur::Byte(std::uint64_t& hash, std::uint8_t b) {
    hash ^= b;
    hash *= 0x100000001b3ULL;
}

void TBenchSignatur::Hinzufuegen(const TBenchZug& zug) {
    // Byte by byte, least significant first, so the value is the same on every machine.
    auto zahl = [](std::uint64_t& hash, std::uint64_t wert, int bytes) {
        // With 4 bytes, 0x0102 goes in as 02, 01, 00, 00.
        for (int i = 0; i < bytes; ++i) Byte(hash, static_cast<std::uint8_t>(wert >> (8 * i)));
    };
    // Row and column of source and target; all four 0 for a turn without a move.
    const TFeldzug gespielt = zug.Zug.value_or(TFeldzug{});
    for (std::uint64_t* hash : {&wert_, &ergebnis_}) {
        for (const TFeldNr feld : {gespielt.Von, gespielt.Nach}) {
            zahl(*hash, zug.Zug ? static_cast<std::uint64_t>(feld.Zeile()) : 0, 1);
            zahl(*hash, zug.Zug ? static_cast<std::uint64_t>(feld.Spalte()) : 0, 1);
        }
        // The cast to 32 bits keeps negative values well defined: -1 becomes four bytes FF.
        zahl(*hash, static_cast<std::uint32_t>(zug.Bewertung), 4);
    }
    // The call counts enter wert_ alone, so ergebnis_ stays equal when only the amount of work
    // changes.
    zahl(wert_, zug.Suche, 8);
    zahl(wert_, zug.AbtauschWert, 8);
}

TBenchZug BenchZugSpielen(const TBenchStellung& stellung, TStufe stufe) {
    const TLeseergebnis gelesen = StellungLesen(stellung.Notation);
    const TZugwahlEingabe eingabe{gelesen.Wert.Stellung, gelesen.Wert.AmZug, stellung.Spielbewertung, stellung.Zugzahl};
    TSystemZufall zufall(Zufallssaat);
    // A new chooser and a newly seeded random source for each call keep one turn from influencing
    // the next.
    TZugwahl zugwahl;
    zugwahl.StufeSetzen(stufe);

    TBenchZug ergebnis;
    TFeldzug zug{};
    if (ZugWaehlen(zugwahl, eingabe, zufall, zug)) ergebnis.Zug = zug;
    ergebnis.Bewertung = zugwahl.BesteBewertung;
    ergebnis.Suche = zugwahl.Zaehler().Suche;
    ergebnis.AbtauschWert = zugwahl.Zaehler().AbtauschWert;
    return ergebnis;
}

TBenchSumme BenchStufeLaufen(TStufe stufe, TBenchSignatur& signatur, std::vector<TBenchZug>* zuege, int laeufe) {
    TBenchSumme summe;
    for (const TBenchStellung& stellung : BenchStellungen) {
        TBenchZug zug;
        double wandMs = 0;
        for (int lauf = 0; lauf < laeufe; ++lauf) {
            const auto wandBeginn = std::chrono::steady_clock::now();
            const double cpuBeginn = CpuMs();
            const TBenchZug dieser = BenchZugSpielen(stellung, stufe);
            const double cpuMs = CpuMs() - cpuBeginn;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wandBeginn).count();
            // The first run is always taken, since no time could beat the initial 0. CPU and wall
            // minimum are kept apart and may come from different runs: 5 and 9 ms, then 6 and 8
            // ms, give 5 and 8.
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
