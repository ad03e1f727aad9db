// The state of one game, owned by the game (TSpiel); the windows read it.
// It holds the game's facts; whatever follows from them is a function.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/stellung.h"
#include "core/typen.h"
#include "spiel/gespielterzug.h"

struct TSpielzustand {
    TStellung Stellung{};
    TSeite AmZug = Weiss;
    // The human's side; the board shows it at the bottom. Weiss before the first game.
    TSeite Spielerseite = Weiss;
    std::int32_t Spielbewertung = 0;  // from the computer's point of view
    TFigurenzahl Figurenzahl{12, 12};
    bool SpielLaeuft = false;
    bool SpielGestartet = false;  // a game has been started since the program began: the board shows pieces
    // The field of the human's piece picked up as the first half of a move.
    std::optional<TFeldNr> Auswahl;
    // The milliseconds each side has taken in this game, indexed by Weiss and Schwarz.
    std::array<std::uint32_t, 2> Zeit{0, 0};
    // The moves of this game, from its start.
    std::vector<TGespielterZug> Zuege;

    // The move played last in this game; before the first, field 0 to itself, which no game plays.
    TFeldzug LetzterZug() const { return Zuege.empty() ? TFeldzug{TFeldNr(0), TFeldNr(0)} : Zuege.back().Zug; }
    // The moves seite has made in this game.
    std::int32_t Zugzahl(TSeite seite) const {
        return static_cast<std::int32_t>(std::count_if(
            Zuege.begin(), Zuege.end(), [seite](const TGespielterZug& zug) { return zug.Seite == seite; }));
    }
    TSeite Computerseite() const { return AndereSeite(Spielerseite); }
    bool SpielerAmZug() const { return AmZug == Spielerseite; }
    // The running score seen from seite.
    std::int32_t Bewertung(TSeite seite) const { return seite == Computerseite() ? Spielbewertung : -Spielbewertung; }
    void BewertungAddieren(TSeite seite, std::int32_t wert) {
        Spielbewertung += seite == Computerseite() ? wert : -wert;
    }
};
