// The evaluation tables and the score of a move.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/stellung.h"
#include "engine/bewertung.h"
#include "tests/testhilfen.h"

namespace {

// Pins the numbers the evaluation is made of and then the move score built from them. Materialwert
// gives the worth of a piece, Lagewert the worth of its field as seen by one side, and ZugBewerten
// combines both for a move. The table tests check general bounds, single fields and row sums, so
// the expected move scores further down can be worked out by hand from values already tested. A
// deliberate change to the tables has to be carried through to the literals here.
constexpr TFigurenform Formen[] = {Kreis, Quadrat, Dreieck};
constexpr TFigurengroesse Groessen[] = {Gross, Klein};

TEST(Bewertungstabelle, MaterialUndDieZielreiheUeberwiegen) {
    // Adds up the material of a full side, two pieces of each kind: 2 * (30 + 16 + 21 + 10 + 18 +
    // 11) = 212. Since 999 is far above that, reaching the goal row outweighs any possible gain of
    // material.
    std::int32_t seitenmaterial = 0;
    for (TFigurenform form : Formen)
        for (TFigurengroesse groesse : Groessen) {
            seitenmaterial += 2 * Materialwert(form, groesse);
            for (int spalte = 1; spalte <= 6; ++spalte) {
                // Weiss moves towards row 1 and Schwarz towards row 6; the value there is the same
                // for every kind of piece and every column.
                EXPECT_EQ(Lagewert(form, groesse, Weiss, TFeldNr(1, spalte)), 999);
                EXPECT_EQ(Lagewert(form, groesse, Schwarz, TFeldNr(6, spalte)), 999);
            }
            // Away from the goal row every placement stays small.
            for (int zeile = 2; zeile <= 6; ++zeile)
                for (int spalte = 1; spalte <= 6; ++spalte) {
                    // Between -2 and 3, a change of field away from the goal row shifts the score
                    // by at most 5, less than the 10 of the cheapest piece, so placement cannot
                    // outweigh a capture.
                    EXPECT_LE(Lagewert(form, groesse, Weiss, TFeldNr(zeile, spalte)), 3);
                    EXPECT_GE(Lagewert(form, groesse, Weiss, TFeldNr(zeile, spalte)), -2);
                }
        }
    EXPECT_EQ(seitenmaterial, 212);
}

TEST(Bewertungstabelle, EinzelneWerte) {
    const struct {
        TFigurenform Form;
        TFigurengroesse Groesse;
        std::int32_t Material;
        // Feldwert in the Weiss orientation at (row, column)
        struct {
            int Zeile, Spalte;
            std::int32_t Wert;
        } Felder[4];
    } faelle[] = {
        {Kreis, Gross, 30, {{3, 3, 2}, {2, 2, 1}, {5, 1, 0}, {6, 3, 0}}},
        {Kreis, Klein, 16, {{3, 3, 2}, {5, 5, 2}, {4, 6, 0}, {6, 2, 0}}},
        {Quadrat, Gross, 21, {{6, 1, 3}, {6, 2, 2}, {6, 6, 3}, {3, 3, 0}}},
        {Quadrat, Klein, 10, {{4, 1, 1}, {4, 6, 1}, {3, 1, 0}, {6, 3, 1}}},
        {Dreieck, Gross, 18, {{6, 2, -2}, {6, 5, -2}, {6, 1, 0}, {4, 4, 2}}},
        {Dreieck, Klein, 11, {{3, 3, 3}, {4, 4, 3}, {5, 2, 1}, {6, 3, 0}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "form " << int{fall.Form} << ", size " << int{fall.Groesse});
        EXPECT_EQ(Materialwert(fall.Form, fall.Groesse), fall.Material);
        for (const auto& feld : fall.Felder) {
            EXPECT_EQ(Lagewert(fall.Form, fall.Groesse, Weiss, TFeldNr(feld.Zeile, feld.Spalte)), feld.Wert)
                << feld.Zeile << "," << feld.Spalte;
            // Schwarz reads the grid upside down, columns unchanged.
            EXPECT_EQ(Lagewert(fall.Form, fall.Groesse, Schwarz, TFeldNr(7 - feld.Zeile, feld.Spalte)), feld.Wert)
                << feld.Zeile << "," << feld.Spalte;
        }
    }
}

// Row sums of rows 2 to 6 and the mirror symmetry of each grid: a typo in
// any single field changes one of them.
TEST(Bewertungstabelle, ZeilensummenUndSpiegelsymmetrie) {
    const struct {
        TFigurenform Form;
        TFigurengroesse Groesse;
        std::int32_t Summen[5];  // rows 2..6
    } faelle[] = {
        {Kreis, Gross, {4, 6, 6, 4, 0}},   {Kreis, Klein, {8, 8, 8, 8, 0}},    {Quadrat, Gross, {0, 0, 0, 0, 14}},
        {Quadrat, Klein, {4, 4, 6, 4, 4}}, {Dreieck, Gross, {4, 6, 6, 4, -8}}, {Dreieck, Klein, {4, 8, 8, 4, 0}},
    };
    for (const auto& fall : faelle)
        for (int zeile = 2; zeile <= 6; ++zeile) {
            SCOPED_TRACE(testing::Message()
                         << "form " << int{fall.Form} << ", size " << int{fall.Groesse} << ", row " << zeile);
            std::int32_t summe = 0;
            for (int spalte = 1; spalte <= 6; ++spalte) {
                summe += Lagewert(fall.Form, fall.Groesse, Weiss, TFeldNr(zeile, spalte));
                // Columns 1 and 6, 2 and 5, 3 and 4 must agree, which is why the single-value
                // cases need only one field of such a pair.
                EXPECT_EQ(Lagewert(fall.Form, fall.Groesse, Weiss, TFeldNr(zeile, spalte)),
                          Lagewert(fall.Form, fall.Groesse, Weiss, TFeldNr(zeile, 7 - spalte)));
            }
            // Row 2 is at index 0. For the large triangle on row 6 the corners are 0 and columns 2
            // and 5 are -2, so the sum of -8 leaves -2 for each of the two middle fields.
            EXPECT_EQ(summe, fall.Summen[zeile - 2]);
        }
}

struct TBewertungsFall {
    const char* Name;
    const char* Stellung;
    TSeite Seite;
    TFeldzug Zug;
    std::int32_t Erwartet;
};

// The score is the field value at the target minus that at the start, plus the material and field
// value of a captured piece. For the large square from A1 to B1 that is 2 - 3 + 11 + 999 = 1009:
// the small triangle of Schwarz was standing on its goal row, and taking it wins back that 999
// too.
TEST(ZugBewerten, LageGewinnUndGeschlagenesMaterialMitSeinerLage) {
    const TBewertungsFall faelle[] = {
        {"Weiss small triangle into the centre", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w", Weiss, Zug("B2", "C3"), 2},
        {"mirrored move of Schwarz", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR b", Schwarz, Zug("B5", "C4"), 2},
        {"small square onto row 4 at the edge", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w", Weiss, Zug("A2", "A3"), 1},
        {"large triangle leaves the base line", "rbqqbr/wfkkfw/6/6/WF1KFW/RBQQBR w", Weiss, Zug("B1", "C2"), 3},
        {"small circle onto the goal row", "6/2K3/6/6/6/6 w", Weiss, Zug("C5", "C6"), 997},
        {"large circle takes a small square", "6/6/2w3/2Q3/6/6 w", Weiss, Zug("C3", "C4"), 11},
        {"large square takes a piece on its own base line", "6/6/6/6/6/Rf4 w", Weiss, Zug("A1", "B1"), 1009},
        {"Schwarz takes a piece on its own base line", "rF4/6/6/6/6/6 b", Schwarz, Zug("A6", "B6"), 1009},
        {"Schwarz large circle takes a large circle", "6/6/2q3/2Q3/6/6 b", Schwarz, Zug("C4", "C3"), 32},
        // The side argument alone picks the orientation; the owner byte is not read.
        {"Weiss piece scored for Schwarz", "6/6/6/6/1K4/6 w", Schwarz, Zug("B2", "B1"), 997},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        EXPECT_EQ(ZugBewerten(Lesen(fall.Stellung), fall.Seite, fall.Zug), fall.Erwartet);
    }
}

TEST(ZugBewerten, LeeresZielZaehltKeinMaterialAuchMitAltenBytes) {
    // The large circle leaves C4 and its shape and size bytes stay behind.
    TStellung stellung = Lesen("6/6/2Q3/6/6/1K4 w");
    ZugAusfuehren(stellung, Zug("C4", "A6"));
    // These checks secure the premise: the field must be empty and still carry the old shape and
    // size. If moving a piece cleared those bytes, the score below would be right without proving
    // anything.
    ASSERT_EQ(stellung[Feld("C4")].Besitzer, Leer);
    ASSERT_EQ(stellung[Feld("C4")].Form, Kreis);
    ASSERT_EQ(stellung[Feld("C4")].Groesse, Gross);
    // Too far for a small circle; the score does not test legality.
    EXPECT_EQ(ZugBewerten(stellung, Weiss, Zug("B1", "C4")), 2 - 0);
}

}  // namespace
