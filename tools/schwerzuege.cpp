// morvex-schwerzuege: the heaviest Profi turns. Plays the stored positions of
// tools/schwere_stellungen.h as whole turns, step by step as the game plays
// them, and prints the median, 99th percentile and longest turn in CPU time
// (of the whole process, helper threads included) and in wall time, with the
// move each turn chose. The values signature hashes every candidate's value,
// every move, every random number drawn and every overflow report: a faster
// engine must leave it unchanged, with any number of threads. With --sammeln it plays seeded self-play
// games instead and prints the heaviest turns as entries for that header.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/notation.h"
#include "core/stellung.h"
#include "engine/zugwahl.h"
#include "tools/kommandozeile.h"
#include "tools/schwere_stellungen.h"
#include "tools/zufallszug.h"

namespace {

constexpr std::uint32_t Zufallssaat = 2026;

// Counts what it draws, so the signature sees every random number.
class TZaehlenderZufall final : public TZufall {
public:
    explicit TZaehlenderZufall(std::uint32_t saat) : zufall_(saat) {}
    double Zufallszahl() override {
        ++Gezogen;
        return zufall_.Zufallszahl();
    }
    std::uint32_t Gezogen = 0;

private:
    TSystemZufall zufall_;
};

double ProzessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// FNV-1a, byte by byte, least significant first.
class TSignatur {
public:
    void Zahl(std::uint64_t wert, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wert_ ^= static_cast<std::uint8_t>(wert >> (8 * i));
            wert_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t Wert() const { return wert_; }

private:
    std::uint64_t wert_ = 0xcbf29ce484222325ULL;
};

struct TErgebnis {
    TFeldzug Zug{};  // read only when Gewaehlt
    bool Gewaehlt = false;
    std::int32_t Bewertung = 0;
    std::uint64_t Suche = 0;
    std::uint64_t AbtauschWert = 0;
    double CpuMs = 0;
    double WandMs = 0;
};

// One whole turn on zugwahl, every step's outcome added to signatur.
TErgebnis ZugSpielen(TZugwahl& zugwahl, const TBenchStellung& stellung, TSignatur& signatur) {
    const TLeseergebnis gelesen = StellungLesen(stellung.Notation);
    const TZugwahlEingabe eingabe{gelesen.Wert.Stellung, gelesen.Wert.AmZug, stellung.Spielbewertung, stellung.Zugzahl};
    TZaehlenderZufall zufall(Zufallssaat);
    TErgebnis ergebnis;
    const auto wandBeginn = std::chrono::steady_clock::now();
    const double cpuBeginn = ProzessCpuMs();
    zugwahl.ZugBeginnen(eingabe);
    std::uint32_t ueberlaeufe = zugwahl.Uebergelaufen() ? 1 : 0;
    TZugwahlSchritt schritt = TZugwahlSchritt::KandidatBewertet;
    std::vector<std::int32_t> werte;
    werte.reserve(MaxZuege);
    while ((schritt = zugwahl.Schritt(zufall)) == TZugwahlSchritt::KandidatBewertet) {
        werte.push_back(zugwahl.LetzterWert());
        ueberlaeufe += zugwahl.Uebergelaufen() ? 1 : 0;
    }
    ergebnis.CpuMs = ProzessCpuMs() - cpuBeginn;
    ergebnis.WandMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wandBeginn).count();
    ergebnis.Gewaehlt = schritt == TZugwahlSchritt::ZugGewaehlt;
    if (ergebnis.Gewaehlt) ergebnis.Zug = zugwahl.GewaehlterZug();
    ergebnis.Bewertung = zugwahl.BesteBewertung;
    ergebnis.Suche = zugwahl.Zaehler().Suche;
    ergebnis.AbtauschWert = zugwahl.Zaehler().AbtauschWert;

    signatur.Zahl(werte.size(), 4);
    for (const std::int32_t wert : werte) signatur.Zahl(static_cast<std::uint32_t>(wert), 4);
    signatur.Zahl(ergebnis.Gewaehlt, 1);
    // Row and column of source and target; all four 0 for a turn without a move.
    for (const TFeldNr feld : {ergebnis.Zug.Von, ergebnis.Zug.Nach}) {
        signatur.Zahl(ergebnis.Gewaehlt ? static_cast<std::uint64_t>(feld.Zeile()) : 0, 1);
        signatur.Zahl(ergebnis.Gewaehlt ? static_cast<std::uint64_t>(feld.Spalte()) : 0, 1);
    }
    signatur.Zahl(static_cast<std::uint32_t>(ergebnis.Bewertung), 4);
    signatur.Zahl(zufall.Gezogen, 4);
    signatur.Zahl(ueberlaeufe, 4);
    return ergebnis;
}

// Nearest rank: the smallest value that at least p percent of the values do not exceed.
double Perzentil(std::vector<double> werte, double p) {
    if (werte.empty()) return 0;
    std::sort(werte.begin(), werte.end());
    const auto rang = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(werte.size())));
    return werte[std::clamp<std::size_t>(rang, 1, werte.size()) - 1];
}

