// The move list, the three generators and perft. Lists are compared in
// generation order: the search meets moves in the reverse of that order, so
// the order is part of how the computer plays.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/stellung.h"
#include "engine/perft.h"
#include "engine/zugerzeugung.h"
#include "engine/zugliste.h"
#include "tests/testhilfen.h"

namespace {

// A list that already holds something, and an overflow of its own, to show
// that every generator empties it first.
TZugListe VolleListe() {
    // The 57 stray moves would stand in front of the expected ones if a generator appended, and
    // the 5 would survive if it reset only the number of moves.
    TZugListe liste;
    for (int i = 0; i < 57; ++i) ZugAblegen(liste, Zug("A6", "B5"));
    liste.Verworfen = 5;
    return liste;
}

TEST(ZugListe, StapelMitHundertPlaetzen) {
    TZugListe liste;
    liste.Anzahl = 0;
    EXPECT_FALSE(ListeNichtLeer(liste));
    ZugAblegen(liste, Zug("B6", "D4"));
    ZugAblegen(liste, Zug("E1", "C3"));
    EXPECT_TRUE(ListeNichtLeer(liste));
    // Moves come back last in, first out, and fetching removes them, so the list is empty again
    // before the filling below.
    EXPECT_EQ(ZugHolen(liste), Zug("E1", "C3"));
    EXPECT_EQ(ZugHolen(liste), Zug("B6", "D4"));
    EXPECT_FALSE(ListeNichtLeer(liste));

    // With 99 moves one place is left: PlatzPruefen says yes and counts nothing. The next move
    // takes the last place, index 99.
    for (int i = 0; i < 99; ++i) ZugAblegen(liste, Zug("A6", "B6"));
    EXPECT_TRUE(PlatzPruefen(liste));
    EXPECT_EQ(liste.Verworfen, 0);
    ZugAblegen(liste, Zug("A6", "C6"));
    // PlatzPruefen is more than a question: when the list is full, each call counts one dropped
    // move. Two calls make 2, so a generator must ask exactly once per move or the count is wrong.
    EXPECT_FALSE(PlatzPruefen(liste));
    EXPECT_FALSE(PlatzPruefen(liste));
    EXPECT_EQ(liste.Verworfen, 2);
    // The refused requests change neither the number of moves nor the last one stored.
    EXPECT_EQ(liste.Anzahl, 100);
    EXPECT_EQ(liste.Zuege[99], Zug("A6", "C6"));

    ListeLeeren(liste);
    EXPECT_FALSE(ListeNichtLeer(liste));
    EXPECT_EQ(liste.Verworfen, 0);
}

// Zuege holds the complete expected list in generation order; the right moves in another order
// fail.
struct TErzeugerFall {
    const char* Name;
    const char* Stellung;  // the side to move is the side whose moves are listed
    std::vector<TFeldzug> Zuege;
};

using TErzeuger = void (*)(const TStellung&, TSeite, TZugListe&);

// Runs one generator on one case. The list handed over is already filled, so the comparison also
// proves that the generator starts afresh, even where it finds no move at all.
void Pruefen(TErzeuger erzeugen, const TErzeugerFall& fall) {
    SCOPED_TRACE(fall.Name);
    const TNotationsStellung f = Fixture(fall.Stellung);
    TZugListe liste = VolleListe();
    erzeugen(f.Stellung, f.AmZug, liste);
    EXPECT_EQ(AlsVektor(liste), fall.Zuege);
    EXPECT_EQ(ListeNichtLeer(liste), !fall.Zuege.empty());
    EXPECT_EQ(liste.Verworfen, 0);
}

TEST(AlleZuegeErzeugen, FelderZeilenweiseRichtungenNachFormStrahlenBisZumHindernis) {
    // Fields are visited from A6 to F6, then rank by rank down to F1. The directions are up, down,
    // left, right, then up-left, up-right, down-left, down-right, where up means towards rank 6
    // for both sides. Squares use the first four, triangles the last four, circles all eight. The
    // square on A3 in the ray case goes up to A5, where it captures and stops before A6, and right
    // to C3, before its own circle on D3.
    const TErzeugerFall faelle[] = {
        {"start, Weiss",
         Start,
         {Zug("A2", "A3"), Zug("B2", "A3"), Zug("B2", "C3"), Zug("C2", "C3"), Zug("C2", "B3"), Zug("C2", "D3"),
          Zug("D2", "D3"), Zug("D2", "C3"), Zug("D2", "E3"), Zug("E2", "D3"), Zug("E2", "F3"), Zug("F2", "F3")}},
        {"start, Schwarz",
         "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR b",
         {Zug("A5", "A4"), Zug("B5", "A4"), Zug("B5", "C4"), Zug("C5", "C4"), Zug("C5", "B4"), Zug("C5", "D4"),
          Zug("D5", "D4"), Zug("D5", "C4"), Zug("D5", "E4"), Zug("E5", "D4"), Zug("E5", "F4"), Zug("F5", "F4")}},
        {"large square alone on (4,1)",
         "6/6/6/R5/6/6 w",
         {Zug("A3", "A4"), Zug("A3", "A5"), Zug("A3", "A6"), Zug("A3", "A2"), Zug("A3", "A1"), Zug("A3", "B3"),
          Zug("A3", "C3"), Zug("A3", "D3"), Zug("A3", "E3"), Zug("A3", "F3")}},
        {"large circle alone on (3,3)",
         "6/6/2Q3/6/6/6 w",
         {Zug("C4", "C5"), Zug("C4", "C6"), Zug("C4", "C3"), Zug("C4", "C2"), Zug("C4", "C1"), Zug("C4", "B4"),
          Zug("C4", "A4"), Zug("C4", "D4"), Zug("C4", "E4"), Zug("C4", "F4"), Zug("C4", "B5"), Zug("C4", "A6"),
          Zug("C4", "D5"), Zug("C4", "E6"), Zug("C4", "B3"), Zug("C4", "A2"), Zug("C4", "D3"), Zug("C4", "E2"),
          Zug("C4", "F1")}},
        {"large triangle of Schwarz alone on (4,4)",
         "6/6/6/3b2/6/6 b",
         {Zug("D3", "C4"), Zug("D3", "B5"), Zug("D3", "A6"), Zug("D3", "E4"), Zug("D3", "F5"), Zug("D3", "C2"),
          Zug("D3", "B1"), Zug("D3", "E2"), Zug("D3", "F1")}},
        {"a ray takes the first opposing piece and stops before an own one",
         "6/k5/6/R2K2/6/6 w",
         {Zug("A3", "A4"), Zug("A3", "A5"), Zug("A3", "A2"), Zug("A3", "A1"), Zug("A3", "B3"), Zug("A3", "C3"),
          Zug("D3", "D4"), Zug("D3", "D2"), Zug("D3", "C3"), Zug("D3", "E3"), Zug("D3", "C4"), Zug("D3", "E4"),
          Zug("D3", "C2"), Zug("D3", "E2")}},
        {"small pieces take a neighbour and stop at an own one",
         "6/6/2k3/2K3/2W3/6 w",
         {Zug("C3", "C4"), Zug("C3", "B3"), Zug("C3", "D3"), Zug("C3", "B4"), Zug("C3", "D4"), Zug("C3", "B2"),
          Zug("C3", "D2"), Zug("C2", "C1"), Zug("C2", "B2"), Zug("C2", "D2")}},
        {"small triangle of Schwarz in a corner", "6/6/6/6/6/5f b", {Zug("F1", "E2")}},
        {"a side without pieces", "rbqqbr/wfkkfw/6/6/6/6 w", {}},
    };
    // The lambda captures nothing and so converts to the plain function pointer TErzeuger.
    for (const auto& fall : faelle)
        Pruefen([](const TStellung& s, TSeite seite, TZugListe& l) { AlleZuegeErzeugen(s, seite, l); }, fall);
}

TEST(AlleZuegeErzeugen, ErsterGeholterZugIstDerZuletztErzeugte) {
    TZugListe liste;
    AlleZuegeErzeugen(Lesen(Start), Weiss, liste);
    // F2 - F3 is the last entry of the start list in the test above. The search therefore begins
    // with the moves of the pieces visited last.
    EXPECT_EQ(ZugHolen(liste), Zug("F2", "F3"));
}

TEST(AlleZuegeErzeugen, UeberlaufBehaeltDieErstenHundertUndZaehltJedenVerworfenenZug) {
    // Twelve large circles on the two base lines have 104 moves.
    const TStellung stellung = Lesen("QQQQQQ/6/6/6/6/QQQQQQ w");
    // The 104 can be worked out: each circle has 4 free fields along its column, 12 * 4 = 48, and
    // the diagonals of one base line give 4 + 5 + 5 + 5 + 5 + 4 = 28, twice 56. Sideways the
    // neighbours are their own pieces.
    const std::vector<TFeldzug> alle = ReferenzZuege(stellung, Weiss);
    ASSERT_EQ(alle.size(), 104u);
    TZugListe liste = VolleListe();
    AlleZuegeErzeugen(stellung, Weiss, liste);
    EXPECT_EQ(AlsVektor(liste), std::vector<TFeldzug>(alle.begin(), alle.begin() + 100));
    // 104 - 100 = 4. A generator that kept the old count of 5 would end at 9.
    EXPECT_EQ(liste.Verworfen, 4);
}

TEST(TaktischeZuegeErzeugen, NurSchlaegeUndZuegeAufDieZielreihe) {
    // The goal row is row 1 for Weiss and row 6 for Schwarz. A ray of a large piece gives at most
    // one move, the first capture or goal-row field it meets, and ends there: from A6 the circle
    // lists B6 but not the capture on C6. Small pieces already on their goal row differ from the
    // large circle: their sideways steps to empty fields are left out, and only captures count.
    const TErzeugerFall faelle[] = {
        {"start, Weiss", Start, {}},
        {"start, Schwarz", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR b", {}},
        {"goal-row steps of a small triangle, then a capture",
         "3q2/f1F3/6/R5/6/6 w",
         {Zug("C5", "B6"), Zug("C5", "D6"), Zug("A3", "A5")}},
        {"a large piece never captures through its own piece", "6/6/k5/6/K5/R5 w", {}},
        {"large circle on its goal row: only the nearest field each way",
         "2Q3/6/6/6/6/6 w",
         {Zug("C6", "B6"), Zug("C6", "D6")}},
        {"the empty goal-row field ends the ray before a capture behind it", "Q1r3/6/6/6/6/6 w", {Zug("A6", "B6")}},
        {"small square on its goal row has nothing", "2W3/6/6/6/6/6 w", {}},
        {"small circle on its goal row has nothing", "2K3/6/6/6/6/6 w", {}},
        {"small circle on its goal row captures along it", "2Kr2/6/6/6/6/6 w", {Zug("C6", "D6")}},
        {"small circle of Schwarz steps onto row 6",
         "6/6/6/6/2k3/6 b",
         {Zug("C2", "C1"), Zug("C2", "B1"), Zug("C2", "D1")}},
        {"large triangle of Schwarz reaches row 6 on one ray", "6/6/2b3/6/6/6 b", {Zug("C4", "F1")}},
        {"the same triangle captures on the way instead", "6/6/2b3/6/4K1/6 b", {Zug("C4", "E2")}},
    };
    for (const auto& fall : faelle)
        Pruefen([](const TStellung& s, TSeite seite, TZugListe& l) { TaktischeZuegeErzeugen(s, seite, l); }, fall);

    // In the position of the third case only 3 of the 13 moves are tactical: 4 belong to the
    // triangle on C5 and 9 to the square on A3.
    TZugListe alle;
    AlleZuegeErzeugen(Lesen("3q2/f1F3/6/R5/6/6 w"), Weiss, alle);
    EXPECT_EQ(alle.Anzahl, 13);
}

TEST(GrundlinienSchlaegeErzeugen, FuenfStrahlenVonDerFigurInDerHoechstenSpalte) {
    // The rays start at the attacked piece and look outwards for a piece that could capture it, so
    // the moves of a case share one target. In the first case the rays from C6 find C3, A6, B5 and
    // D5 in that order; the triangle on F6 also stands on a ray but cannot move along a row. With
    // a second piece on E6, the captures on C6 are not listed at all.
    const TErzeugerFall faelle[] = {
        {"Schwarz answers a small square on (1,3)",
         "r1W2b/1f1k2/6/2q3/6/6 b",
         {Zug("C3", "C6"), Zug("A6", "C6"), Zug("B5", "C6"), Zug("D5", "C6")}},
        {"only the piece in the higher column is answered", "r1W1Kb/1f1k2/6/2q3/6/6 b", {Zug("D5", "E6")}},
        {"Weiss answers in the order column, row, row, diagonal, diagonal",
         "6/3Q2/6/6/2K3/B2k1R w",
         {Zug("D5", "D1"), Zug("F1", "D1"), Zug("C2", "D1")}},
        {"all five rays answer",
         "6/6/2Q2B/6/1F4/R1kK2 w",
         {Zug("C4", "C1"), Zug("A1", "C1"), Zug("D1", "C1"), Zug("B2", "C1"), Zug("F4", "C1")}},
        {"a small piece two fields away gives nothing and hides what is behind", "2W3/6/2k3/2r3/6/6 b", {}},
        {"no opposing piece on the base line", Start, {}},
    };
    for (const auto& fall : faelle) Pruefen(GrundlinienSchlaegeErzeugen, fall);
}

// Counts the move sequences of the given length. The depth must be at least 1, because the
// recursion stops only at exactly 1. A side without moves adds 0.
std::uint64_t ReferenzPerft(const TStellung& stellung, TSeite seite, int tiefe) {
    const std::vector<TFeldzug> zuege = ReferenzZuege(stellung, seite);
    // On the last level the length of the list is the count, so these moves need not be made.
    if (tiefe == 1) return zuege.size();
    std::uint64_t summe = 0;
    for (const TFeldzug& zug : zuege) {
        // Each move gets its own copy, as ZugAusfuehren overwrites the target field and a captured
        // piece could not be put back from the move alone.
        TStellung kopie = stellung;
        ZugAusfuehren(kopie, zug);
        summe += ReferenzPerft(kopie, AndereSeite(seite), tiefe - 1);
    }
    return summe;
}

TEST(Perft, BekannteZahlenAusDerGrundstellung) {
    // The entry for depth n stands at index n - 1. The first four recur in the next test, where
    // ReferenzPerft must reach them without the generators.
    const std::uint64_t erwartet[] = {12, 144, 2704, 50342, 1152772};
    const TStellung start = Lesen(Start);
    for (int tiefe = 1; tiefe <= 5; ++tiefe) EXPECT_EQ(Perft(start, Weiss, tiefe), erwartet[tiefe - 1]) << tiefe;
}

TEST(Perft, ReferenzAusZugPruefenStimmtBisTiefeVier) {
    const TStellung start = Lesen(Start);
    EXPECT_EQ(ReferenzPerft(start, Weiss, 1), 12u);
    EXPECT_EQ(ReferenzPerft(start, Weiss, 2), 144u);
    EXPECT_EQ(ReferenzPerft(start, Weiss, 3), 2704u);
    EXPECT_EQ(ReferenzPerft(start, Weiss, 4), 50342u);
}

// Why depth 2 is 12 * 12: the twelve first moves of Weiss all end on row 4,
// out of reach of the small pieces of Schwarz on row 2, so Schwarz keeps
// exactly its twelve moves of the start position.
TEST(Perft, TiefeZweiIstZwoelfMalZwoelf) {
    const TStellung start = Lesen(Start);
    TZugListe weiss, schwarzVorher;
    AlleZuegeErzeugen(start, Weiss, weiss);
    AlleZuegeErzeugen(start, Schwarz, schwarzVorher);
    // Stops here if the number is off, as the loop below would otherwise check fewer or more first
    // moves than the twelve the product rests on.
    ASSERT_EQ(weiss.Anzahl, 12);
    for (const TFeldzug& zug : AlsVektor(weiss)) {
        TStellung danach = start;
        ZugAusfuehren(danach, zug);
        TZugListe schwarz;
        AlleZuegeErzeugen(danach, Schwarz, schwarz);
        // Comparing the lists rather than their lengths shows that the moves themselves and their
        // order stay the same; twelve equal lists of twelve give the 144 of depth 2.
        EXPECT_EQ(AlsVektor(schwarz), AlsVektor(schwarzVorher)) << testing::PrintToString(zug);
    }
}

}  // namespace
