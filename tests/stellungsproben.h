// The positions the tests and the benchmarks share: the start, random
// positions drawn from a seed, and positions along seeded random games. The
// same seed and counts give the same positions in the same order, so a test
// that names them checks the same positions every run. Plain C++: the
// benchmarks, the Qt tests and the fuzz targets use it without GoogleTest.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "core/stellung.h"
#include "engine/zugerzeugung.h"

// The position every game starts from.
inline TStellung Startstellung() {
    TStellung stellung{};
    Grundstellung(stellung);
    return stellung;
}

// A random position: for each side 0 to 12 pieces, at most two of each kind,
// on random free fields. Empty cells get random stale shape and size bytes,
// which no reader may look at.
inline TStellung ZufallsStellung(std::mt19937& zufall) {
    TStellung stellung;
    std::uniform_int_distribution<int> form(0, 2), groesse(0, 1), anzahl(0, 12);
    for (TFigur& feld : stellung.Felder)
        feld = TFigur{static_cast<TFigurenform>(form(zufall)), static_cast<TFigurengroesse>(groesse(zufall)), Leer};
    std::vector<int> felder(36);
    for (int i = 0; i < 36; ++i) felder[i] = i;
    std::shuffle(felder.begin(), felder.end(), zufall);
    std::size_t naechstes = 0;
    for (TSeite seite : {Weiss, Schwarz}) {
        std::vector<TFigur> satz;
        for (TFigurenform f : {Kreis, Quadrat, Dreieck})
            for (TFigurengroesse g : {Gross, Klein}) satz.insert(satz.end(), 2, TFigur{f, g, seite});
        std::shuffle(satz.begin(), satz.end(), zufall);
        const int n = anzahl(zufall);
        for (int i = 0; i < n; ++i, ++naechstes) {
            const int feld = felder[naechstes];
            stellung.Felder[feld] = satz[i];
        }
    }
    return stellung;
}

// Positions beyond the piece set, to reach the end of a move list: one side
// has 13 to 20 pieces, mostly large circles on the edge fields with the lines
// across the board open, the other side at most three pieces inside.
inline TStellung GedraengteStellung(std::mt19937& zufall) {
    TStellung stellung = ZufallsStellung(zufall);  // for the stale bytes of empty cells
    for (TFigur& feld : stellung.Felder) feld.Besitzer = Leer;
    std::vector<int> rand, innen;
    for (int feld = 0; feld < 36; ++feld) {
        const int z = feld / 6, s = feld % 6;
        (z == 0 || z == 5 || s == 0 || s == 5 ? rand : innen).push_back(feld);
    }
    std::shuffle(rand.begin(), rand.end(), zufall);
    std::shuffle(innen.begin(), innen.end(), zufall);
    const TSeite viele = std::bernoulli_distribution(0.5)(zufall) ? Weiss : Schwarz;
    std::uniform_int_distribution<int> form(0, 2);
    std::bernoulli_distribution kreis(0.8), gross(0.9);
    const auto zufallsfigur = [&](TSeite seite) {
        return TFigur{kreis(zufall) ? Kreis : static_cast<TFigurenform>(form(zufall)), gross(zufall) ? Gross : Klein,
                      seite};
    };
    const int anzahl = std::uniform_int_distribution<int>(13, 20)(zufall);
    for (int i = 0; i < anzahl; ++i) stellung.Felder[rand[i]] = zufallsfigur(viele);
    const int gegner = std::uniform_int_distribution<int>(0, 3)(zufall);
    for (int i = 0; i < gegner; ++i) stellung.Felder[innen[i]] = zufallsfigur(AndereSeite(viele));
    return stellung;
}

// A seeded sample: zufaellige random positions, then gedraengte crowded ones,
// all drawn in turn from one generator seeded with saat.
inline std::vector<TStellung> Stichprobe(std::uint32_t saat, int zufaellige, int gedraengte = 0) {
    std::mt19937 zufall(saat);
    std::vector<TStellung> stellungen;
    stellungen.reserve(static_cast<std::size_t>(zufaellige) + static_cast<std::size_t>(gedraengte));
    for (int i = 0; i < zufaellige; ++i) stellungen.push_back(ZufallsStellung(zufall));
    for (int i = 0; i < gedraengte; ++i) stellungen.push_back(GedraengteStellung(zufall));
    return stellungen;
}

// A position of a game with the side to move.
struct TPartiestellung {
    TStellung Stellung;
    TSeite AmZug;
};

// The positions of seeded random games from the start, each game at most
// zuegeJePartie plies, one after the other until anzahl positions are
// collected; every move is drawn from the full generator's list.
inline std::vector<TPartiestellung> Partiestellungen(std::uint32_t saat, std::size_t anzahl, int zuegeJePartie) {
    std::vector<TPartiestellung> positionen;
    positionen.reserve(anzahl);
    std::mt19937 zufall(saat);
    while (positionen.size() < anzahl) {
        TPartiestellung x{Startstellung(), Weiss};
        TZugListe liste;
        for (int zug = 0; zug < zuegeJePartie && positionen.size() < anzahl; ++zug, x.AmZug = AndereSeite(x.AmZug)) {
            AlleZuegeErzeugen(x.Stellung, x.AmZug, liste);
            if (liste.Anzahl == 0) break;
            positionen.push_back(x);
            const int i = std::uniform_int_distribution<int>(0, liste.Anzahl - 1)(zufall);
            ZugAusfuehren(x.Stellung, liste.Zuege[i]);
        }
    }
    return positionen;
}
