/*
 * Shares the valuing of a turn's candidates between the calling thread and a pool of helpers.
 * Beginnen publishes the turn under the mutex; threads then claim candidates through one counter,
 * search with the mutex released and store each result in the candidate's slot. Holen works along
 * until the slot it wants is filled. A slot counts as filled only when its round number equals the
 * current one.
 */
#include "engine/suchhelfer.h"

#include <cstdlib>
#include <string_view>

#include "engine/suche.h"

TSuchhelfer::TSuchhelfer(int helfer) {
    faeden_.reserve(static_cast<std::size_t>(helfer > 0 ? helfer : 0));
    // A negative helfer starts none. faeden_ is declared last, so the mutex and counters exist
    // before a thread uses them.
    for (int i = 0; i < helfer; ++i) faeden_.emplace_back([this] { Arbeiten(); });
}

TSuchhelfer::~TSuchhelfer() {
    Aufgeben();
    {
        const std::lock_guard<std::mutex> sperre(sperre_);
        // Set under the mutex, so a thread between testing the condition and falling asleep cannot
        // miss it.
        ende_ = true;
    }
    arbeit_.notify_all();
    for (std::thread& faden : faeden_) faden.join();
}

bool TSuchhelfer::Nehmen(int& i, std::uint32_t& runde) {
    if (naechster_ >= anzahl_) return false;
    i = naechster_++;
    runde = runde_;
    // Claimed and counted under one lock, so Aufgeben cannot see zero while a claimed candidate is
    // still unsearched.
    ++unterwegs_;
    return true;
}

void TSuchhelfer::Bewerten(std::unique_lock<std::mutex>& sperre, int i, std::uint32_t runde) {
    const auto platz = static_cast<std::size_t>(i);
    sperre.unlock();
    // Counted on this thread's stack, not in the slot: neighbouring slots share
    // a cache line, and another thread counting there at every call would
    // make both wait for the line.
    TSuchzaehler zaehler;
    const std::int32_t wert = Suche(stellung_, kandidaten_[platz], seite_, vollBudget_, tiefenBudget_, zaehler);
    werte_[platz] = {wert, zaehler};
    sperre.lock();
    fertig_[platz] = runde;
    --unterwegs_;
    erledigt_.notify_all();
}

void TSuchhelfer::Arbeiten() {
    std::unique_lock<std::mutex> sperre(sperre_);
    for (;;) {
        arbeit_.wait(sperre, [this] { return ende_ || naechster_ < anzahl_; });
        if (ende_) return;
        int i = 0;
        std::uint32_t runde = 0;
        while (Nehmen(i, runde)) Bewerten(sperre, i, runde);
    }
}

void TSuchhelfer::Aufgeben() {
    std::unique_lock<std::mutex> sperre(sperre_);
    // Nehmen fails from here on, so unterwegs_ can only fall.
    naechster_ = anzahl_;
    erledigt_.wait(sperre, [this] { return unterwegs_ == 0; });
}

void TSuchhelfer::Beginnen(const TMaskenstellung& stellung, TSeite seite, unsigned vollBudget, unsigned tiefenBudget,
                           const TZugListe& kandidaten) {
    Aufgeben();
    const std::lock_guard<std::mutex> sperre(sperre_);
    stellung_ = stellung;
    seite_ = seite;
    vollBudget_ = vollBudget;
    tiefenBudget_ = tiefenBudget;
    // The steps take the list from its top.
    const int anzahl = kandidaten.Anzahl;
    for (int i = 0; i < anzahl; ++i)
        kandidaten_[static_cast<std::size_t>(i)] = kandidaten.Zuege[static_cast<std::size_t>(anzahl - 1 - i)];
    // Makes every slot of earlier turns stale without clearing fertig_.
    ++runde_;
    anzahl_ = anzahl;
    naechster_ = 0;
    if (!faeden_.empty()) arbeit_.notify_all();
}

// i must be below the turn's count and the turn not given up, or the wait may never end. The
// reference holds this value until a later turn refills the slot.
const TKandidatenwert& TSuchhelfer::Holen(int i) {
    const auto platz = static_cast<std::size_t>(i);
    std::unique_lock<std::mutex> sperre(sperre_);
    int j = 0;
    std::uint32_t runde = 0;
    // Rather value the next candidate not yet taken than wait for a thread
    // that has candidate i; wait only when every one is taken.
    while (fertig_[platz] != runde_) {
        if (Nehmen(j, runde))
            Bewerten(sperre, j, runde);
        else
            erledigt_.wait(sperre);
    }
    return werte_[platz];
}

int Suchfaeden() {
    if (const char* text = std::getenv("MORVEX_FAEDEN")) {
        const std::string_view wert(text);
        int zahl = 0;
        bool gelesen = !wert.empty() && wert.size() <= 2;
        for (const char c : wert) {
            if (c < '0' || c > '9') gelesen = false;
            zahl = zahl * 10 + (c - '0');
        }
        // "08" gives 8, while "0", "65" and "100" fall through to the core count.
        if (gelesen && zahl >= 1 && zahl <= 64) return zahl;
    }
    const unsigned kerne = std::thread::hardware_concurrency();
    return kerne == 0 ? 1 : static_cast<int>(kerne > 64 ? 64 : kerne);
}
