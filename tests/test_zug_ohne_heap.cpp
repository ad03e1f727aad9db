// A whole turn of the computer, clock and random numbers included, must not
// touch the heap. This program replaces malloc itself, so it also sees what
// the C library allocates (the time zone, read on the first local time of a
// process), not only what C++ asks for with new.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/notation.h"
#include "core/uhr.h"
#include "core/zufall.h"
#include "spiel/spiel.h"
#include "tests/testhilfen.h"

#if defined(__SANITIZE_ADDRESS__)
#define MORVEX_EIGENES_MALLOC 0  // the sanitizer brings its own allocator
#else
#define MORVEX_EIGENES_MALLOC 1
#endif

namespace {
volatile long Mallocs = 0;
}  // namespace

#if MORVEX_EIGENES_MALLOC
// glibc's own allocator under its second name; these replace the public one.
extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier): glibc's names, declared on purpose.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(std::size_t groesse) {
    Mallocs = Mallocs + 1;
    return __libc_malloc(groesse);
}
void* calloc(std::size_t anzahl, std::size_t groesse) {
    Mallocs = Mallocs + 1;
    return __libc_calloc(anzahl, groesse);
}
void* realloc(void* p, std::size_t groesse) {
    Mallocs = Mallocs + 1;
    return __libc_realloc(p, groesse);
}
void* memalign(std::size_t ausrichtung, std::size_t groesse) {
    Mallocs = Mallocs + 1;
    return __libc_memalign(ausrichtung, groesse);
}
void* aligned_alloc(std::size_t ausrichtung, std::size_t groesse) { return memalign(ausrichtung, groesse); }
int posix_memalign(void** p, std::size_t ausrichtung, std::size_t groesse) {
    *p = memalign(ausrichtung, groesse);
    return *p ? 0 : 12;  // ENOMEM
}
void free(void* p) { __libc_free(p); }
}
#endif

namespace {

TEST(ZugOhneHeap, DerZaehlerSiehtMalloc) {
    if (!MORVEX_EIGENES_MALLOC) GTEST_SKIP() << "under AddressSanitizer its allocator stays in place";
    const long vorher = Mallocs;
    void* volatile p = std::malloc(40);
    std::free(p);
    int* volatile q = new int(3);
    delete q;
    EXPECT_EQ(Mallocs - vorher, 2);
}

// Hears nothing: the turn itself must not allocate, whatever a window does with what it hears.
class TSchweigenderBeobachter final : public TSpielBeobachter {
public:
    void NichtsZuMelden() override {}
    void SpielBegonnen(TSeite) override {}
    void StellungGeaendert(const TStellung&) override {}
    void ZugGespielt(const TGespielterZug&) override {}
    void AuswahlGeaendert(TFeldNr, bool) override {}
    void EingabeVerworfen(TVerworfen, TRegelbruch) override {}
    void BewertungGeaendert(std::int32_t) override {}
    void UhrGeaendert(TSeite, std::uint32_t) override {}
    void ZugrechtGeaendert(TZugrecht) override {}
    void AktionenGeaendert(TAktionen) override {}
    void StufeGewaehlt(TStufe) override {}
    void ZuglisteUebergelaufen() override {}
    void SpielBeendet(TSpielende) override {}
};

// The first test that asks for the local time in this process: the clock
// must have read the time zone when it was made, not in the turn. The turn
// runs step by step as the window runs it, up to the chosen move.
TEST(ZugOhneHeap, GanzerZugAufStufeProfi) {
    if (!MORVEX_EIGENES_MALLOC) GTEST_SKIP() << "under AddressSanitizer its allocator stays in place";
    TSystemUhr uhr;
    TSystemZufall zufall(7);
    TSchweigenderBeobachter anzeige;
    TSpiel spiel(anzeige, uhr, zufall);
    spiel.StufeWaehlen(TStufe::Profi);
    const char* const stellungen[] = {
        "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w",
        "rb1qbr/w2kfw/2k1q1/1F1K2/W1F2W/RBQ1BR b",
        "r2q1r/3k2/1b2Q1/2B3/6/R3KR w",
    };
    for (const char* text : stellungen) {
        SCOPED_TRACE(text);
        const TNotationsStellung f = Fixture(text);
        spiel.Starten(AndereSeite(f.AmZug));
        spiel.StellungVorgeben(f.Stellung, f.AmZug, 0);
        const long vorher = Mallocs;
        int ereignisse = 0;
        TComputerSchritt schritt = TComputerSchritt::Keiner;
        do schritt = spiel.ComputerSchritt();
        while (schritt != TComputerSchritt::ZugGewaehlt && schritt != TComputerSchritt::KeinZug && ereignisse++ < 200);
        EXPECT_EQ(Mallocs - vorher, 0);
        EXPECT_EQ(schritt, TComputerSchritt::ZugGewaehlt);
        EXPECT_GT(ereignisse, 1);
        spiel.Aufgeben();
    }
}

}  // namespace
