// The bench signature and the work the computer's turn does on the bench
// positions. An optimisation must leave both alone; a change that alters
// the signature or the counts must say so in its commit message, with the
// new values written here.
#include <gtest/gtest.h>

#include "core/notation.h"
#include "core/stellung.h"
#include "engine/bewertung.h"
#include "tests/testhilfen.h"
#include "tools/bench_lauf.h"

namespace {

// Material and positional value of all pieces of a side, as the running score adds them up.
std::int32_t Bestand(const TStellung& stellung, TSeite seite) {
    std::int32_t summe = 0;
    for (int nr = 0; nr < Brettgroesse * Brettgroesse; ++nr) {
        const TFigur& figur = stellung[TFeldNr(nr)];
        if (figur.Besitzer == seite)
            summe += Materialwert(figur.Form, figur.Groesse) + Lagewert(figur.Form, figur.Groesse, seite, TFeldNr(nr));
    }
    return summe;
}

}  // namespace

TEST(Bench, SignaturUndAufrufeJeStufe) {
    struct TFall {
        TStufenangabe stufe;
        std::uint64_t suche, abtauschWert;
    } faelle[] = {
        {Stufen[0], 1982, 26540},
        {Stufen[1], 8070, 286761},
        {Stufen[2], 121643, 4377507},
    };
    TBenchSignatur signatur;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.stufe.Kennung);
        const TBenchSumme summe = BenchStufeLaufen(f.stufe.Stufe, signatur);
        EXPECT_EQ(summe.Suche, f.suche);
        EXPECT_EQ(summe.AbtauschWert, f.abtauschWert);
    }
    EXPECT_EQ(signatur.Wert(), 0x0e2919a176c0ec9bULL);
}

// Every part of a turn's result reaches the signature; one left out would let a changed result pass.
TEST(Bench, SignaturSiehtJedenTeilDesErgebnisses) {
    const TBenchZug grund{Zug("C5", "D4"), 7, 100, 2000};
    auto signaturVon = [](const TBenchZug& zug) {
        TBenchSignatur signatur;
        signatur.Hinzufuegen(zug);
        return signatur.Wert();
    };
    struct TFall {
        const char* was;
        TBenchZug zug;
    } faelle[] = {
        {"Von.Zeile", {Zug("C4", "D4"), 7, 100, 2000}},
        {"Von.Spalte", {Zug("D5", "D4"), 7, 100, 2000}},
        {"Nach.Zeile", {Zug("C5", "D3"), 7, 100, 2000}},
        {"Nach.Spalte", {Zug("C5", "E4"), 7, 100, 2000}},
        {"Bewertung", {Zug("C5", "D4"), -7, 100, 2000}},
        {"Bewertung, hohes Byte", {Zug("C5", "D4"), 7 + (1 << 24), 100, 2000}},
        {"Suche", {Zug("C5", "D4"), 7, 101, 2000}},
        {"Suche, hohes Byte", {Zug("C5", "D4"), 7, 100 + (1ULL << 56), 2000}},
        {"AbtauschWert", {Zug("C5", "D4"), 7, 100, 2001}},
        {"AbtauschWert, hohes Byte", {Zug("C5", "D4"), 7, 100, 2000 + (1ULL << 56)}},
    };
    for (const TFall& f : faelle) EXPECT_NE(signaturVon(f.zug), signaturVon(grund)) << f.was;
}

// A position copied wrongly into the set, or a score that does not fit it,
// would make the bench measure a turn the game never plays.
TEST(Bench, StellungenSindGueltigUndIhreBewertungPasst) {
    for (const TBenchStellung& b : BenchStellungen) {
        SCOPED_TRACE(b.Notation);
        const TLeseergebnis gelesen = StellungLesen(b.Notation);
        ASSERT_TRUE(gelesen.Gueltig) << gelesen.Fehler;
        const TStellung& stellung = gelesen.Wert.Stellung;
        const TSeite amZug = gelesen.Wert.AmZug;
        EXPECT_EQ(b.Spielbewertung, Bestand(stellung, amZug) - Bestand(stellung, AndereSeite(amZug)));
    }
}
