// The random numbers the game needs, behind a small interface so that tests
// can drive them.
#pragma once

#include <cstdint>
#include <random>

class TZufall {
public:
    virtual ~TZufall() = default;
    virtual double Zufallszahl() = 0;  // uniform, 0 <= r < 1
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
