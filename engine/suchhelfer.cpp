#include "engine/suchhelfer.h"

#include <cstdlib>
#include <string_view>

#include "engine/suche.h"

TSuchhelfer::TSuchhelfer(int helfer) {
    faeden_.reserve(static_cast<std::size_t>(helfer > 0 ? helfer : 0));
    for (int i = 0; i < helfer; ++i) faeden_.emplace_back([this] { Arbeiten(); });
}

TSuchhelfer::~TSuchhelfer() {
    Aufgeben();
    ende_.store(true);
    // A new turn number with nothing to take wakes every thread, which then sees the end.
    anspruch_.store(Anspruch(++runde_, 0, 0), std::memory_order_release);
    anspruch_.notify_all();
    for (std::thread& faden : faeden_) faden.join();
}

bool TSuchhelfer::Nehmen(int& i, std::uint32_t& runde) {
    std::uint64_t anspruch = anspruch_.load(std::memory_order_acquire);
    for (;;) {
        const auto naechster = static_cast<int>(anspruch & 0xFF);
        const auto anzahl = static_cast<int>((anspruch >> 8) & 0xFF);
        if (naechster >= anzahl) return false;
        if (anspruch_.compare_exchange_weak(anspruch, anspruch + 1, std::memory_order_acq_rel,
                                            std::memory_order_acquire)) {
            i = naechster;
            runde = static_cast<std::uint32_t>(anspruch >> 32);
            return true;
        }
    }
}

void TSuchhelfer::Bewerten(int i, std::uint32_t runde) {
    const auto platz = static_cast<std::size_t>(i);
    TKandidatenwert& wert = werte_[platz];
    wert.Zaehler = {};
    wert.Wert = Suche(stellung_, kandidaten_[platz], seite_, vollBudget_, tiefenBudget_, wert.Zaehler);
    fertig_[platz].store(runde, std::memory_order_release);
    fertig_[platz].notify_all();
}

void TSuchhelfer::Arbeiten() {
    while (!ende_.load()) {
        // Counted before taking, so that Aufgeben can wait for whatever was taken.
        aktive_.fetch_add(1, std::memory_order_acq_rel);
        int i = 0;
        std::uint32_t runde = 0;
        while (Nehmen(i, runde)) Bewerten(i, runde);
        aktive_.fetch_sub(1, std::memory_order_acq_rel);
        // Nothing left to take: sleep until the claim word changes.
        const std::uint64_t jetzt = anspruch_.load(std::memory_order_acquire);
        if ((jetzt & 0xFF) >= ((jetzt >> 8) & 0xFF)) anspruch_.wait(jetzt, std::memory_order_acquire);
    }
}

void TSuchhelfer::Aufgeben() {
    const std::uint64_t anspruch = anspruch_.load(std::memory_order_acquire);
    const auto anzahl = static_cast<int>((anspruch >> 8) & 0xFF);
    anspruch_.store(Anspruch(runde_, anzahl, anzahl), std::memory_order_release);
    while (aktive_.load(std::memory_order_acquire) != 0) std::this_thread::yield();
}

void TSuchhelfer::Beginnen(const TMaskenstellung& stellung, TSeite seite, unsigned vollBudget, unsigned tiefenBudget,
                           const TFeldzug* kandidaten, int anzahl) {
    Aufgeben();
    stellung_ = stellung;
    seite_ = seite;
    vollBudget_ = vollBudget;
    tiefenBudget_ = tiefenBudget;
    for (int i = 0; i < anzahl; ++i) kandidaten_[static_cast<std::size_t>(i)] = kandidaten[i];
    anspruch_.store(Anspruch(++runde_, anzahl, 0), std::memory_order_release);
    if (!faeden_.empty()) anspruch_.notify_all();
}

const TKandidatenwert& TSuchhelfer::Holen(int i) {
    const auto platz = static_cast<std::size_t>(i);
    std::uint32_t stand = 0;
    int j = 0;
    std::uint32_t runde = 0;
    // Rather value the next candidate not yet taken than wait for a thread
    // that has candidate i; wait only when every one is taken.
    while ((stand = fertig_[platz].load(std::memory_order_acquire)) != runde_) {
        if (Nehmen(j, runde))
            Bewerten(j, runde);
        else
            fertig_[platz].wait(stand, std::memory_order_acquire);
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
        if (gelesen && zahl >= 1 && zahl <= 64) return zahl;
    }
    const unsigned kerne = std::thread::hardware_concurrency();
    return kerne == 0 ? 1 : static_cast<int>(kerne > 64 ? 64 : kerne);
}
