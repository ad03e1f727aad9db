// morvex-bench: the computer's whole turn at each level on the bench
// positions; prints the work done, the time taken and the bench signature,
// which any change that leaves the engine's results alone keeps unchanged.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/stellung.h"
#include "tools/bench_lauf.h"
#include "tools/kommandozeile.h"

namespace {

// Returns 2 so that a caller can print the complaint and end main with that exit status in one
// statement.
int Gebrauch(const char* fehler) {
    std::fprintf(stderr,
                 "morvex-bench: %s\n"
                 "usage: morvex-bench [--zuege] [--laeufe N] [anfaenger|fortgeschrittener|profi]\n"
                 "  without a level all three run; the signature covers the levels run\n"
                 "  --zuege      also print each turn: position, move, value, call counts and CPU time\n"
                 "  --laeufe N   play each turn N times (1 to 100) and keep its fastest time\n",
                 fehler);
    return 2;
}

// The caller pads vorne itself, so the counts line up below each other from one level to the next.
void ZeileDrucken(const char* vorne, const TBenchSumme& summe) {
    std::printf("%sSuche: %llu  AbtauschWert: %llu  Zeit: %.1f ms (CPU %.1f ms)\n", vorne,
                static_cast<unsigned long long>(summe.Suche), static_cast<unsigned long long>(summe.AbtauschWert),
                summe.WandMs, summe.CpuMs);
}

}  // namespace

int main(int argc, char** argv) {
    bool zuegeZeigen = false;
    int laeufe = 1;
    std::vector<TStufenangabe> stufen;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--zuege") {
            zuegeZeigen = true;
            continue;
        }
        if (arg == "--laeufe") {
            long wert = 0;
            // The bound on i is tested first, so a trailing --laeufe never reads past the
            // arguments. The limit of 100 also makes the later cast to int lossless.
            if (i + 1 >= argc || !ZahlLesen(argv[i + 1], 1, 100, wert))
                return Gebrauch("--laeufe needs a number from 1 to 100");
            laeufe = static_cast<int>(wert);
            // Steps over the number, which would otherwise be looked up as a level name on the
            // next round.
            ++i;
            continue;
        }
        // The comma drops the 2 from Gebrauch, so asking for help exits with 0.
        if (arg == "-h" || arg == "--help") return Gebrauch("plays the bench positions at each level"), 0;
        const TStufenangabe* stufe = StufeAusKennung(arg);
        if (stufe == nullptr) return Gebrauch(("unknown argument " + std::string(arg)).c_str());
        // Levels run in the order given, and one named twice runs and counts twice.
        stufen.push_back(*stufe);
    }
    if (stufen.empty()) stufen.assign(Stufen.begin(), Stufen.end());

    // One signature runs through all levels and depends on their order, so only runs with the same
    // level list can be compared.
    TBenchSignatur signatur;
    TBenchSumme gesamt;
    for (const TStufenangabe& stufe : stufen) {
        std::vector<TBenchZug> zuege;
        // zuege receives one entry per bench position in table order, which is why index i below
        // also fits BenchStellungen[i].
        const TBenchSumme summe = BenchStufeLaufen(stufe.Stufe, signatur, &zuege, laeufe);
        if (zuegeZeigen)
            for (std::size_t i = 0; i < zuege.size(); ++i)
                std::printf("%-17.*s %2zu  %-38.*s  %-7s %6d  Suche: %llu  AbtauschWert: %llu  CPU %.2f ms\n",
                            static_cast<int>(stufe.Kennung.size()), stufe.Kennung.data(), i,
                            static_cast<int>(BenchStellungen[i].Notation.size()), BenchStellungen[i].Notation.data(),
                            zuege[i].Zug ? ZugText(*zuege[i].Zug, false, false).c_str() : "-", zuege[i].Bewertung,
                            static_cast<unsigned long long>(zuege[i].Suche),
                            static_cast<unsigned long long>(zuege[i].AbtauschWert), zuege[i].CpuMs);
        std::string vorne = std::string(stufe.Name) + ":";
        // Pad by letters, not bytes: the level names hold umlauts.
        std::size_t breite = 0;
        // In UTF-8 every byte after the first of a character has the form 10xxxxxx and is skipped:
        // an ü, bytes C3 BC, counts as one letter.
        for (const char c : vorne) breite += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        // A label of 9 letters gets 11 spaces; one of 20 or more still gets one. The width matches
        // the %20s indent of the median line.
        vorne.append(breite < 20 ? 20 - breite : 1, ' ');
        ZeileDrucken(vorne.c_str(), summe);
        std::vector<double> zeiten;
        zeiten.reserve(zuege.size());
        for (const TBenchZug& zug : zuege) zeiten.push_back(zug.CpuMs);
        std::sort(zeiten.begin(), zeiten.end());
        // For an even count this takes the lower middle value: 14 turns give index 13 / 2 = 6, the
        // seventh smallest. back() and the index need at least one turn, which the fixed position
        // set provides.
        std::printf("%20sturn CPU median %.2f ms, max %.2f ms\n", "", zeiten[(zeiten.size() - 1) / 2], zeiten.back());
        gesamt.Suche += summe.Suche;
        gesamt.AbtauschWert += summe.AbtauschWert;
        gesamt.WandMs += summe.WandMs;
        gesamt.CpuMs += summe.CpuMs;
    }
    char vorne[40];
    // The text takes 12 + 16 + 2 = 30 characters and a terminator, so it fits the 40 bytes.
    std::snprintf(vorne, sizeof vorne, "Signatur: 0x%016llx  ", static_cast<unsigned long long>(signatur.Wert()));
    ZeileDrucken(vorne, gesamt);
    std::printf("Ergebnis: 0x%016llx  (moves and values only)\n", static_cast<unsigned long long>(signatur.Ergebnis()));
    return 0;
}
