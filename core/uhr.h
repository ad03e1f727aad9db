// The clock the game measures with, behind a small interface so that tests
// can drive it, the time of day that seeds the random numbers, and the text
// the clocks show.
#pragma once

#include <cstdint>
#include <string>

// A monotonic count of milliseconds from an arbitrary start: no change of the
// wall clock moves it, neither daylight saving time nor a time server nor the
// user. Both clocks of a game measure with it.
class TUhr {
public:
    virtual ~TUhr() = default;
    virtual std::int64_t Millisekunden() = 0;
};

// std::chrono::steady_clock.
class TSystemUhr final : public TUhr {
public:
    std::int64_t Millisekunden() override;
};

struct TTageszeit {
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
    int Millisekunde = 0;
};

constexpr std::int32_t MillisekundenDesTages(TTageszeit zeit) {
    return ((zeit.Stunde * 60 + zeit.Minute) * 60 + zeit.Sekunde) * 1000 + zeit.Millisekunde;
}

// The time of day in UTC, the same wherever the machine stands: only a seed, never a measure.
TTageszeit Weltzeit();

// "mm:ss" for a count of milliseconds; the minutes have no upper limit.
std::string ZeitText(std::uint32_t millisekunden);
