// The game read back one ply at a time, each ply in full: back from the
// newest towards the start, or forward from the first, and either way from
// the ply read last. A new ply or a new game starts the reading afresh.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>

#include "spiel/spielzustand.h"

class TRueckblick {
public:
    // The ply before the one read last (the newest at first), or why there is none.
    QString Zurueck(const TSpielzustand& spiel);
    // The ply after the one read last (the first at first), or why there is none.
    QString Vor(const TSpielzustand& spiel);
    void Zuruecksetzen() { gelesen_.reset(); }

private:
    QString Lesen(const TSpielzustand& spiel, std::size_t i);

    std::optional<std::size_t> gelesen_;  // the ply read last; none: behind the newest
};
