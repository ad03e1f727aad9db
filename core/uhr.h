// The clock the game reads, behind a small interface so that tests can
// drive it, and the text the clocks show.
#pragma once

#include <cstdint>
#include <string>

struct TTageszeit {
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
    int Millisekunde = 0;
};

constexpr std::int32_t MillisekundenDesTages(TTageszeit zeit) {
    return ((zeit.Stunde * 60 + zeit.Minute) * 60 + zeit.Sekunde) * 1000 + zeit.Millisekunde;
}

// Milliseconds from frueher to spaeter. A span across midnight would come out
// a day short, so a day is added back.
constexpr std::int32_t ZeitDifferenz(TTageszeit frueher, TTageszeit spaeter) {
    constexpr std::int32_t Tag = 24 * 60 * 60 * 1000;
    const std::int32_t differenz = MillisekundenDesTages(spaeter) - MillisekundenDesTages(frueher);
    return differenz < 0 ? differenz + Tag : differenz;
}

class TUhr {
public:
    virtual ~TUhr() = default;
    virtual TTageszeit Jetzt() = 0;  // the local time of day
};

class TSystemUhr final : public TUhr {
public:
    // Asks for the time once: the first local time of a process reads the
    // time zone and allocates, which must not happen inside the computer's turn.
    TSystemUhr() { Jetzt(); }
    TTageszeit Jetzt() override;
};

// The time of day in UTC, the same wherever the machine stands.
TTageszeit Weltzeit();

// "mm:ss" for a count of milliseconds; the minutes have no upper limit.
std::string ZeitText(std::uint32_t millisekunden);
