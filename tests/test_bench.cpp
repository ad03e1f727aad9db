// The bench signature and the work the computer's turn does on the bench
// positions. An optimisation must leave the moves and values alone; one that
// saves calls whose result cannot matter changes the counts and the full
// signature, and must say so in its commit message, with the new values
// written here. A change that alters a move or a value is no optimisation.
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
        {Stufen[0], 1982, 16884},
        {Stufen[1], 8070, 158630},
        {Stufen[2], 121643, 2345913},
    };
    TBenchSignatur signatur;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.stufe.Kennung);
        const TBenchSumme summe = BenchStufeLaufen(f.stufe.Stufe, signatur);
        EXPECT_EQ(summe.Suche, f.suche);
        EXPECT_EQ(summe.AbtauschWert, f.abtauschWert);
    }
    EXPECT_EQ(signatur.Wert(), 0x8532184a5dfd490cULL);
    EXPECT_EQ(signatur.Ergebnis(), 0x5760e99574fab755ULL);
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

// The counts are work, not results: the moves-and-values signature sees the
// move and its value and nothing else.
TEST(Bench, ErgebnisSiehtZugUndBewertungNichtDieArbeit) {
    const TBenchZug grund{Zug("C5", "D4"), 7, 100, 2000};
    auto ergebnisVon = [](const TBenchZug& zug) {
        TBenchSignatur signatur;
        signatur.Hinzufuegen(zug);
        return signatur.Ergebnis();
    };
    EXPECT_NE(ergebnisVon({Zug("C5", "E4"), 7, 100, 2000}), ergebnisVon(grund));
    EXPECT_NE(ergebnisVon({Zug("C5", "D4"), 8, 100, 2000}), ergebnisVon(grund));
    EXPECT_EQ(ergebnisVon({Zug("C5", "D4"), 7, 99, 1000}), ergebnisVon(grund));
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
