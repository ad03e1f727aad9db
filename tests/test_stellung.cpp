// The position and its moves: start position, applying a move, the other
// side, and the field, move and clock texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/notation.h"
#include "core/stellung.h"
#include "tests/testhilfen.h"

namespace {

// The prefill with small triangles of Schwarz makes visible what Grundstellung leaves alone. Had
// the twelve fields of rows 3 and 4 kept their owner, Schwarz would count 24 pieces instead of 12.
TEST(Grundstellung, StelltBeideSeitenAufUndLaesstDieLeerenFelderSonstUnberuehrt) {
    TStellung stellung;
    stellung.Felder.fill(TFigur{Dreieck, Klein, Schwarz});
    Grundstellung(stellung);

    // The notation writes empty fields as a bare count, so it cannot show their shape and size.
    // The loop over rows 3 and 4 therefore reads those bytes directly.
    EXPECT_EQ(StellungSchreiben(stellung, Weiss), StartNotation);
    EXPECT_EQ(Figurenzahl(stellung, Weiss), 12);
    EXPECT_EQ(Figurenzahl(stellung, Schwarz), 12);
    // Rows 3 and 4 only lose their owner; shape and size keep their old bytes.
    for (int zeile = 3; zeile <= 4; ++zeile)
        for (int spalte = 1; spalte <= 6; ++spalte) {
            SCOPED_TRACE(Feldtext(TFeldNr(zeile, spalte)));
            EXPECT_EQ(stellung[TFeldNr(zeile, spalte)].Besitzer, Leer);
            EXPECT_EQ(stellung[TFeldNr(zeile, spalte)].Form, Dreieck);
            EXPECT_EQ(stellung[TFeldNr(zeile, spalte)].Groesse, Klein);
        }
    // The large pieces stand on ranks 1 (Weiss) and 6 (Schwarz).
    const char* const spalten = "ABCDEF";
    // Columns count from 1 but the letters from 0, hence spalte - 1. Rows run against the ranks:
    // (6,1) is A1 and (1,1) is A6.
    for (int spalte = 1; spalte <= 6; ++spalte) {
        EXPECT_EQ(Feldtext(TFeldNr(6, spalte)), std::string(1, spalten[spalte - 1]) + "1");
        EXPECT_EQ(Feldtext(TFeldNr(1, spalte)), std::string(1, spalten[spalte - 1]) + "6");
        EXPECT_EQ(stellung[TFeldNr(6, spalte)].Besitzer, Weiss);
        EXPECT_EQ(stellung[TFeldNr(6, spalte)].Groesse, Gross);
        EXPECT_EQ(stellung[TFeldNr(1, spalte)].Besitzer, Schwarz);
        EXPECT_EQ(stellung[TFeldNr(1, spalte)].Groesse, Gross);
    }
}

// Vorher and Nachher end in the same side letter, because the side to move is passed to
// StellungSchreiben separately and making the move does not switch it.
struct TAusfuehrFall {
    const char* Name;
    const char* Vorher;
    TFeldzug Zug;
    const char* Nachher;
};

TEST(ZugAusfuehren, ZielErhaeltDieFigurQuelleWirdLeerUndBehaeltIhreBytes) {
    const TAusfuehrFall faelle[] = {
        {"onto an empty field", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w", Zug("B2", "C3"),
         "rbqqbr/wfkkfw/6/2F3/W1KKFW/RBQQBR w"},
        {"Weiss captures", "6/6/2w3/2Q3/6/6 w", Zug("C3", "C4"), "6/6/2Q3/6/6/6 w"},
        {"Schwarz captures on the Weiss base line", "6/6/6/6/4r1/4Q1 b", Zug("E2", "E1"), "6/6/6/6/6/4r1 b"},
        {"large piece across the board", "q5/6/6/6/6/5K w", Zug("A6", "F1"), "6/6/6/6/6/5q w"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // vorher must stay unchanged, since the source field is compared with its old content
        // after the move; the move is made on a copy.
        const TNotationsStellung vorher = Fixture(fall.Vorher);
        TStellung stellung = vorher.Stellung;
        ZugAusfuehren(stellung, fall.Zug);
        EXPECT_EQ(StellungSchreiben(stellung, vorher.AmZug), fall.Nachher);
        const TFigur quelle = vorher.Stellung[fall.Zug.Von];
        const TFigur ziel = stellung[fall.Zug.Nach];
        EXPECT_EQ(ziel.Besitzer, quelle.Besitzer);
        EXPECT_EQ(ziel.Form, quelle.Form);
        EXPECT_EQ(ziel.Groesse, quelle.Groesse);
        const TFigur leer = stellung[fall.Zug.Von];
        EXPECT_EQ(leer.Besitzer, Leer);
        // The emptied field loses only its owner. Code that reads a field must check Besitzer
        // first, as Form and Groesse still describe the piece that left.
        EXPECT_EQ(leer.Form, quelle.Form);
        EXPECT_EQ(leer.Groesse, quelle.Groesse);
    }
}

TEST(AndereSeite, TauschtDieSeitenUndMachtAusAllemAnderenWeiss) {
    EXPECT_EQ(AndereSeite(Weiss), Schwarz);
    EXPECT_EQ(AndereSeite(Schwarz), Weiss);
    // Leer is no side, yet the result is defined: everything but Weiss gives Weiss.
    EXPECT_EQ(AndereSeite(Leer), Weiss);
}

// The pairs (3,4) and (4,3) catch swapped coordinates: (3,4) is column D and rank 7 - 3 = 4, so
// D4, while a swap would give C3.
TEST(Feldtext, SpaltenbuchstabeUndRangSiebenMinusZeile) {
    const struct {
        int Zeile, Spalte;
        const char* Text;
    } faelle[] = {{6, 2, "B1"}, {1, 6, "F6"}, {6, 1, "A1"}, {1, 1, "A6"}, {6, 6, "F1"}, {3, 4, "D4"}, {4, 3, "C3"}};
    for (const auto& fall : faelle) EXPECT_EQ(Feldtext(TFeldNr(fall.Zeile, fall.Spalte)), fall.Text);
}

// The marks follow the two flags alone: B1 - D3 ends on no base line and still gets its #. A
// single mark is set off by a space, both together are not, so a marked text has nine characters
// either way.
TEST(ZugText, HaengtDieMarkenFuerSchlagUndGrundlinienzugAn) {
    const struct {
        bool Geschlagen, Grundlinienzug;
        const char* Text;
    } faelle[] = {
        {false, false, "B1 - D3"},
        {true, false, "B1 - D3 +"},
        {false, true, "B1 - D3 #"},
        {true, true, "B1 - D3+#"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(ZugText(Zug("B1", "D3"), fall.Geschlagen, fall.Grundlinienzug), fall.Text);
    EXPECT_EQ(ZugText(Zug("F6", "E5"), false, false), "F6 - E5");
}

}  // namespace
