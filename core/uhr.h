// The clock and the random numbers the game needs, behind small interfaces
// so that tests can drive them.
#pragma once

#include <cstdint>
#include <random>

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

class TZufall {
public:
    virtual ~TZufall() = default;
    virtual double Zufallszahl() = 0;  // uniform, 0 <= r < 1
};

class TSystemUhr final : public TUhr {
public:
    // Asks for the time once: the first local time of a process reads the
    // time zone and allocates, which must not happen inside the computer's turn.
    TSystemUhr() { Jetzt(); }
    TTageszeit Jetzt() override;
};

// Seeded once from the time of day in UTC, as milliseconds since midnight.
class TSystemZufall final : public TZufall {
public:
    TSystemZufall();
    explicit TSystemZufall(std::uint32_t saat) : generator_(saat) {}
    double Zufallszahl() override;

private:
    std::mt19937 generator_;
};
