// The checks of a human move. Every failing test writes its message, so the
// cases record the whole sequence of messages: the last one is what the user sees.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/notation.h"
#include "core/zugpruefung.h"
#include "tests/testhilfen.h"

namespace {

const std::string NurEigene = "Es dürfen nur eigene Figuren bewegt werden";
const std::string Eigene = "Eine eigene Figur kann nicht geschlagen werden";
const std::string Dreiecke = "Dreiecke können nur diagonal ziehen.";
const std::string Quadrate = "Quadrate können nur gerade ziehen.";
const std::string Kreise = "Kreise können nur diagonal oder gerade ziehen.";
const std::string Kleine = "Kleine Figuren dürfen nur 1 Feld weit ziehen!";
const std::string Weg = "Zugweg nicht frei!";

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
        TMeldungsProtokoll protokoll;
        EXPECT_EQ(FigurPruefen(f.Stellung, Zug(fall.Zeile, fall.Spalte, 1, 1), f.AmZug, protokoll), fall.Erwartet);
        EXPECT_EQ(protokoll.Meldungen, fall.Erwartet ? std::vector<std::string>{} : std::vector{NurEigene});
    }
}

struct TPruefFall {
    const char* Name;
    const char* Stellung;  // the side to move makes the move
    TZug Zug;
    std::vector<std::string> Meldungen;  // empty: the move is accepted
};

void PrintTo(const TPruefFall& fall, std::ostream* os) { *os << fall.Name; }

class TZugPruefenFall : public testing::TestWithParam<TPruefFall> {};

TEST_P(TZugPruefenFall, MeldetJedeVerletzteRegelInDerReihenfolgeDerTests) {
    const TPruefFall& fall = GetParam();
    const TNotationsStellung f = Fixture(fall.Stellung);
    TMeldungsProtokoll protokoll;
    EXPECT_EQ(ZugPruefen(f.Stellung, fall.Zug, f.AmZug, protokoll), fall.Meldungen.empty());
    EXPECT_EQ(protokoll.Meldungen, fall.Meldungen);
}

