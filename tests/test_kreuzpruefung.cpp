// Cross-checks on random positions: the generators against the human move
// check, the narrow generators against the full one, and the threat test and
// the recapture finder against the captures the full generator lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/bedrohung.h"
#include "core/stellung.h"
#include "core/zugpruefung.h"
#include "engine/abtausch.h"
#include "engine/bewertung.h"
#include "engine/zugerzeugung.h"
#include "tests/testhilfen.h"

namespace {

// Each test walks one shared set of positions for both sides and compares a generator or attack
// routine with a result built another way: a loop over pairs of fields, a filter over the full
// move list, or the captures picked from that list. The set is built on the first call and handed
// out as a const reference, so one test cannot change what the next one sees. Alle supplies the
// full list. The first test holds that list against ZugPruefen and the others use it as their
// yardstick, so when several fail together, start with the first.
const std::vector<TStellung>& Stellungen() {
    static const std::vector<TStellung> stellungen = Stichprobe(4711, 300);
    return stellungen;
}

// Works on its own copy, so the caller's list keeps its order for comparisons that depend on it.
// Duplicates stay in: a generator that lists a move twice fails against a reference that has it
// once.
std::vector<TFeldzug> Sortiert(std::vector<TFeldzug> zuege) {
    std::sort(zuege.begin(), zuege.end(), [](const TFeldzug& a, const TFeldzug& b) {
        return std::tie(a.Von.Nr, a.Nach.Nr) < std::tie(b.Von.Nr, b.Nach.Nr);
    });
    return zuege;
}

std::vector<TFeldzug> Alle(const TStellung& stellung, TSeite seite) {
    TZugListe liste;
    AlleZuegeErzeugen(stellung, seite, liste);
    // The bound is strict because a list filled exactly to MaxZuege would not show whether moves
    // were left out. It has to be EXPECT: the fatal ASSERT macros return without a value and do
    // not compile in a function that returns one.
    EXPECT_LT(liste.Anzahl, MaxZuege) << "a random position should never fill the list";
    return AlsVektor(liste);
}

// The number 1..8 of the direction from one field toward another on a line.
int Richtung(int vonZeile, int vonSpalte, int nachZeile, int nachSpalte) {
    // Only the signs count, so the distance drops out: (5,2) to (3,4) gives the step (-1, 1). The
    // caller must pass fields on one line, since (5,2) to (4,6) would give the same step.
    const int dz = (nachZeile > vonZeile) - (nachZeile < vonZeile);
    const int ds = (nachSpalte > vonSpalte) - (nachSpalte < vonSpalte);
    for (int r = 1; r <= 8; ++r)
        if (RichtungsSchritte[r - 1][0] == dz && RichtungsSchritte[r - 1][1] == ds) return r;
    return 0;
}

std::string Text(const TStellung& stellung, TSeite seite) { return StellungSchreiben(stellung, seite); }

TEST(Kreuzpruefung, ZugPruefenUndAlleZuegeErzeugenKennenDieselbenZuege) {
    for (const TStellung& stellung : Stellungen())
        for (TSeite seite : {Weiss, Schwarz}) {
            SCOPED_TRACE(Text(stellung, seite));
            std::vector<TFeldzug> erlaubt;
            for (int von = 0; von < 36; ++von) {
                const bool eigene = stellung[TFeldNr(von)].Besitzer == seite;
                ASSERT_EQ(FigurPruefen(stellung, TFeldNr(von), seite) == TRegelbruch::Keiner, eigene);
                if (!eigene) continue;
                // The target also runs over the starting field itself, so a move that stays where
                // it is gets put to ZugPruefen too.
                for (int nach = 0; nach < 36; ++nach) {
                    const TFeldzug zug{TFeldNr(von), TFeldNr(nach)};
                    if (ZugPruefen(stellung, zug, seite) == TRegelbruch::Keiner) erlaubt.push_back(zug);
                }
            }
            const std::vector<TFeldzug> alle = Alle(stellung, seite);
            // Sorted on both sides because the loop above goes by field number and the generator
            // ray by ray; here only the set of moves matters.
            ASSERT_EQ(Sortiert(alle), Sortiert(erlaubt));
            // And in the generators' order: fields row by row, directions, distance.
            ASSERT_EQ(alle, ReferenzZuege(stellung, seite));
        }
}

// The tactical moves written as a filter over the full list: on each ray the
// first field that is a capture or an empty goal-row field the piece steps
// onto (a large piece also along its goal row), and nothing after it.
std::vector<TFeldzug> TaktischGefiltert(const TStellung& stellung, TSeite seite, const std::vector<TFeldzug>& alle) {
    const int ziel = seite == Weiss ? 1 : 6;
    std::vector<TFeldzug> taktisch;
    int erledigt = -1;  // the ray that has given its move
    for (const TFeldzug& zug : alle) {
        // One number per starting field and direction. Columns stay below 8 and directions below
        // 9, so no two rays share a number: (5,2) in direction 3 gives 42 * 9 + 3 = 381, and (5,3)
        // gives 390. Only the last finished ray is remembered, so the list must hold the moves of
        // a ray together, nearest first.
        const int strahl = (zug.Von.Zeile() * 8 + zug.Von.Spalte()) * 9 +
                           Richtung(zug.Von.Zeile(), zug.Von.Spalte(), zug.Nach.Zeile(), zug.Nach.Spalte());
        if (strahl == erledigt) continue;
        const TFigur figur = stellung[zug.Von];
        const TSeite besitzer = stellung[zug.Nach].Besitzer;
        const bool schlag = besitzer == AndereSeite(seite);
        // For Weiss, a step from (2,2) to an empty (1,2) counts at either size, but (1,2) to (1,3)
        // counts only for a large piece.
        const bool zielreihe =
            besitzer == Leer && zug.Nach.Zeile() == ziel && (figur.Groesse == Gross || zug.Von.Zeile() != ziel);
        // A move that fails both conditions leaves the ray open, so a capture further along it is
        // still found.
        if (schlag || zielreihe) {
            taktisch.push_back(zug);
            erledigt = strahl;
        }
    }
    return taktisch;
}

TEST(Kreuzpruefung, TaktischeZuegeSindEineTeilfolgeDerAllenZuege) {
    for (const TStellung& stellung : Stellungen())
        for (TSeite seite : {Weiss, Schwarz}) {
            SCOPED_TRACE(Text(stellung, seite));
            const std::vector<TFeldzug> alle = Alle(stellung, seite);
            TZugListe liste;
            TaktischeZuegeErzeugen(stellung, seite, liste);
            const std::vector<TFeldzug> taktisch = AlsVektor(liste);
            auto weiter = alle.begin();
            for (const TFeldzug& zug : taktisch) {
                // The search resumes at the last hit, so a move that is missing and one that comes
                // too early both end at alle.end(). A move listed twice in a row would pass here;
                // the exact comparison after the loop catches it.
                weiter = std::find(weiter, alle.end(), zug);
                ASSERT_NE(weiter, alle.end()) << testing::PrintToString(zug) << " missing or out of order";
            }
            ASSERT_EQ(taktisch, TaktischGefiltert(stellung, seite, alle));
        }
}

TEST(Kreuzpruefung, GrundlinienSchlaegeSindDieSchlaegeDerFigurInDerHoechstenSpalte) {
    bool leerGesehen = false, gefuelltGesehen = false;
    for (const TStellung& stellung : Stellungen())
        for (TSeite seite : {Weiss, Schwarz}) {
            SCOPED_TRACE(Text(stellung, seite));
            const int basis = seite == Weiss ? 6 : 1;
            int spalte = 0;
            // No break, so the highest column wins: opposing pieces in columns 2 and 5 leave 5.
            // Zero means the base line holds none.
            for (int s = 1; s <= 6; ++s)
                if (stellung[TFeldNr(basis, s)].Besitzer == AndereSeite(seite)) spalte = s;
            TZugListe liste;
            GrundlinienSchlaegeErzeugen(stellung, seite, liste);
            const std::vector<TFeldzug> schlaege = AlsVektor(liste);
            if (spalte == 0) {
                EXPECT_TRUE(schlaege.empty());
                // Leaves before the two flags are set, so an empty list counts as a seen outcome
                // only when there was a piece to capture.
                continue;
            }
            ASSERT_EQ(schlaege.empty(), !FeldBedroht(stellung, TFeldNr(basis, spalte), seite));
            std::vector<TFeldzug> erwartet;
            for (const TFeldzug& zug : Alle(stellung, seite))
                if (zug.Nach.Zeile() == basis && zug.Nach.Spalte() == spalte) erwartet.push_back(zug);
            ASSERT_EQ(Sortiert(schlaege), Sortiert(erwartet));
            (schlaege.empty() ? leerGesehen : gefuelltGesehen) = true;
        }
    EXPECT_TRUE(leerGesehen && gefuelltGesehen) << "the sample missed one of the two outcomes";
}

// FeldBedroht and RueckschlagSuchen on every field, against the moves onto
// that field that the full generator lists once an opposing piece stands there.
TEST(Kreuzpruefung, BedrohungUndRueckschlagPassenZuDenSchlaegen) {
    for (const TStellung& stellung : Stellungen())
        for (TSeite seite : {Weiss, Schwarz})
            for (int zeile = 1; zeile <= 6; ++zeile)
                for (int spalte = 1; spalte <= 6; ++spalte) {
                    SCOPED_TRACE(Text(stellung, seite) + ", field " + Feldtext(TFeldNr(zeile, spalte)));
                    TStellung mitOpfer = stellung;
                    // Replaces whatever stood there, even an own piece, so that the full generator
                    // lists captures onto the field. The routines under test get the unchanged
                    // position, so their answer must not depend on the field's own content.
                    mitOpfer[TFeldNr(zeile, spalte)] = TFigur{Kreis, Klein, AndereSeite(seite)};
                    // The capturers in the order of the rays seen from the field.
                    std::vector<std::tuple<int, int, int>> schlaeger;
                    for (const TFeldzug& zug : Alle(mitOpfer, seite))
                        if (zug.Nach.Zeile() == zeile && zug.Nach.Spalte() == spalte)
                            schlaeger.emplace_back(Richtung(zeile, spalte, zug.Von.Zeile(), zug.Von.Spalte()),
                                                   zug.Von.Zeile(), zug.Von.Spalte());
                    // The direction runs from the field back to the capturer, against the move.
                    // This order settles ties: the comparisons below are strict, so the first of
                    // two equal capturers stays.
                    std::sort(schlaeger.begin(), schlaeger.end());

                    ASSERT_EQ(FeldBedroht(stellung, TFeldNr(zeile, spalte), seite), !schlaeger.empty());
                    // 9 lies off the board and shows what the call wrote. Without a capturer,
                    // bestplatziert must come back with row 0 while billigster stays untouched, so
                    // only bestplatziert tells a caller that nothing was found.
                    TSchlagfeld billigster{9, 9}, bestplatziert{9, 9};
                    RueckschlagSuchen(stellung, zeile, spalte, seite, billigster, bestplatziert);
                    if (schlaeger.empty()) {
                        ASSERT_EQ(bestplatziert.Zeile, 0);
                        ASSERT_EQ(billigster.Zeile, 9);
                        continue;
                    }
                    // First among the lowest material, and first among the highest gain.
                    std::int32_t material = 999, gewinn = 0;
                    TSchlagfeld erwartetBillig{}, erwartetBest{};
                    for (const auto& [richtung, z, s] : schlaeger) {
                        const TFigur figur = stellung[TFeldNr(z, s)];
                        const TSchlagfeld feld{static_cast<std::uint8_t>(z), static_cast<std::uint8_t>(s)};
                        if (Materialwert(figur.Form, figur.Groesse) < material) {
                            material = Materialwert(figur.Form, figur.Groesse);
                            erwartetBillig = feld;
                        }
                        const std::int32_t g = Lagewert(figur.Form, figur.Groesse, seite, TFeldNr(zeile, spalte)) -
                                               Lagewert(figur.Form, figur.Groesse, seite, TFeldNr(z, s));
                        // Row 0 marks that nothing is chosen yet, so the first capturer is taken
                        // even at a loss. Gains of -3, -1, -1 select the second.
                        if (erwartetBest.Zeile == 0 || g > gewinn) {
                            gewinn = g;
                            erwartetBest = feld;
                        }
                    }
                    ASSERT_EQ(std::tie(billigster.Zeile, billigster.Spalte),
                              std::tie(erwartetBillig.Zeile, erwartetBillig.Spalte));
                    ASSERT_EQ(std::tie(bestplatziert.Zeile, bestplatziert.Spalte),
                              std::tie(erwartetBest.Zeile, erwartetBest.Spalte));
                }
}

}  // namespace
