// The threat test and the win check.
#include <gtest/gtest.h>

#include <string>

#include "core/bedrohung.h"
#include "core/stellung.h"
#include "tests/testhilfen.h"

namespace {

// Checks FeldBedroht, which tells whether a side could capture on a field, and GewinnPruefen,
// which decides whether the move just made has won. The first test reads whole boards from
// notation; the second places one or two pieces along each ray out of (3,3), so a rule that fails
// in a single direction is caught. The win cases build on the same threat rule: a piece that
// reaches its goal row wins when the opponent cannot capture it there. Each case starts from its
// own board, so none depends on the one before.
TEST(FeldBedroht, FixturenMitNachbarnSchildenUndEcken) {
    // The first group of a board string is row 1 and the last is row 6; capitals are Weiss, small
    // letters Schwarz. In 6/6/6/B5/R5/6 the large triangle stands on (4,1) and the large square on
    // (5,1). Seen from (3,1) the triangle comes first, cannot capture along a column and still
    // blocks the square, so the answer is false.
    const struct {
        const char* Name;
        const char* Stellung;
        int Zeile, Spalte;
        // The side that would capture, independent of the side to move in the string: several
        // cases ask about Schwarz in a position marked w.
        TSeite Seite;
        bool Erwartet;
    } faelle[] = {
        {"start: Schwarz small square next to (3,1)", Start, 3, 1, Schwarz, true},
        {"start: Schwarz small pieces two fields from (4,1)", Start, 4, 1, Schwarz, false},
        {"start: Weiss small pieces next to (4,3)", Start, 4, 3, Weiss, true},
        {"start: Weiss small pieces two fields from (3,3)", Start, 3, 3, Weiss, false},
        {"small circle in the corner, diagonal neighbour", "6/6/6/6/6/5K w", 5, 5, Weiss, true},
        {"small circle in the corner, two fields away", "6/6/6/6/6/5K w", 4, 4, Weiss, false},
        {"large triangle on the column shields the square", "6/6/6/B5/R5/6 w", 3, 1, Weiss, false},
        {"large square alone on the column", "6/6/6/6/R5/6 w", 3, 1, Weiss, true},
        {"small square shields the large triangle", "6/6/6/2W3/1B4/6 w", 3, 4, Weiss, false},
        {"large triangle without the square", "6/6/6/6/1B4/6 w", 3, 4, Weiss, true},
        {"opposing piece between shields", "6/6/6/k5/6/R5 w", 3, 1, Weiss, false},
        {"the shielding piece threatens for its own side", "6/6/6/k5/6/R5 w", 3, 1, Schwarz, true},
        {"field held by an own piece still counts", "6/6/6/6/K5/R5 w", 5, 1, Weiss, true},
        {"field held by an opposing piece", "6/6/6/6/k5/R5 w", 5, 1, Weiss, true},
        {"corner (6,6) from along the row", "6/6/6/6/6/R5 w", 6, 6, Weiss, true},
        {"corner (6,6) from along the column", "5R/6/6/6/6/6 w", 6, 6, Weiss, true},
        {"corner (6,6) from the long diagonal", "B5/6/6/6/6/6 w", 6, 6, Weiss, true},
        {"corner (1,1) from the long diagonal", "6/6/6/6/6/5B w", 1, 1, Weiss, true},
        {"corner (1,6) from the long diagonal", "6/6/6/6/6/b5 w", 1, 6, Schwarz, true},
        {"corner (6,1) from the long diagonal", "5b/6/6/6/6/6 w", 6, 1, Schwarz, true},
        {"corner (6,1), square on the diagonal", "5r/6/6/6/6/6 w", 6, 1, Schwarz, false},
        {"empty board", "6/6/6/6/6/6 w", 3, 3, Weiss, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        EXPECT_EQ(FeldBedroht(Lesen(fall.Stellung), TFeldNr(fall.Zeile, fall.Spalte), fall.Seite), fall.Erwartet);
    }
}

// The same rules hold on each of the eight rays: built around (3,3), where
// every ray has at least two fields.
TEST(FeldBedroht, GleicheRegelnAufAllenAchtStrahlen) {
    struct TStrahlFigur {
        int Distanz;
        TFigur Feld;
    };
    struct TStrahlFall {
        const char* Name;
        bool Erwartet;
        TStrahlFigur Nah, Fern;  // Distanz 0: no piece
    };
    for (TRichtung richtung : Richtungen) {
        // Relies on the straight directions coming before the diagonals in the enumeration, with
        // Ost the last of them. Squares capture along straight rays and triangles along diagonals,
        // so the fitting and the wrong shape swap between the two groups; circles capture along
        // both.
        const bool gerade = richtung <= Ost;
        const TFigurenform passt = gerade ? Quadrat : Dreieck, passtNicht = gerade ? Dreieck : Quadrat;
        const TStrahlFall faelle[] = {
            {"small piece of the right shape next to the field", true, {1, {passt, Klein, Weiss}}, {}},
            {"small circle next to the field", true, {1, {Kreis, Klein, Weiss}}, {}},
            {"small piece two fields away", false, {}, {2, {passt, Klein, Weiss}}},
            {"small circle two fields away", false, {}, {2, {Kreis, Klein, Weiss}}},
            {"large piece two fields away", true, {}, {2, {passt, Gross, Weiss}}},
            {"large circle two fields away", true, {}, {2, {Kreis, Gross, Weiss}}},
            {"large piece of the wrong shape next to the field", false, {1, {passtNicht, Gross, Weiss}}, {}},
            {"own piece of the wrong shape shields",
             false,
             {1, {passtNicht, Klein, Weiss}},
             {2, {Kreis, Gross, Weiss}}},
            {"opposing piece shields", false, {1, {Kreis, Klein, Schwarz}}, {2, {Kreis, Gross, Weiss}}},
            {"opposing piece alone", false, {1, {Kreis, Gross, Schwarz}}, {}},
        };
        for (const auto& fall : faelle) {
            SCOPED_TRACE("direction " + std::to_string(richtung + 1) + ": " + fall.Name);
            // A new empty board for each case, so that pieces of the previous case cannot act as
            // shields.
            TStellung stellung = Lesen("6/6/6/6/6/6 w");
            const TSchritt schritt = Schritte[richtung];
            // A slot written as {} has Distanz 0 and is skipped. The farthest piece stands two
            // steps out, so its coordinates run from 3 - 2 = 1 to 3 + 2 = 5 and stay on the board
            // in every direction.
            for (const TStrahlFigur& figur : {fall.Nah, fall.Fern})
                if (figur.Distanz > 0)
                    stellung[TFeldNr(3 + figur.Distanz * schritt.dZeile, 3 + figur.Distanz * schritt.dSpalte)] =
                        figur.Feld;
            // What stands on the field itself plays no part.
            for (TSeite aufDemFeld : {Leer, Weiss, Schwarz}) {
                // With Leer as owner the shape and size still describe a large circle, so this
                // also checks that leftover bytes on an empty field do not sway the answer.
                stellung[TFeldNr(3, 3)] = TFigur{Kreis, Gross, aufDemFeld};
                EXPECT_EQ(FeldBedroht(stellung, TFeldNr(3, 3), Weiss), fall.Erwartet)
                    << "field owner " << int{aufDemFeld};
            }
        }
    }
}

TEST(GewinnPruefen, ZielreiheUnbedrohtOderLetzteFigurGeschlagen) {
    const struct {
        const char* Name;
        const char* Stellung;  // after the move
        int Zeile, Spalte;     // the move's target
        TSeite Ziehender;
        // Counts in the order Weiss, Schwarz, handed in rather than taken from the board. In 2Kr2
        // with {1, 0} a square of Schwarz still stands next to the target, yet the zero alone
        // decides and the move wins.
        TFigurenzahl Figurenzahl;
        bool Erwartet;
    } faelle[] = {
        {"Weiss on row 1, out of reach", "2K3/6/6/6/6/5r w", 1, 3, Weiss, {1, 1}, true},
        {"Weiss on row 1, capturable", "2Kr2/6/6/6/6/6 w", 1, 3, Weiss, {1, 1}, false},
        {"Weiss on row 1, capturable from afar", "2K3/6/6/6/6/2r3 w", 1, 3, Weiss, {1, 1}, false},
        {"Schwarz on row 6, out of reach", "R5/6/6/6/6/2k3 b", 6, 3, Schwarz, {1, 1}, true},
        {"Schwarz on row 6, capturable", "6/6/6/6/3K2/2k3 b", 6, 3, Schwarz, {1, 1}, false},
        {"Weiss onto its own base line", "6/6/6/6/6/2K3 w", 6, 3, Weiss, {1, 5}, false},
        {"Schwarz onto its own base line", "2k3/6/6/6/6/6 b", 1, 3, Schwarz, {5, 1}, false},
        {"only the target counts, not a piece already there", "K5/6/6/3K2/6/5r w", 4, 4, Weiss, {2, 1}, false},
        {"last piece taken in the middle", "6/6/6/3K2/6/6 w", 4, 4, Weiss, {1, 0}, true},
        {"last piece taken by Schwarz", "6/6/6/3k2/6/6 b", 4, 4, Schwarz, {0, 1}, true},
        {"last piece taken, even where the target is threatened", "2Kr2/6/6/6/6/6 w", 1, 3, Weiss, {1, 0}, true},
        {"pieces left elsewhere", "6/6/6/3K2/6/5r w", 4, 4, Weiss, {1, 1}, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // The opponent's reach settles the goal-row cases: in 2Kr2 with {1, 1} the large square on
        // (1,4) can take on (1,3), so the same board that wins with {1, 0} gives false here.
        EXPECT_EQ(GewinnPruefen(Lesen(fall.Stellung), TFeldNr(fall.Zeile, fall.Spalte), fall.Ziehender,
                                AndereSeite(fall.Ziehender), fall.Figurenzahl),
                  fall.Erwartet);
    }
}

}  // namespace
