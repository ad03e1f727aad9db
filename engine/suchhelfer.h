// Helper threads for the move choice: while the turn's steps take the
// candidates' values one after the other, other cores value the candidates
// further down the list. Every value is the search's own, kept in the
// candidate's slot, and the steps read them in the list's order, so the
// turn's outcome, its random draws and its counts do not depend on how
// many threads there are or which of them was quicker. The threads are
// started once; a turn allocates nothing.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "core/maskenstellung.h"
#include "core/typen.h"
#include "engine/suchzaehler.h"
#include "engine/zugliste.h"

// One candidate's value and what its search counted.
struct TKandidatenwert {
    std::int32_t Wert = 0;
    TSuchzaehler Zaehler;
};

class TSuchhelfer {
public:
    // helfer threads besides the caller's; 0 starts none.
    explicit TSuchhelfer(int helfer);
    ~TSuchhelfer();
    TSuchhelfer(const TSuchhelfer&) = delete;
    TSuchhelfer& operator=(const TSuchhelfer&) = delete;

    int Helfer() const { return static_cast<int>(faeden_.size()); }

    // Starts valuing the candidates, kandidaten[0] first; a turn still
    // being valued is given up.
    void Beginnen(const TMaskenstellung& stellung, TSeite seite, unsigned vollBudget, unsigned tiefenBudget,
                  const TFeldzug* kandidaten, int anzahl);

    // The value of candidate i of the turn. While it is not there the caller
    // values candidates not yet taken, and waits once all are taken.
    const TKandidatenwert& Holen(int i);

    // Gives up the turn: no further candidate is taken, and the ones being
    // valued are finished before it returns.
    void Aufgeben();

private:
    // The claim word: the turn's number in the high half, its number of
    // candidates in bits 8 to 15 and the next one to take in bits 0 to 7.
    static std::uint64_t Anspruch(std::uint32_t runde, int anzahl, int naechster) {
        return (std::uint64_t{runde} << 32) | (static_cast<std::uint64_t>(anzahl) << 8) |
               static_cast<std::uint64_t>(naechster);
    }
    // Takes the next candidate of the turn published last; false when none is left.
    bool Nehmen(int& i, std::uint32_t& runde);
    void Bewerten(int i, std::uint32_t runde);
    void Arbeiten();

    TMaskenstellung stellung_{TStellung{}};
    TSeite seite_ = Weiss;
    unsigned vollBudget_ = 1;
    unsigned tiefenBudget_ = 1;
    std::array<TFeldzug, MaxZuege> kandidaten_{};
    std::array<TKandidatenwert, MaxZuege> werte_{};
    // The turn whose value stands in the slot.
    std::array<std::atomic<std::uint32_t>, MaxZuege> fertig_{};

    std::atomic<std::uint64_t> anspruch_{0};
    std::atomic<int> aktive_{0};
    std::atomic<bool> ende_{false};
    std::uint32_t runde_ = 0;  // written and read by the caller's thread only
    std::vector<std::thread> faeden_;
};

// How many threads a turn uses, the caller's included: MORVEX_FAEDEN if it
// holds a number from 1 to 64, else the machine's cores.
int Suchfaeden();
