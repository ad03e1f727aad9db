// The bench signature and the work the computer's turn does on the bench
// positions. An optimisation must leave the moves and values alone; one that
// saves calls whose result cannot matter changes the counts and the full
// signature, and must say so in its commit message, with the new values
// written here. A change that alters a move or a value is no optimisation.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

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

// Every part of a turn's result reaches the full signature, one left out would let a changed result
// pass; the moves-and-values signature sees the move and its value and not the work counted.
TEST(Bench, SignaturenSehenIhreTeileDesErgebnisses) {
    auto signaturen = [](const TBenchZug& zug) {
        TBenchSignatur signatur;
        signatur.Hinzufuegen(zug);
        return std::pair{signatur.Wert(), signatur.Ergebnis()};
    };
    const auto [grundWert, grundErgebnis] = signaturen({Zug("C5", "D4"), 7, 100, 2000});
    struct TFall {
        const char* was;
        TBenchZug zug;
        bool ergebnisAendertSich;
    } faelle[] = {
        {"Von.Zeile", {Zug("C4", "D4"), 7, 100, 2000}, true},
        {"Von.Spalte", {Zug("D5", "D4"), 7, 100, 2000}, true},
        {"Nach.Zeile", {Zug("C5", "D3"), 7, 100, 2000}, true},
        {"Nach.Spalte", {Zug("C5", "E4"), 7, 100, 2000}, true},
        {"kein Zug", {std::nullopt, 7, 100, 2000}, true},
        {"Bewertung", {Zug("C5", "D4"), -7, 100, 2000}, true},
        {"Bewertung, hohes Byte", {Zug("C5", "D4"), 7 + (1 << 24), 100, 2000}, true},
        {"Suche", {Zug("C5", "D4"), 7, 101, 2000}, false},
        {"Suche, hohes Byte", {Zug("C5", "D4"), 7, 100 + (1ULL << 56), 2000}, false},
        {"AbtauschWert", {Zug("C5", "D4"), 7, 100, 2001}, false},
        {"AbtauschWert, hohes Byte", {Zug("C5", "D4"), 7, 100, 2000 + (1ULL << 56)}, false},
    };
    for (const TFall& f : faelle) {
        const auto [wert, ergebnis] = signaturen(f.zug);
        EXPECT_NE(wert, grundWert) << f.was;
        EXPECT_EQ(ergebnis != grundErgebnis, f.ergebnisAendertSich) << f.was;
    }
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
