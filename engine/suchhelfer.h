// Helper threads for the move choice: while the turn's steps take the
// candidates' values one after the other, other cores value the candidates
// further down the list. Every value is the search's own, kept in the
// candidate's slot, and the steps read them in the list's order, so the
// turn's outcome, its random draws and its counts do not depend on how
// many threads there are or which of them was quicker. The threads are
// started once; a turn allocates nothing. One lock guards the claims: a
// candidate's search takes far longer than taking it, and a mutex with
// condition variables wakes a sleeping thread reliably where libstdc++ 12's
// atomic wait on a 64-bit word was seen to miss a wake-up.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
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

    // Starts valuing the turn's candidates in the order the steps take them,
    // the top of the list first; a turn still being valued is given up.
    void Beginnen(const TMaskenstellung& stellung, TSeite seite, unsigned vollBudget, unsigned tiefenBudget,
                  const TZugListe& kandidaten);

    // The value of the i-th candidate taken. While it is not there the
    // caller values candidates not yet taken, and waits once all are taken.
    const TKandidatenwert& Holen(int i);

    // Gives up the turn: no further candidate is taken, and the ones being
    // valued are finished before it returns.
    void Aufgeben();

private:
    // Takes the next candidate under the lock; false when none is left.
    bool Nehmen(int& i, std::uint32_t& runde);
    // Values candidate i outside the lock, then marks its slot done.
    void Bewerten(std::unique_lock<std::mutex>& sperre, int i, std::uint32_t runde);
    void Arbeiten();

    // Written only while no candidate is out (Aufgeben waited for them) and
    // read only by whoever took a candidate after that, under the lock.
    TMaskenstellung stellung_{TStellung{}};
    TSeite seite_ = Weiss;
    unsigned vollBudget_ = 1;
    unsigned tiefenBudget_ = 1;
    std::array<TFeldzug, MaxZuege> kandidaten_{};
    // Slot i belongs to whoever took candidate i until its turn stands in fertig_[i].
    std::array<TKandidatenwert, MaxZuege> werte_{};

    std::mutex sperre_;
    std::condition_variable arbeit_;                // a turn was published, or the end
    std::condition_variable erledigt_;              // a slot was filled
    std::array<std::uint32_t, MaxZuege> fertig_{};  // the turn whose value stands in the slot
    std::uint32_t runde_ = 0;
    int anzahl_ = 0;
    int naechster_ = 0;
    int unterwegs_ = 0;  // candidates taken and not yet valued
    bool ende_ = false;
    std::vector<std::thread> faeden_;
};

// How many threads a turn uses, the caller's included: MORVEX_FAEDEN if it
// holds a number from 1 to 64, else the machine's cores.
int Suchfaeden();
