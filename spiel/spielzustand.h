// The state of one game, owned by the game (TSpiel); the windows read it.
#pragma once

#include <cstdint>

#include "core/typen.h"

struct TSpielzustand {
    TStellung Stellung{};
    TSeite AmZug = Weiss;
    TSeite Gegner = Weiss;
    bool SpielerWeiss = false;        // the human plays Weiss; also the board's orientation
    std::int32_t Spielbewertung = 0;  // from the computer's point of view
    std::int32_t Zugzahl = 0;         // the human's accepted moves in this game
    TFigurenzahl Figurenzahl{12, 12};
    bool SpielLaeuft = false;
    bool ErsterKlick = false;        // the first field of a move is accepted and marked
    bool FigurenZeigen = false;      // a game has been started, so the board shows pieces
    std::uint32_t SpielerZeit = 0;   // milliseconds
    std::uint32_t ComputerZeit = 0;  // milliseconds
    TZug LetzterZug{};
    TZug KlickZug{};

    TSeite Spielerseite() const { return SpielerWeiss ? Weiss : Schwarz; }
    bool SpielerAmZug() const { return AmZug == Spielerseite(); }
};
