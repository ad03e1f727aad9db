// The game read back one ply at a time, each ply in full: back from the
// newest towards the start, or forward from the first, and either way from
// the ply read last. A new ply or a new game starts the reading afresh.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "spiel/gespielterzug.h"

class TRueckblick {
public:
    // The ply before the one read last (the newest at first), or why there is none.
    QString Zurueck(const std::vector<TGespielterZug>& zuege);
    // The ply after the one read last (the first at first), or why there is none.
    QString Vor(const std::vector<TGespielterZug>& zuege);
    void Zuruecksetzen() { gelesen_.reset(); }

private:
    QString Lesen(const std::vector<TGespielterZug>& zuege, std::size_t i);

    std::optional<std::size_t> gelesen_;  // the ply read last; none: behind the newest
};
