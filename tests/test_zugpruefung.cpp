// The checks of a human move. Every failing test overwrites the answer, so a
// case that breaks several rules expects the one tested last.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/notation.h"
#include "core/zugpruefung.h"
#include "tests/testhilfen.h"

namespace {

TEST(FigurPruefen, NurEineFigurDerSeiteAmZugDarfGewaehltWerden) {
    const struct {
        const char* Name;
        const char* Stellung;  // the side to move is the side that clicks
        int Zeile, Spalte;
        bool Erwartet;
    } faelle[] = {
        {"own small piece", Start, 5, 2, true},
        {"own large piece behind its row", Start, 6, 1, true},
        {"empty field", Start, 4, 2, false},
        {"opposing piece", Start, 2, 2, false},
        {"Schwarz selects its own piece", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR b", 1, 6, true},
        {"Schwarz selects a Weiss piece", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR b", 6, 1, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const TNotationsStellung f = Fixture(fall.Stellung);
        EXPECT_EQ(FigurPruefen(f.Stellung, TFeldNr(fall.Zeile, fall.Spalte), f.AmZug),
                  fall.Erwartet ? TRegelbruch::Keiner : TRegelbruch::FremdeFigur);
    }
}

struct TPruefFall {
    const char* Name;
    const char* Stellung;  // the side to move makes the move
    TFeldzug Zug;
    TRegelbruch Bruch;  // Keiner: the move is accepted
};

void PrintTo(const TPruefFall& fall, std::ostream* os) { *os << fall.Name; }

class TZugPruefenFall : public testing::TestWithParam<TPruefFall> {};

TEST_P(TZugPruefenFall, NenntDieZuletztGepruefteVerletzteRegel) {
    const TPruefFall& fall = GetParam();
    const TNotationsStellung f = Fixture(fall.Stellung);
    EXPECT_EQ(ZugPruefen(f.Stellung, fall.Zug, f.AmZug), fall.Bruch);
}

INSTANTIATE_TEST_SUITE_P(
    Regeln, TZugPruefenFall,
    testing::Values(
        // Accepted moves.
        TPruefFall{"KleinerSchrittNachVorn", Start, Zug("B2", "C3"), TRegelbruch::Keiner},
        TPruefFall{"SchwarzZiehtNachVorn", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR b", Zug("A5", "A4"), TRegelbruch::Keiner},
        TPruefFall{"KleinSchlaegtNachbarn", "6/6/6/2k3/2K3/6 w", Zug("C2", "C3"), TRegelbruch::Keiner},
        TPruefFall{"GrossSchlaegtUeberFreieLinie", "r5/6/6/6/6/R5 w", Zug("A1", "A6"), TRegelbruch::Keiner},
        TPruefFall{"GrossSchwarzSchlaegtUeberFreieDiagonale", "5b/6/6/6/6/K5 b", Zug("F6", "A1"), TRegelbruch::Keiner},
        // Own piece on the target, also for a move of length 0.
        TPruefFall{"KleinZurueckAufsStartfeld", Start, Zug("B2", "B2"), TRegelbruch::EigeneFigurGeschlagen},
        TPruefFall{"GrossZurueckAufsStartfeld", Start, Zug("C1", "C1"), TRegelbruch::EigeneFigurGeschlagen},
        TPruefFall{"KleinAufEigenenNachbarn", Start, Zug("C2", "D2"), TRegelbruch::EigeneFigurGeschlagen},
        TPruefFall{"SchwarzAufEigeneFigur", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR b", Zug("A5", "A6"),
                   TRegelbruch::EigeneFigurGeschlagen},
        // Shape and distance: the test that fails last speaks.
        TPruefFall{"KleinerKreisZweiReihenEineSpalte", Start, Zug("C2", "D4"), TRegelbruch::ZuWeit},
        TPruefFall{"KleinesQuadratDiagonal", Start, Zug("A2", "B3"), TRegelbruch::QuadratRichtung},
        TPruefFall{"KleinesDreieckGerade", Start, Zug("B2", "B3"), TRegelbruch::DreieckRichtung},
        TPruefFall{"KleinZweiFelderAufFreierLinie", "6/6/6/6/6/W5 w", Zug("A1", "A3"), TRegelbruch::ZuWeit},
        TPruefFall{"KleinAufEigeneFigurZweiFelderWeit", "6/6/6/K5/6/W5 w", Zug("A1", "A3"), TRegelbruch::ZuWeit},
        // A crooked move of a large piece still walks a path, and a blocked
        // path speaks after the shape.
        TPruefFall{"GrossesQuadratA1NachC3", Start, Zug("A1", "C3"), TRegelbruch::ZugwegBesetzt},
        TPruefFall{"GrossesDreieckB1NachB3", Start, Zug("B1", "B3"), TRegelbruch::ZugwegBesetzt},
        TPruefFall{"GrosserKreisC1NachD3", Start, Zug("C1", "D3"), TRegelbruch::ZugwegBesetzt},
        TPruefFall{"GrossesDreieckAufSeinerZeileHatKeinenWeg", "6/6/6/6/6/B1K3 w", Zug("A1", "D1"),
                   TRegelbruch::DreieckRichtung},
        TPruefFall{"GrossesQuadratSchraegPrueftNurDieEigeneSpalte", "6/6/6/6/6/RK4 w", Zug("A1", "B3"),
                   TRegelbruch::QuadratRichtung},
        // The falling-diagonal form leaves the board for B1 to B4: (4,1) is
        // examined, the cell for row 5 lies in column 0, off the board. It
        // counts as empty: neither its memory neighbour (4,6) nor the
        // nearest field on the board (5,1) may be read in its place.
        TPruefFall{"GrossesDreieckB1NachB4LiestNichtNebenDasBrett", "6/6/6/5k/k5/1B4 w", Zug("B1", "B4"),
                   TRegelbruch::DreieckRichtung},
        TPruefFall{"GrossesDreieckB1NachB4MitFigurAufA3", "6/6/6/k5/6/1B4 w", Zug("B1", "B4"),
                   TRegelbruch::ZugwegBesetzt},
        // Path test: every occupied cell between is a blocked path.
        TPruefFall{"EineFigurDazwischen", "r5/6/6/k5/6/R5 w", Zug("A1", "A6"), TRegelbruch::ZugwegBesetzt},
        TPruefFall{"ZweiFigurenDazwischen", "r5/6/K5/k5/6/R5 w", Zug("A1", "A6"), TRegelbruch::ZugwegBesetzt},
        TPruefFall{"ZeilenwegDesKreises", "6/6/Q2k2/6/6/6 w", Zug("A4", "F4"), TRegelbruch::ZugwegBesetzt},
        TPruefFall{"SpaltenwegDesKreises", "2Q3/6/2k3/6/6/6 w", Zug("C6", "C2"), TRegelbruch::ZugwegBesetzt},
        TPruefFall{"SpaltenwegEndetVorDemZiel", "2Q3/6/6/6/2k3/6 w", Zug("C6", "C2"), TRegelbruch::Keiner},
        // Both diagonal forms: blockers on the other diagonal's cells are
        // not in the way; a blocker on the path is.
        TPruefFall{"FallendeDiagonaleFrei", "6/6/6/1k4/2k3/B5 w", Zug("A1", "D4"), TRegelbruch::Keiner},
        TPruefFall{"FallendeDiagonaleBlockiert", "6/6/6/2k3/6/B5 w", Zug("A1", "D4"), TRegelbruch::ZugwegBesetzt},
        TPruefFall{"SteigendeDiagonaleFrei", "6/6/2B3/4k1/3k2/6 w", Zug("C4", "F1"), TRegelbruch::Keiner},
        TPruefFall{"SteigendeDiagonaleBlockiert", "6/6/2B3/6/4k1/6 w", Zug("C4", "F1"), TRegelbruch::ZugwegBesetzt},
        TPruefFall{"SteigendeDiagonaleZurReiheEins", "6/6/2k3/6/4Q1/6 w", Zug("E2", "A6"), TRegelbruch::ZugwegBesetzt}),
    [](const testing::TestParamInfo<TPruefFall>& info) { return std::string(info.param.Name); });

}  // namespace
