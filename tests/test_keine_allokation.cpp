// The search must not touch the heap: every level keeps its position and its
// move list as fixed-size values. This program replaces the global
// allocation functions with counting ones and runs the search at the
// budgets of the strongest level.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/notation.h"
#include "engine/suche.h"
#include "engine/zugerzeugung.h"
#include "tests/testhilfen.h"

namespace {

// Counts heap allocations in the whole program and requires that a search adds none. The replaced
// forms of operator new go through two helpers that raise this counter, one for ordinary and one
// for over-aligned memory, and the matching forms of operator delete release it without counting.
// The tests compare the counter before and after a piece of code, so memory that is allocated and
// freed again in between still shows. The first test proves that the counting works, as the second
// would otherwise pass for nothing.
std::atomic<long> Allokationen{0};

// malloc(0) may return null, which would look like a failure here although operator new must
// return a usable pointer even for size 0; hence the request for one byte.
void* Anfordern(std::size_t groesse) {
    ++Allokationen;
    if (void* p = std::malloc(groesse == 0 ? 1 : groesse)) return p;
    throw std::bad_alloc();
}

void* AusgerichtetAnfordern(std::size_t groesse, std::align_val_t ausrichtung) {
    ++Allokationen;
    const std::size_t a = static_cast<std::size_t>(ausrichtung);
    // aligned_alloc wants the size to be a multiple of the alignment.
    const std::size_t g = (groesse == 0 ? a : (groesse + a - 1) / a * a);
#ifdef _WIN32
    // Windows has no aligned_alloc; its aligned blocks must go back through _aligned_free.
    if (void* p = _aligned_malloc(g, a)) return p;
#else
    // The alignment comes first here, while _aligned_malloc takes the size first.
    if (void* p = std::aligned_alloc(a, g)) return p;
#endif
    throw std::bad_alloc();
}

void AusgerichtetFreigeben(void* p) {
#ifdef _WIN32
    _aligned_free(p);
#else
    std::free(p);
#endif
}

}  // namespace

void* operator new(std::size_t n) { return Anfordern(n); }
void* operator new[](std::size_t n) { return Anfordern(n); }
// An exception leaving a noexcept function would end the program, so the helper's bad_alloc is
// turned into the null pointer that callers of the nothrow form expect.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Anfordern(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Anfordern(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t n, std::align_val_t a) { return AusgerichtetAnfordern(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AusgerichtetAnfordern(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return AusgerichtetAnfordern(n, a);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return AusgerichtetAnfordern(n, a);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
// The forms with an alignment must pair with the aligned helper, since on Windows such a block
// cannot go to plain free.
void operator delete(void* p, std::align_val_t) noexcept { AusgerichtetFreigeben(p); }
void operator delete[](void* p, std::align_val_t) noexcept { AusgerichtetFreigeben(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { AusgerichtetFreigeben(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { AusgerichtetFreigeben(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { AusgerichtetFreigeben(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { AusgerichtetFreigeben(p); }

namespace {

// The compiler may drop a new and delete pair whose pointer is not observed; storing it in a
// volatile variable keeps the allocation, and with it the count.
int* volatile Senke = nullptr;

TEST(KeineAllokation, DerZaehlerSiehtNew) {
    const long vorher = Allokationen;
    Senke = new int(5);
    delete Senke;
    // An alignment of 64 is above the usual default for new, so this type takes the aligned
    // operators and the test covers both helpers: 1 + 1 = 2.
    struct alignas(64) TBreit {
        char c[64];
    };
    TBreit* volatile breit = new TBreit;
    delete breit;
    EXPECT_EQ(Allokationen - vorher, 2);
}

TEST(KeineAllokation, SucheAufStufeProfi) {
    const char* const stellungen[] = {
        "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w",
        "rb1qbr/w2kfw/2k1q1/1F1K2/W1F2W/RBQ1BR w",
        "rb1qbr/w2kfw/2k1q1/1F1K2/W1F2W/RBQ1BR b",
        // A piece on each side's goal row: the base-line answers are searched too.
        "r1Kq1r/w2kfw/6/3F2/W1F1qW/RBQ2R b",
    };
    for (const char* text : stellungen) {
        SCOPED_TRACE(text);
        const TNotationsStellung f = Fixture(text);
        TZugListe kandidaten;
        AlleZuegeErzeugen(f.Stellung, f.AmZug, kandidaten);
        // An empty list would skip the loop and let the test pass without a single search.
        ASSERT_TRUE(ListeNichtLeer(kandidaten));
        while (ListeNichtLeer(kandidaten)) {
            const TFeldzug zug = ZugHolen(kandidaten);
            // Read directly before the search so that reading the position, generating moves and
            // tracing stay outside the measured span. The text for a failure is built only after
            // the difference has been taken.
            const long vorher = Allokationen;
            const std::int32_t wert = Suche(f.Stellung, zug, f.AmZug, 6, 10);
            EXPECT_EQ(Allokationen - vorher, 0) << testing::PrintToString(zug) << " value " << wert;
        }
    }
}

}  // namespace
