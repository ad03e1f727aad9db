// A clock and a random source that tests control. Free of any test framework, so
// that the Qt tests use them too, also in the Windows build, which has no GoogleTest.
#pragma once

#include <cstdint>
#include <deque>

#include "core/uhr.h"
#include "core/zufall.h"

// A monotonic clock whose every reading is a fixed step later than the one before.
class TUhrAttrappe : public TUhr {
public:
    std::int64_t Zeit = 1'000'000;
    std::int64_t SchrittMs = 7;
    std::int64_t Millisekunden() override {
        const std::int64_t jetzt = Zeit;
        Zeit += SchrittMs;
        return jetzt;
    }
};

// Hands out the given numbers, then 0.99 (which never wins a tie); counts the draws.
class TZufallAttrappe : public TZufall {
public:
    std::deque<double> Zahlen;
    int Gezogen = 0;
    double Zufallszahl() override {
        ++Gezogen;
        if (Zahlen.empty()) return 0.99;
        const double r = Zahlen.front();
        Zahlen.pop_front();
        return r;
    }
};
