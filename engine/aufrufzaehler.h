// How much work the search did: the calls of Suche and of the exchange
// estimate (one per step of a recapture chain). The bench command reads
// them; they are plain counters because threading a pointer through every
// level of the recursion would cost more than the increments.
#pragma once

#include <cstdint>

struct TAufrufzaehler {
    std::uint64_t Suche = 0;
    std::uint64_t AbtauschWert = 0;
};

// The engine runs on one thread; callers that read the counters reset them first.
inline TAufrufzaehler Aufrufzaehler{};
