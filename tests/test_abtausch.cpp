// The recapture finder and the exchange estimate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/bedrohung.h"
#include "core/stellung.h"
#include "engine/abtausch.h"
#include "engine/bewertung.h"
#include "engine/suchzaehler.h"
#include "engine/zugerzeugung.h"
#include "tests/testhilfen.h"

namespace {

struct TRueckschlagFall {
    const char* Name;
    const char* Stellung;
    int Zeile, Spalte;                      // the target
    TSeite Seite;                           // the side that captures there
    TSchlagfeld Billigster, Bestplatziert;  // Zeile 0: none
};

std::pair<int, int> Paar(TSchlagfeld feld) { return {feld.Zeile, feld.Spalte}; }

TSchlagfeld Feld(int zeile, int spalte) {
    return TSchlagfeld{static_cast<std::uint8_t>(zeile), static_cast<std::uint8_t>(spalte)};
}

TEST(RueckschlagSuchen, BilligsterUndBestplatzierterSchlaeger) {
    const TSchlagfeld unberuehrt = Feld(9, 9);
    const TRueckschlagFall faelle[] = {
        {"no piece can reach the field", "6/6/6/6/6/R5 w", 3, 3, Weiss, unberuehrt, Feld(0, 0)},
        {"a small piece two fields away is no capturer", "6/6/6/6/2K3/6 w", 3, 3, Weiss, unberuehrt, Feld(0, 0)},
        {"a triangle on the column hides the square behind it", "6/6/6/B5/R5/6 w", 3, 1, Weiss, unberuehrt, Feld(0, 0)},
        {"an opposing piece hides what is behind it", "6/6/6/k5/R5/6 w", 3, 1, Weiss, unberuehrt, Feld(0, 0)},
        {"pieces of the other side are not capturers", "6/6/2k3/6/6/6 w", 3, 4, Weiss, unberuehrt, Feld(0, 0)},
        {"equal material and gain: the earlier ray wins both", "6/6/1W4/2W3/6/6 w", 3, 3, Weiss, Feld(4, 3),
         Feld(4, 3)},
        {"the cheap piece and the well-placed piece differ", "6/6/3W2/6/6/2Q3 w", 3, 3, Weiss, Feld(3, 4), Feld(6, 3)},
        {"negative gains: the first one met stays on a tie", "6/6/6/6/1FQ3/6 w", 6, 3, Weiss, Feld(5, 2), Feld(5, 3)},
        {"negative gains: a later, strictly better one replaces it", "6/6/6/B5/3Q2/6 w", 6, 3, Weiss, Feld(4, 1),
         Feld(5, 4)},
        {"Schwarz gains in its own orientation", "5q/6/6/3k2/6/6 b", 4, 3, Schwarz, Feld(4, 4), Feld(1, 6)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TSchlagfeld billigster = unberuehrt, bestplatziert = Feld(5, 5);
        RueckschlagSuchen(Lesen(fall.Stellung), fall.Zeile, fall.Spalte, fall.Seite, billigster, bestplatziert);
        EXPECT_EQ(Paar(billigster), Paar(fall.Billigster));
        EXPECT_EQ(bestplatziert.Zeile, fall.Bestplatziert.Zeile);
        if (fall.Bestplatziert.Zeile != 0) {
            EXPECT_EQ(Paar(bestplatziert), Paar(fall.Bestplatziert));
        }
    }
}

TEST(AbtauschWert, ZugwertMinusDerBesteRueckschlagNieUnterNull) {
    const struct {
        const char* Name;
        const char* Stellung;
        TFeldzug Zug;  // made by the side to move
        std::int32_t Erwartet;
    } faelle[] = {
        {"unreachable target keeps a negative score", "5r/6/6/6/6/R5 w", Zug("A1", "A2"), -3},
        {"recaptured without a take-back: never below 0", "6/2k3/2w3/2Q3/6/6 w", Zug("C3", "C4"), 0},
        {"equal trade of large circles", "6/2k3/2q3/2Q3/6/6 w", Zug("C3", "C4"), 0},
        {"a take-back makes the trade pay: 32 - (32 - 18)", "6/2k3/2q3/2Q3/2R3/6 w", Zug("C3", "C4"), 18},
        // The small triangle takes on its own base line (1014). Weiss does
        // not guard (6,3) again, so Schwarz recaptures with the square from
        // (2,3), which gains most position (1010): 1014 - 1010.
        {"unguarded: the best-placed piece recaptures", "6/2r3/6/6/1F4/2kw2 w", Zug("B2", "C1"), 4},
        // The large square on (6,1) guards (6,3): Schwarz risks only its
        // cheapest piece, the small square (11); Weiss's take-back is itself
        // taken by the square from (2,3) and nets 0: 1014 - (11 - 0).
        {"guarded: the cheapest piece recaptures", "6/2r3/6/6/1F4/R1kw2 w", Zug("B2", "C1"), 1003},
        {"Schwarz reaches row 6 but is taken there: 997 - 1017", "6/6/2b3/6/6/R5 b", Zug("C4", "F1"), 0},
        {"Schwarz reaches row 6 where a small piece cannot reach", "6/6/2b3/6/6/1W4 b", Zug("C4", "F1"), 997},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const TNotationsStellung f = Fixture(fall.Stellung);
        EXPECT_EQ(AbtauschWert(f.Stellung, fall.Zug, f.AmZug), fall.Erwartet);
    }
}

// The exchange played out the slow way, one copy of the position per
// capture, with the recapture finder and the threat test asked afresh each
// time; counts its own calls as the engine counts AbtauschWert.
std::int32_t ReferenzAbtausch(const TStellung& stellung, TFeldzug zug, TSeite seite, std::uint64_t& aufrufe) {
    ++aufrufe;
    std::int32_t ergebnis = ZugBewerten(stellung, seite, zug);
    TStellung kopie = stellung;
    ZugAusfuehren(kopie, zug);
    const TSeite andere = AndereSeite(seite);
    TSchlagfeld billigster, bestplatziert;
    RueckschlagSuchen(kopie, zug.Nach.Zeile(), zug.Nach.Spalte(), andere, billigster, bestplatziert);
    if (bestplatziert.Zeile == 0) return ergebnis;
    const TSchlagfeld s = FeldBedroht(kopie, zug.Nach, seite) ? billigster : bestplatziert;
    ergebnis -= ReferenzAbtausch(kopie, TFeldzug{TFeldNr(s.Zeile, s.Spalte), zug.Nach}, andere, aufrufe);
    return ergebnis < 0 ? 0 : ergebnis;
}

// Every move of both sides in random positions, many of them captures with
// long chains: the chain on the ray table agrees with the copy-per-capture
// exchange in value and in the number of steps counted.
TEST(AbtauschWert, StimmtMitDemAbtauschAufKopienUeberein) {
    int kettenUeberZwei = 0;
    for (const TStellung& stellung : Stichprobe(2024, 400)) {
        for (TSeite seite : {Weiss, Schwarz}) {
            TZugListe liste;
            AlleZuegeErzeugen(stellung, seite, liste);
            for (const TFeldzug& zug : AlsVektor(liste)) {
                SCOPED_TRACE(StellungSchreiben(stellung, seite));
                std::uint64_t referenzAufrufe = 0;
                const std::int32_t erwartet = ReferenzAbtausch(stellung, zug, seite, referenzAufrufe);
                const TStellung vorher = stellung;
                TSuchzaehler zaehler;
                ASSERT_EQ(AbtauschWert(TMaskenstellung(stellung), zug, seite, zaehler), erwartet)
                    << ::testing::PrintToString(zug);
                // The search counts the move itself, the estimate each recapture after it.
                ASSERT_EQ(zaehler.AbtauschWert + 1, referenzAufrufe);
                ASSERT_EQ(0, std::memcmp(&vorher, &stellung, sizeof stellung)) << "the caller's position changed";
                kettenUeberZwei += referenzAufrufe > 2;
            }
        }
    }
    EXPECT_GT(kettenUeberZwei, 100) << "the sample should hold many recapture chains";
}

// The search skips the estimate of a reply that cannot beat the best one so
// far, which is exact only while this bound holds. Without its condition it
// fails: taking back with a piece from its goal row gives up that field's 999.
TEST(AbtauschWert, HoechstensZugwertOhneSchlaegerAufDerZielreihe) {
    int ueberDerGrenze = 0;
    for (const TStellung& stellung : Stichprobe(2025, 400)) {
        const TMaskenstellung maskenstellung(stellung);
        for (TSeite seite : {Weiss, Schwarz}) {
            const bool begrenzt = AbtauschHoechstensZugwert(maskenstellung.Masken, seite);
            TZugListe liste;
            AlleZuegeErzeugen(stellung, seite, liste);
            for (int i = 0; i < liste.Anzahl; ++i) {
                const TFeldzug zug = liste.Zuege[i];
                const std::int32_t grenze = std::max(ZugBewerten(stellung, seite, zug), 0);
                const std::int32_t wert = AbtauschWert(maskenstellung, zug, seite);
                if (begrenzt)
                    ASSERT_LE(wert, grenze) << StellungSchreiben(stellung, seite) << ", move " << i;
                else
                    ueberDerGrenze += wert > grenze;
            }
        }
    }
    EXPECT_GT(ueberDerGrenze, 0) << "the sample should show why the condition is needed";
}

}  // namespace
