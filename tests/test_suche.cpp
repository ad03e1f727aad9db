// The search: hand-worked positions for the scoring rules, and on random
// positions the unfolding of one level with the depth budget spent reply by reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/stellung.h"
#include "engine/abtausch.h"
#include "engine/bewertung.h"
#include "engine/suche.h"
#include "engine/zugerzeugung.h"
#include "tests/testhilfen.h"

namespace {

struct TBudget {
    unsigned Voll, Tiefe;
};

// Two narrow budgets and the three levels of the game.
const std::vector<TBudget> AlleBudgets = {{1, 1}, {1, 10}, {2, 4}, {4, 6}, {6, 10}};

std::int32_t Suchen(const TStellung& stellung, TFeldzug zug, TSeite seite, TBudget budget) {
    return Suche(stellung, zug, seite, budget.Voll, budget.Tiefe);
}

// The moves the full reply lists of one search dropped.
std::uint64_t Verworfen(const TStellung& stellung, TFeldzug zug, TSeite seite, TBudget budget) {
    TSuchzaehler zaehler;
    Suche(TMaskenstellung(stellung), zug, seite, budget.Voll, budget.Tiefe, zaehler);
    return zaehler.Verworfen;
}

TEST(Suche, HandGerechneteStellungen) {
    const struct {
        const char* Name;
        const char* Stellung;  // the side to move makes the move
        TFeldzug Zug;
        std::vector<TBudget> Budgets;
        std::int32_t Erwartet;
    } faelle[] = {
        // Schwarz has no capture and no move onto row 6: the move keeps its own score.
        {"no tactical reply keeps the move's score",
         "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w",
         Zug("B2", "C3"),
         {{1, 1}, {1, 4}, {1, 10}},
         2},
        {"goal row reached, nothing can capture: 999 stays in", "6/2K3/6/6/6/5r w", Zug("C5", "C6"), AlleBudgets, 997},
        // The square takes the circle for 0 + 16 + 999; Weiss has nothing left to answer.
        {"goal row reached and captured: 997 - 1015", "1r4/2K3/6/6/6/6 w", Zug("C5", "C6"), AlleBudgets, -18},
        // Taktische would offer Schwarz's circle taking the Weiss circle on row 6
        // (1029); after a base-line move only the capture of that piece counts.
        {"a base-line move is answered only by its captures",
         "1r4/2K3/6/6/q5/1Q4 w",
         Zug("C5", "C6"),
         {{1, 1}, {3, 1}},
         -18},
        // The full-width budget also falls at a base-line level: with 2 the
        // answer's replies are tactical (none), with 3 they are all moves and
        // the small triangle gains 2.
        {"full width falls after a base-line move, 2", "1r4/2K3/6/6/4F1/6 w", Zug("C5", "C6"), {{2, 2}}, -18},
        {"full width falls after a base-line move, 3", "1r4/2K3/6/6/4F1/6 w", Zug("C5", "C6"), {{3, 2}}, -16},
    };
    for (const auto& fall : faelle) {
        const TNotationsStellung f = Fixture(fall.Stellung);
        for (const TBudget budget : fall.Budgets)
            EXPECT_EQ(Suchen(f.Stellung, fall.Zug, f.AmZug, budget), fall.Erwartet)
                << fall.Name << ", budgets " << budget.Voll << "/" << budget.Tiefe;
    }
}

TEST(Suche, UeberlaufDerAntwortlisteWirdGezaehlt) {
    // After the small circle steps to (4,1) the twelve large circles of Weiss have 101 moves.
    const TStellung stellung = Lesen("QQQQQQ/6/k5/6/6/QQQQQQ b");
    TStellung danach = stellung;
    ZugAusfuehren(danach, Zug("A4", "A3"));
    ASSERT_EQ(ReferenzZuege(danach, Weiss).size(), 101u);
    EXPECT_EQ(Verworfen(stellung, Zug("A4", "A3"), Schwarz, {2, 1}), 1u);
    // With the full-width budget spent the replies are only tactical: none overflows.
    EXPECT_EQ(Verworfen(stellung, Zug("A4", "A3"), Schwarz, {1, 1}), 0u);
}

TEST(Suche, UeberlaufEineEbeneTieferWirdGezaehlt) {
    // Weiss steps (2,6)-(3,6), Schwarz takes back from (2,5) (its reply taken
    // first), and only then do the large circles of Weiss have 101 moves.
    const TStellung stellung = Lesen("QQQQQQ/4kK/6/6/6/QQQQQQ w");
    TStellung danach = stellung;
    ZugAusfuehren(danach, Zug("F5", "F4"));
    ZugAusfuehren(danach, Zug("E5", "F4"));
    ASSERT_EQ(ReferenzZuege(danach, Weiss).size(), 101u);
    EXPECT_EQ(Verworfen(stellung, Zug("F5", "F4"), Weiss, {3, 2}), 1u);
}

// One level of the search written out: the move's score minus the best
// reply, where the i-th reply taken off the list (the last generated first)
// is searched with depth budget b - i while that is at least 1 and scored
// by the exchange estimate otherwise.
std::int32_t EineEbene(const TStellung& stellung, TFeldzug zug, TSeite seite, TBudget budget) {
    const std::int32_t wert = ZugBewerten(stellung, seite, zug);
    TStellung danach = stellung;
    ZugAusfuehren(danach, zug);
    const TSeite andere = AndereSeite(seite);
    const bool grundlinienzug = zug.Nach.Zeile() == (seite == Weiss ? 1 : 6);
    TZugListe liste;
    if (grundlinienzug)
        GrundlinienSchlaegeErzeugen(danach, andere, liste);
    else if (budget.Voll > 1)
        AlleZuegeErzeugen(danach, andere, liste);
    else
        TaktischeZuegeErzeugen(danach, andere, liste);
    std::vector<TFeldzug> antworten = AlsVektor(liste);
    if (antworten.empty()) return wert;
    std::reverse(antworten.begin(), antworten.end());
    const unsigned voll = std::max(budget.Voll, 2u) - 1;
    std::int32_t beste = -9999;
    for (unsigned i = 1; i <= antworten.size(); ++i) {
        const TFeldzug& antwort = antworten[i - 1];
        const std::int32_t v = budget.Tiefe > i ? Suchen(danach, antwort, andere, {voll, budget.Tiefe - i})
                                                : AbtauschWert(danach, antwort, andere);
        beste = std::max(beste, v);
    }
    return wert - beste;
}

TEST(Suche, JedeEbeneIstZugwertMinusBesteAntwortMitAbnehmendemBudget) {
    std::mt19937 zufall(7331);
    const TBudget budgets[] = {{1, 1}, {1, 3}, {2, 1}, {2, 3}, {3, 4}, {4, 5}};
    bool grundlinienzugGesehen = false;
    for (int i = 0; i < 150; ++i) {
        const TStellung stellung = ZufallsStellung(zufall);
        const TSeite seite = i % 2 ? Schwarz : Weiss;
        TZugListe liste;
        AlleZuegeErzeugen(stellung, seite, liste);
        if (!ListeNichtLeer(liste)) continue;
        // Prefer a goal-row move or a capture when there is one, as these take the unusual paths.
        TZugListe taktisch;
        TaktischeZuegeErzeugen(stellung, seite, taktisch);
        const std::vector<TFeldzug> zuege = AlsVektor(ListeNichtLeer(taktisch) ? taktisch : liste);
        const TFeldzug zug = zuege[std::uniform_int_distribution<std::size_t>(0, zuege.size() - 1)(zufall)];
        grundlinienzugGesehen |= zug.Nach.Zeile() == (seite == Weiss ? 1 : 6);
        for (const TBudget budget : budgets) {
            ASSERT_EQ(Suchen(stellung, zug, seite, budget), EineEbene(stellung, zug, seite, budget))
                << StellungSchreiben(stellung, seite) << ", move " << testing::PrintToString(zug) << ", budgets "
                << budget.Voll << "/" << budget.Tiefe;
        }
    }
    EXPECT_TRUE(grundlinienzugGesehen) << "the sample never took the base-line path";
}

}  // namespace