int Messen(int laeufe, int faeden, bool zuegeZeigen) {
    TSuchhelfer helfer(faeden - 1);
    TZugwahl zugwahl;
    zugwahl.StufeSetzen(TStufe::Profi);
    zugwahl.HelferSetzen(&helfer);
    const std::size_t anzahl = SchwereStellungen.size();
    std::vector<TErgebnis> ergebnisse(anzahl);
    TSignatur signatur;
    // Round by round over the whole set, so a busy stretch of the machine
    // spreads over many turns; each turn keeps its fastest run.
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        TSignatur dieseRunde;
        for (std::size_t i = 0; i < anzahl; ++i) {
            const TErgebnis e = ZugSpielen(zugwahl, SchwereStellungen[i], dieseRunde);
            TErgebnis& bisher = ergebnisse[i];
            if (lauf == 0) {
                bisher = e;
            } else {
                bisher.CpuMs = std::min(bisher.CpuMs, e.CpuMs);
                bisher.WandMs = std::min(bisher.WandMs, e.WandMs);
            }
        }
        if (lauf == 0) signatur = dieseRunde;
        if (dieseRunde.Wert() != signatur.Wert()) {
            std::fprintf(stderr, "morvex-schwerzuege: run %d chose differently from run 1\n", lauf + 1);
            return 1;
        }
    }
    std::vector<double> cpu, wand;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const TErgebnis& e = ergebnisse[i];
        cpu.push_back(e.CpuMs);
        wand.push_back(e.WandMs);
        if (zuegeZeigen)
            std::printf("%3zu  %-38.*s  %-7s %6d  Suche: %llu  AbtauschWert: %llu  CPU %.2f ms  wall %.2f ms\n", i,
                        static_cast<int>(SchwereStellungen[i].Notation.size()), SchwereStellungen[i].Notation.data(),
                        e.Gewaehlt ? ZugText(e.Zug, false, false).c_str() : "-", e.Bewertung,
                        static_cast<unsigned long long>(e.Suche), static_cast<unsigned long long>(e.AbtauschWert),
                        e.CpuMs, e.WandMs);
    }
    std::printf("%zu Profi turns, %d thread%s, fastest of %d runs each\n", anzahl, faeden, faeden == 1 ? "" : "s",
                laeufe);
    std::printf("turn CPU median: %.3f ms\nturn CPU p99: %.3f ms\nturn CPU max: %.3f ms\n", Perzentil(cpu, 50),
                Perzentil(cpu, 99), Perzentil(cpu, 100));
    std::printf("turn wall median: %.3f ms\nturn wall p99: %.3f ms\nturn wall max: %.3f ms\n", Perzentil(wand, 50),
                Perzentil(wand, 99), Perzentil(wand, 100));
    std::printf("values signature: 0x%016llx\n", static_cast<unsigned long long>(signatur.Wert()));
    return 0;
}

struct TGesammelt {
    std::uint64_t Aufrufe = 0;
    std::string Notation;
    std::int32_t Spielbewertung = 0;
    std::int32_t Zugzahl = 0;
    long Spiel = 0;
    int Halbzug = 0;
};

// The games of morvex-zugwahlzeit profi: seed N draws two to four random
// opening plies and decides equal values; the computer plays both sides.
void SpielSammeln(long saat, std::vector<TGesammelt>& zuege) {
    std::mt19937 eroeffnungsZufall(static_cast<std::uint32_t>(saat));
    TSystemZufall zufall(static_cast<std::uint32_t>(saat));
    TSpielzustand zustand;
    Grundstellung(zustand.Stellung);
    zustand.AmZug = Weiss;
    TZugwahl zugwahl;
    zugwahl.StufeSetzen(TStufe::Profi);
    const int eroeffnung = std::uniform_int_distribution<int>(2, 4)(eroeffnungsZufall);
    for (int halbzug = 0; halbzug < 200; ++halbzug) {
        TFeldzug zug{};
        if (halbzug < eroeffnung) {
            if (!ZufallsZug(zustand, eroeffnungsZufall, zug)) return;
        } else {
            const TZugwahlEingabe eingabe = ZugwahlEingabe(zustand);
            const bool gewaehlt = ZugWaehlen(zugwahl, eingabe, zufall, zug);
            const TSuchzaehler& z = zugwahl.Zaehler();
            zuege.push_back({z.Suche + z.AbtauschWert, StellungSchreiben(eingabe.Stellung, eingabe.AmZug),
                             eingabe.Spielbewertung, eingabe.Zugzahl, saat, halbzug});
            if (!gewaehlt) return;
        }
        if (ZugSpielen(zustand, zug).Folge == TZugfolge::Gewonnen) return;
    }
}

