// morvex-selfplay: the computer plays itself, level against level, both
// colours, seeded. Every move is checked by the human move check and every
// game end by the win check, so a broken rule stops the run; the table tells
// how much stronger each level is.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/bedrohung.h"
#include "core/notation.h"
#include "core/stellung.h"
#include "core/zugpruefung.h"
#include "engine/bewertung.h"
#include "engine/zugerzeugung.h"
#include "engine/zugwahl.h"
#include "tools/kommandozeile.h"
#include "tools/zufallszug.h"

namespace {

constexpr int MaxHalbzuege = 200;

enum class TAusgang { Sieg, Niederlage, Remis };  // from the first level's view

struct TPaarung {
    TPaarung(const TStufenangabe* erste, const TStufenangabe* zweite) : Erste(erste), Zweite(zweite) {}
    const TStufenangabe* Erste;
    const TStufenangabe* Zweite;
    int Siege = 0, Niederlagen = 0, Remis = 0;
    std::vector<int> Laengen;  // plies of each game
};

// Stops the run: a rule was broken, which no game may show.
[[noreturn]] void Regelbruch(const std::string& was, const TStellung& stellung, TSeite seite, std::uint32_t saat) {
    std::fprintf(stderr, "\nmorvex-selfplay: %s in game with seed %u at %s\n", was.c_str(), saat,
                 StellungSchreiben(stellung, seite).c_str());
    std::exit(1);
}

// One game; the seed draws a short random opening and decides the ties.
TAusgang SpielSpielen(const TStufenangabe& erste, const TStufenangabe& zweite, bool ersteWeiss, std::uint32_t saat,
                      int maxHalbzuege, int& laenge) {
    std::mt19937 eroeffnungsZufall(saat);
    TSystemZufall zufall(saat);
    TSpielzustand zustand;
    Grundstellung(zustand.Stellung);
    zustand.AmZug = Weiss;
    TZugwahl zugwahl[2];  // indexed by side
    zugwahl[Weiss].StufeSetzen((ersteWeiss ? erste : zweite).Stufe);
    zugwahl[Schwarz].StufeSetzen((ersteWeiss ? zweite : erste).Stufe);
    const TSeite ersteSeite = ersteWeiss ? Weiss : Schwarz;
    auto ausgang = [&](TSeite sieger) { return sieger == ersteSeite ? TAusgang::Sieg : TAusgang::Niederlage; };

    const int eroeffnung = std::uniform_int_distribution<int>(0, 2)(eroeffnungsZufall);
    for (laenge = 0; laenge < maxHalbzuege; ++laenge) {
        const TSeite seite = zustand.AmZug, andere = AndereSeite(seite);
        TFeldzug zug{};
        if (laenge < eroeffnung) {
            // The start position and the first two plies always leave a move.
            ZufallsZug(zustand, eroeffnungsZufall, zug);
        } else {
            // No candidate: the piece on its base line cannot be taken, the mover has lost.
            if (!ZugWaehlen(zugwahl[seite], ZugwahlEingabe(zustand), zufall, zug)) return ausgang(andere);
        }
        if (FigurPruefen(zustand.Stellung, zug.Von, seite) != TRegelbruch::Keiner ||
            ZugPruefen(zustand.Stellung, zug, seite) != TRegelbruch::Keiner)
            Regelbruch("illegal move " + ZugText(zug, false, false), zustand.Stellung, seite, saat);
        const TGespielterZug gespielt = ZugSpielen(zustand, zug);
        if (gespielt.Folge == TZugfolge::Gewonnen) {
            laenge += 1;
            return ausgang(seite);
        }
        // The opponent's piece on the mover's base line still stands: the mover has lost.
        if (gespielt.Verloren()) {
            laenge += 1;
            return ausgang(andere);
        }
    }
    return TAusgang::Remis;
}

int Gebrauch(const char* fehler) {
    std::fprintf(stderr,
                 "morvex-selfplay: %s\n"
                 "usage: morvex-selfplay [GAMES [SEED [LEVEL LEVEL]]]\n"
                 "  GAMES games per pairing (default 200), half of them with each level as weiss,\n"
                 "  seeds SEED, SEED+1, ... (default 1); without levels the three pairings of\n"
                 "  anfaenger, fortgeschrittener and profi; a game of %d plies is a draw\n",
                 fehler, MaxHalbzuege);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long spiele = 200, saat = 1;
    if (argc > 5 || argc == 4) return Gebrauch("wrong number of arguments");
    if (argc > 1 && !ZahlLesen(argv[1], 1, 100000, spiele)) return Gebrauch("GAMES must be a number from 1");
    if (argc > 2 && !ZahlLesen(argv[2], 0, 999999999, saat)) return Gebrauch("SEED must be a number");
    std::vector<TPaarung> paarungen;
    if (argc == 5) {
        const TStufenangabe* erste = StufeAusKennung(argv[3]);
        const TStufenangabe* zweite = StufeAusKennung(argv[4]);
        if (erste == nullptr || zweite == nullptr) return Gebrauch("unknown LEVEL");
        paarungen.emplace_back(erste, zweite);
    } else {
        paarungen.emplace_back(&Stufen[1], &Stufen[0]);
        paarungen.emplace_back(&Stufen[2], &Stufen[0]);
        paarungen.emplace_back(&Stufen[2], &Stufen[1]);
    }

    for (TPaarung& p : paarungen) {
        for (long spiel = 0; spiel < spiele; ++spiel) {
            int laenge = 0;
            const auto saatDesSpiels = static_cast<std::uint32_t>(saat + spiel);
            switch (SpielSpielen(*p.Erste, *p.Zweite, spiel % 2 == 0, saatDesSpiels, MaxHalbzuege, laenge)) {
                case TAusgang::Sieg: ++p.Siege; break;
                case TAusgang::Niederlage: ++p.Niederlagen; break;
                case TAusgang::Remis: ++p.Remis; break;
            }
            p.Laengen.push_back(laenge);
            std::fprintf(stderr, "\r%s - %s: game %ld/%ld, %d won %d lost %d drawn ", p.Erste->Name.data(),
                         p.Zweite->Name.data(), spiel + 1, spiele, p.Siege, p.Niederlagen, p.Remis);
        }
        std::fprintf(stderr, "\n");
    }

    std::printf(
        "%ld games per pairing from seed %ld; a draw is a game of %d plies; every move passed the move "
        "check\n\n",
        spiele, saat, MaxHalbzuege);
    std::printf("| pairing | won | lost | drawn | plies: median | mean | shortest | longest |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
    for (TPaarung& p : paarungen) {
        std::sort(p.Laengen.begin(), p.Laengen.end());
        double summe = 0;
        for (const int l : p.Laengen) summe += l;
        std::printf("| %s against %s | %d | %d | %d | %d | %.1f | %d | %d |\n", p.Erste->Name.data(),
                    p.Zweite->Name.data(), p.Siege, p.Niederlagen, p.Remis, p.Laengen[(p.Laengen.size() - 1) / 2],
                    summe / static_cast<double>(p.Laengen.size()), p.Laengen.front(), p.Laengen.back());
    }
    return 0;
}
