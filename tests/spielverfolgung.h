// Following a game from outside, as the game-control fuzz target and the
// monkey test of the windows do: comparing positions, counting pieces, and
// checking that a change of position is one legal move of the side to move,
// with the score the moves add up to. Plain C++: the fuzz target has no Qt
// and no GoogleTest.
#pragma once

#include <cstdint>

#include "core/stellung.h"
#include "core/zugpruefung.h"
#include "engine/bewertung.h"
#include "engine/zugerzeugung.h"
#include "spiel/spielzustand.h"
#include "tests/stellungsproben.h"

// Equal as the board shows them: an empty cell's stale shape and size do not count.
inline bool Gleich(const TStellung& a, const TStellung& b) {
    for (int z = 1; z <= Brettgroesse; ++z)
        for (int s = 1; s <= Brettgroesse; ++s) {
            const TFigur x = a[TFeldNr(z, s)], y = b[TFeldNr(z, s)];
            if (x.Besitzer != y.Besitzer) return false;
            if (x.Besitzer != Leer && (x.Form != y.Form || x.Groesse != y.Groesse)) return false;
        }
    return true;
}

inline TFigurenzahl Gezaehlt(const TStellung& stellung) {
    TFigurenzahl zahl{0, 0};
    for (int z = 1; z <= Brettgroesse; ++z)
        for (int s = 1; s <= Brettgroesse; ++s)
            if (stellung[TFeldNr(z, s)].Besitzer != Leer) ++zahl[stellung[TFeldNr(z, s)].Besitzer];
    return zahl;
}

inline bool InListe(const TZugListe& liste, TFeldzug zug) {
    for (int i = 0; i < liste.Anzahl; ++i)
        if (liste.Zuege[i] == zug) return true;
    return false;
}

// The moves of one game, seen one change of position at a time.
class TSpielverfolgung {
public:
    std::int32_t Summe = 0;   // the score recomputed from the moves played
    bool Unbewertet = false;  // a loss by a move that is shown but neither scored nor counted

    void NeuesSpiel() {
        Summe = 0;
        Unbewertet = false;
    }

    // The position went from vorher to jetzt by zug, a move of the computer
    // or of the human. Returns the first check that fails, or nullptr.
    const char* Zug(const TSpielzustand& vorher, const TStellung& jetzt, TFeldzug zug, bool computer) {
#define VERFOLGUNG_PRUEFEN(bedingung) \
    if (!(bedingung)) return "check failed: " #bedingung
        VERFOLGUNG_PRUEFEN(vorher.SpielLaeuft);
        VERFOLGUNG_PRUEFEN(ZugPruefen(vorher.Stellung, zug, vorher.AmZug) == TRegelbruch::Keiner);
        TStellung erwartet = vorher.Stellung;
        ZugAusfuehren(erwartet, zug);
        VERFOLGUNG_PRUEFEN(Gleich(jetzt, erwartet));
        VERFOLGUNG_PRUEFEN(computer == !vorher.SpielerAmZug());
        if (computer) {
            // With the human's piece on its base line only the captures of it are candidates.
            TZugListe liste;
            if (vorher.Spielbewertung < -Grundlinienschwelle)
                GrundlinienSchlaegeErzeugen(vorher.Stellung, vorher.AmZug, liste);
            else
                AlleZuegeErzeugen(vorher.Stellung, vorher.AmZug, liste);
            VERFOLGUNG_PRUEFEN(InListe(liste, zug));
        }
#undef VERFOLGUNG_PRUEFEN
        const std::int32_t wert = ZugBewerten(vorher.Stellung, vorher.AmZug, zug);
        if (!computer && vorher.Spielbewertung > Grundlinienschwelle &&
            zug.Nach.Zeile() != Grundlinie(vorher.Spielerseite))
            Unbewertet = true;
        else
            Summe += computer ? wert : -wert;
        return nullptr;
    }
};