void Drucken(const TGesammelt& zug) {
    std::printf("    TBenchStellung{\"%s\", %d, %d},  // game %ld, %d plies, %llu calls\n", zug.Notation.c_str(),
                zug.Spielbewertung, zug.Zugzahl, zug.Spiel, zug.Halbzug, static_cast<unsigned long long>(zug.Aufrufe));
}

// The heaviest turns of all, then those of long games, which the first
// list seldom holds: as many of the turns after ply 60, and at least four.
int Sammeln(long spiele, long promille) {
    std::vector<TGesammelt> zuege;
    for (long saat = 1; saat <= spiele; ++saat) SpielSammeln(saat, zuege);
    std::stable_sort(zuege.begin(), zuege.end(),
                     [](const TGesammelt& a, const TGesammelt& b) { return a.Aufrufe > b.Aufrufe; });
    const std::size_t anzahl = std::max<std::size_t>(1, zuege.size() * static_cast<std::size_t>(promille) / 1000);
    std::printf("    // the heaviest %zu of %zu turns of %ld games\n", anzahl, zuege.size(), spiele);
    for (std::size_t i = 0; i < anzahl && i < zuege.size(); ++i) Drucken(zuege[i]);
    std::vector<TGesammelt> lange;
    for (std::size_t i = anzahl; i < zuege.size(); ++i)
        if (zuege[i].Halbzug >= 60) lange.push_back(zuege[i]);
    const std::size_t langeAnzahl =
        std::min(lange.size(), std::max<std::size_t>(4, lange.size() * static_cast<std::size_t>(promille) / 1000));
    std::printf("    // the heaviest %zu of the %zu other turns after ply 60\n", langeAnzahl, lange.size());
    for (std::size_t i = 0; i < langeAnzahl; ++i) Drucken(lange[i]);
    return 0;
}

int Gebrauch() {
    std::fprintf(stderr,
                 "usage: morvex-schwerzuege [--laeufe N] [--faeden N] [--zuege]\n"
                 "       morvex-schwerzuege --sammeln GAMES [PER_MILLE]\n"
                 "  --laeufe N   plays the set N times (1 to 100, default 3) and keeps each turn's fastest run\n"
                 "  --faeden N   values the candidates on N threads (1 to 64; default MORVEX_FAEDEN or the\n"
                 "               machine's cores)\n"
                 "  --zuege      also prints each turn: position, move, value, calls, CPU and wall time\n"
                 "  --sammeln    plays GAMES seeded Profi games and prints their heaviest turns (by calls\n"
                 "               of the search and the exchange estimate), PER_MILLE of them (default 10), and as\n"
                 "               many of the turns after ply 60 (at least 4)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long laeufe = 3;
    long faeden = Suchfaeden();
    bool zuegeZeigen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--sammeln") {
            long spiele = 0, promille = 10;
            if (i + 1 >= argc || !ZahlLesen(argv[i + 1], 1, 100000, spiele)) return Gebrauch();
            if (i + 2 < argc && !ZahlLesen(argv[i + 2], 1, 1000, promille)) return Gebrauch();
            if (i + 3 < argc) return Gebrauch();
            return Sammeln(spiele, promille);
        }
        if (arg == "--zuege") {
            zuegeZeigen = true;
            continue;
        }
        // The two options with a number: the number follows.
        const bool gelesen = i + 1 < argc && ((arg == "--laeufe" && ZahlLesen(argv[i + 1], 1, 100, laeufe)) ||
                                              (arg == "--faeden" && ZahlLesen(argv[i + 1], 1, 64, faeden)));
        if (!gelesen) return Gebrauch();
        ++i;
    }
    return Messen(static_cast<int>(laeufe), static_cast<int>(faeden), zuegeZeigen);
}
