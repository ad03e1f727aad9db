// morvex-perft: counts the move sequences of a given depth, the standard way
// to compare a move generator with another implementation.
#include "engine/perft.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/notation.h"
#include "core/stellung.h"
#include "engine/zugerzeugung.h"
#include "tools/kommandozeile.h"

namespace {

constexpr int FortschrittAbTiefe = 7;

int Gebrauch(const char* fehler) {
    std::fprintf(stderr,
                 "morvex-perft: %s\n"
                 "usage: morvex-perft [--divide] DEPTH [POSITION]\n"
                 "  DEPTH     number of plies, 1 to 12\n"
                 "  POSITION  e.g. \"%s\" (the default)\n"
                 "  --divide  also print the count below each first move\n",
                 fehler, std::string(StartNotation).c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool teilen = false;
    int tiefe = 0;
    std::string notation;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--divide") {
            teilen = true;
        } else if (arg == "-h" || arg == "--help") {
            return Gebrauch("counts move sequences"), 0;
        } else if (tiefe == 0) {
            long wert = 0;
            if (!ZahlLesen(arg, 1, 12, wert)) return Gebrauch("DEPTH must be a number from 1 to 12");
            tiefe = static_cast<int>(wert);
        } else if (notation.empty() && arg.find('/') == std::string_view::npos) {
            // A position starts with its board groups; anything else is a stray word.
            return Gebrauch(("unexpected argument: " + std::string(arg)).c_str());
        } else {
            notation += (notation.empty() ? "" : " ") + std::string(arg);
        }
    }
    if (tiefe == 0) return Gebrauch("DEPTH is missing");
    const TLeseergebnis gelesen = StellungLesen(notation.empty() ? StartNotation : notation);
    if (!gelesen.Gueltig) return Gebrauch(("bad POSITION: " + gelesen.Fehler).c_str());
    const TStellung& stellung = gelesen.Wert.Stellung;
    const TSeite seite = gelesen.Wert.AmZug;

    // The engine keeps at most 100 moves a list; legal piece sets never get
    // there, but a made-up position can, and then the counts are too low.
    std::uint64_t verworfen = 0;
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t summe = 0;
    // From this depth on a run can take minutes: show each first move as it is done.
    const bool fortschritt = tiefe >= FortschrittAbTiefe;
    if (teilen || fortschritt) {
        TZugListe liste;
        AlleZuegeErzeugen(stellung, seite, liste);
        verworfen += static_cast<std::uint64_t>(liste.Verworfen);
        for (int i = 0; i < liste.Anzahl; ++i) {
            const TFeldzug zug = liste.Zuege[i];
            TStellung kopie = stellung;
            ZugAusfuehren(kopie, zug);
            const std::uint64_t teil = tiefe == 1 ? 1 : Perft(kopie, AndereSeite(seite), tiefe - 1, verworfen);
            const std::string text = ZugText(zug, false, false);
            if (teilen) std::printf("%s: %llu\n", text.c_str(), static_cast<unsigned long long>(teil));
            summe += teil;
            if (fortschritt) {
                const double bisher = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::fprintf(stderr, "morvex-perft: %d/%d %s done, %llu sequences so far, %.1f s\n", i + 1,
                             liste.Anzahl, text.c_str(), static_cast<unsigned long long>(summe), bisher);
            }
        }
    } else {
        summe = Perft(stellung, seite, tiefe, verworfen);
    }
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("depth %d: %llu sequences in %.3f s\n", tiefe, static_cast<unsigned long long>(summe), sekunden);
    if (verworfen != 0) {
        std::fprintf(stderr, "morvex-perft: a position had more than %d moves; the count is truncated\n", MaxZuege);
        return 1;
    }
    return 0;
}