INSTANTIATE_TEST_SUITE_P(
    Regeln, TZugPruefenFall,
    testing::Values(
        // Accepted moves.
        TPruefFall{"KleinerSchrittNachVorn", Start, Zug(5, 2, 4, 3), {}},
        TPruefFall{"SchwarzZiehtNachVorn", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR b", Zug(2, 1, 3, 1), {}},
        TPruefFall{"KleinSchlaegtNachbarn", "6/6/6/2k3/2K3/6 w", Zug(5, 3, 4, 3), {}},
        TPruefFall{"GrossSchlaegtUeberFreieLinie", "r5/6/6/6/6/R5 w", Zug(6, 1, 1, 1), {}},
        TPruefFall{"GrossSchwarzSchlaegtUeberFreieDiagonale", "5b/6/6/6/6/K5 b", Zug(1, 6, 6, 1), {}},
        // Own piece on the target, also for a move of length 0.
        TPruefFall{"KleinZurueckAufsStartfeld", Start, Zug(5, 2, 5, 2), {Eigene}},
        TPruefFall{"GrossZurueckAufsStartfeld", Start, Zug(6, 3, 6, 3), {Eigene}},
        TPruefFall{"KleinAufEigenenNachbarn", Start, Zug(5, 3, 5, 4), {Eigene}},
        TPruefFall{"SchwarzAufEigeneFigur", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR b", Zug(2, 1, 1, 1), {Eigene}},
        // Shape and distance: the test that fails last speaks.
        TPruefFall{"KleinerKreisZweiReihenEineSpalte", Start, Zug(5, 3, 3, 4), {Kreise, Kleine}},
        TPruefFall{"KleinesQuadratDiagonal", Start, Zug(5, 1, 4, 2), {Quadrate}},
        TPruefFall{"KleinesDreieckGerade", Start, Zug(5, 2, 4, 2), {Dreiecke}},
        TPruefFall{"KleinZweiFelderAufFreierLinie", "6/6/6/6/6/W5 w", Zug(6, 1, 4, 1), {Kleine}},
        TPruefFall{"KleinAufEigeneFigurZweiFelderWeit", "6/6/6/K5/6/W5 w", Zug(6, 1, 4, 1), {Eigene, Kleine}},
        // A crooked move of a large piece still walks a path, and a blocked
        // path speaks after the shape.
        TPruefFall{"GrossesQuadratA1NachC3", Start, Zug(6, 1, 4, 3), {Quadrate, Weg}},
        TPruefFall{"GrossesDreieckB1NachB3", Start, Zug(6, 2, 4, 2), {Dreiecke, Weg}},
        TPruefFall{"GrosserKreisC1NachD3", Start, Zug(6, 3, 4, 4), {Kreise, Weg}},
        TPruefFall{"GrossesDreieckAufSeinerZeileHatKeinenWeg", "6/6/6/6/6/B1K3 w", Zug(6, 1, 6, 4), {Dreiecke}},
        TPruefFall{"GrossesQuadratSchraegPrueftNurDieEigeneSpalte", "6/6/6/6/6/RK4 w", Zug(6, 1, 4, 2), {Quadrate}},
        // The falling-diagonal form leaves the board for B1 to B4: (4,1) is
        // examined, the cell for row 5 lies in column 0, off the board. It
        // counts as empty: neither its memory neighbour (4,6) nor the
        // nearest field on the board (5,1) may be read in its place.
        TPruefFall{"GrossesDreieckB1NachB4LiestNichtNebenDasBrett", "6/6/6/5k/k5/1B4 w", Zug(6, 2, 3, 2), {Dreiecke}},
        TPruefFall{"GrossesDreieckB1NachB4MitFigurAufA3", "6/6/6/k5/6/1B4 w", Zug(6, 2, 3, 2), {Dreiecke, Weg}},
        // Path test: every occupied cell between writes the message again.
        TPruefFall{"EineFigurDazwischen", "r5/6/6/k5/6/R5 w", Zug(6, 1, 1, 1), {Weg}},
        TPruefFall{"ZweiFigurenDazwischen", "r5/6/K5/k5/6/R5 w", Zug(6, 1, 1, 1), {Weg, Weg}},
        TPruefFall{"ZeilenwegDesKreises", "6/6/Q2k2/6/6/6 w", Zug(3, 1, 3, 6), {Weg}},
        TPruefFall{"SpaltenwegDesKreises", "2Q3/6/2k3/6/6/6 w", Zug(1, 3, 5, 3), {Weg}},
        TPruefFall{"SpaltenwegEndetVorDemZiel", "2Q3/6/6/6/2k3/6 w", Zug(1, 3, 5, 3), {}},
        // Both diagonal forms: blockers on the other diagonal's cells are
        // not in the way; a blocker on the path is.
        TPruefFall{"FallendeDiagonaleFrei", "6/6/6/1k4/2k3/B5 w", Zug(6, 1, 3, 4), {}},
        TPruefFall{"FallendeDiagonaleBlockiert", "6/6/6/2k3/6/B5 w", Zug(6, 1, 3, 4), {Weg}},
        TPruefFall{"SteigendeDiagonaleFrei", "6/6/2B3/4k1/3k2/6 w", Zug(3, 3, 6, 6), {}},
        TPruefFall{"SteigendeDiagonaleBlockiert", "6/6/2B3/6/4k1/6 w", Zug(3, 3, 6, 6), {Weg}},
        TPruefFall{"SteigendeDiagonaleZurReiheEins", "6/6/2k3/6/4Q1/6 w", Zug(5, 5, 1, 1), {Weg}}),
    [](const testing::TestParamInfo<TPruefFall>& info) { return std::string(info.param.Name); });

}  // namespace
