// The position notation that every fixture is written in: the letters, the
// round trip, and a clear error (and no partly read position) for bad text.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "core/notation.h"
#include "core/stellung.h"
#include "tests/testhilfen.h"

namespace {

// Takes the notation through reading and writing, from known texts to random positions and then to
// faulty ones. The start text is held against Startstellung, which gives the same position without
// any text, and then each letter is read alone on an otherwise empty board. The round trips run
// both ways, text to position to text and position to text to position. The faulty texts form a
// table in which each row runs as a test of its own.
TEST(StellungLesen, StartNotationIstDieGrundstellung) {
    const TStellung grund = Startstellung();
    const TNotationsStellung gelesen = Fixture(StartNotation);
    EXPECT_EQ(gelesen.AmZug, Weiss);
    for (int zeile = 1; zeile <= 6; ++zeile)
        for (int spalte = 1; spalte <= 6; ++spalte) {
            SCOPED_TRACE(Feldtext(TFeldNr(zeile, spalte)));
            const TFigur a = gelesen.Stellung[TFeldNr(zeile, spalte)], b = grund[TFeldNr(zeile, spalte)];
            ASSERT_EQ(a.Besitzer, b.Besitzer);
            // The notation does not record a form or size for an empty field, so these may differ
            // between two equal positions.
            if (a.Besitzer == Leer) continue;
            EXPECT_EQ(a.Form, b.Form);
            EXPECT_EQ(a.Groesse, b.Groesse);
        }
}

TEST(StellungLesen, JederBuchstabeNenntFormGroesseUndSeite) {
    const struct {
        char Zeichen;
        TFigurenform Form;
        TFigurengroesse Groesse;
        TSeite Besitzer;
    } faelle[] = {
        {'Q', Kreis, Gross, Weiss},     {'K', Kreis, Klein, Weiss},     {'R', Quadrat, Gross, Weiss},
        {'W', Quadrat, Klein, Weiss},   {'B', Dreieck, Gross, Weiss},   {'F', Dreieck, Klein, Weiss},
        {'q', Kreis, Gross, Schwarz},   {'k', Kreis, Klein, Schwarz},   {'r', Quadrat, Gross, Schwarz},
        {'w', Quadrat, Klein, Schwarz}, {'b', Dreieck, Gross, Schwarz}, {'f', Dreieck, Klein, Schwarz},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Zeichen);
        // Row 3, column 4 (field D4), so that row and column order are checked too.
        const TStellung stellung = Lesen("6/6/3" + std::string(1, fall.Zeichen) + "2/6/6/6 b");
        // For 'Q' the text is "6/6/3Q2/6/6/6 b": three empty fields put the piece in column 4.
        // Swapped row and column would put it on (4,3).
        EXPECT_EQ(stellung[TFeldNr(3, 4)].Besitzer, fall.Besitzer);
        EXPECT_EQ(stellung[TFeldNr(3, 4)].Form, fall.Form);
        EXPECT_EQ(stellung[TFeldNr(3, 4)].Groesse, fall.Groesse);
        EXPECT_EQ(Figurenzahl(stellung, Weiss) + Figurenzahl(stellung, Schwarz), 1);
    }
}

TEST(StellungSchreiben, GibtJedeKanonischeNotationUnveraendertZurueck) {
    // The texts must come back character for character, so each must be in the form the writer
    // gives. An empty row written as 33 could not match, because the writer gives 6.
    const char* const texte[] = {
        "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR b",       "6/6/6/6/6/6 w",
        "Q4k/1R2w1/2B1f1/3F2/K1W1r1/q5 b",   "rb1qbr/w2kfw/2k1q1/1F1K2/W1F2W/RBQ1BR w",
    };
    for (const char* text : texte) {
        const TNotationsStellung gelesen = Fixture(text);
        EXPECT_EQ(StellungSchreiben(gelesen.Stellung, gelesen.AmZug), text);
    }
}

TEST(StellungSchreiben, ZufaelligeStellungenUeberstehenHinUndZurueck) {
    int i = 0;
    for (const TStellung& stellung : Stichprobe(20240611, 200)) {
        // Even positions are written with Weiss to move and odd ones with Schwarz, so both side
        // letters make the round trip.
        const TSeite seite = i++ % 2 ? Schwarz : Weiss;
        const std::string text = StellungSchreiben(stellung, seite);
        SCOPED_TRACE(text);
        const TLeseergebnis gelesen = StellungLesen(text);
        // Fatal, because after a failed read Wert holds only an empty result and the field
        // comparisons would bury the error text.
        ASSERT_TRUE(gelesen.Gueltig) << gelesen.Fehler;
        EXPECT_EQ(gelesen.Wert.AmZug, seite);
        for (int zeile = 1; zeile <= 6; ++zeile)
            for (int spalte = 1; spalte <= 6; ++spalte) {
                const TFigur a = gelesen.Wert.Stellung[TFeldNr(zeile, spalte)], b = stellung[TFeldNr(zeile, spalte)];
                ASSERT_EQ(a.Besitzer, b.Besitzer) << Feldtext(TFeldNr(zeile, spalte));
                if (a.Besitzer == Leer) continue;
                EXPECT_EQ(a.Form, b.Form) << Feldtext(TFeldNr(zeile, spalte));
                EXPECT_EQ(a.Groesse, b.Groesse) << Feldtext(TFeldNr(zeile, spalte));
            }
    }
}

struct TFehlerFall {
    // Becomes part of the gtest test name, so it must be unique in the table and use only ASCII
    // letters, digits and underscores.
    const char* Name;
    const char* Text;
    const char* Hinweis;  // part of the error text that names the fault
};

// gtest finds this through the namespace of TFehlerFall, so it must stay beside the type. Without
// it a failure would print the raw bytes of the struct, which are just pointers.
void PrintTo(const TFehlerFall& fall, std::ostream* os) { *os << fall.Name; }

class TStellungLesenFehler : public testing::TestWithParam<TFehlerFall> {};

TEST_P(TStellungLesenFehler, MeldetDenFehlerUndLiefertKeineHalbeStellung) {
    const TFehlerFall& fall = GetParam();
    const TLeseergebnis gelesen = StellungLesen(fall.Text);
    EXPECT_FALSE(gelesen.Gueltig);
    // Only a part of the message has to match, so its other wording can change freely.
    EXPECT_NE(gelesen.Fehler.find(fall.Hinweis), std::string::npos) << "error text: " << gelesen.Fehler;
    // Nothing of what was read before the fault may leak out.
    const TNotationsStellung leer{};
    // Compares the whole result byte by byte, so a single field filled before the fault is enough
    // to fail. In SeiteFehlt six good rows come before the fault, and even those must not appear.
    EXPECT_EQ(std::memcmp(&gelesen.Wert, &leer, sizeof leer), 0);
}

// The expected hint depends on where reading stops. In SeiteOhneLeerzeichen the 'w' is also a
// piece letter, so it counts as a seventh field and not as a side. In SiebenGruppen a '/' stands
// where the blank after row 6 belongs. 33K adds up to 3 + 3 + 1 = 7 fields, while a lone 7 is
// refused as a character. With two blanks, the second stands in the place of the side letter.
INSTANTIATE_TEST_SUITE_P(
    Notation, TStellungLesenFehler,
    testing::Values(TFehlerFall{"LeererText", "", "row 1"},
                    TFehlerFall{"NurFuenfGruppen", "rbqqbr/wfkkfw/6/6/WFKKFW w", "expected '/' after row 5"},
                    TFehlerFall{"SiebenGruppen", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR/6 w", "blank"},
                    TFehlerFall{"LeereGruppe", "rbqqbr//6/6/WFKKFW/RBQQBR w", "row 2"},
                    TFehlerFall{"GruppeMitFuenfFiguren", "rbqqb/wfkkfw/6/6/WFKKFW/RBQQBR w", "5 fields"},
                    TFehlerFall{"GruppeMitFuenfLeeren", "rbqqbr/wfkkfw/5/6/WFKKFW/RBQQBR w", "5 fields"},
                    TFehlerFall{"GruppeMitSiebenFiguren", "rbqqbr/wfkkfw/6/6/WFKKFWK/RBQQBR w", "more than 6"},
                    TFehlerFall{"GruppeMitSiebenFeldernDurchZiffer", "rbqqbr/wfkkfw/6/6K/WFKKFW/RBQQBR w",
                                "more than 6"},
                    TFehlerFall{"ZiffernUeberSechs", "rbqqbr/wfkkfw/6/33K/WFKKFW/RBQQBR w", "more than 6"},
                    TFehlerFall{"ZifferSieben", "rbqqbr/wfkkfw/7/6/WFKKFW/RBQQBR w", "'7'"},
                    TFehlerFall{"ZifferNull", "rbqqbr/wfkkfw/06/6/WFKKFW/RBQQBR w", "'0'"},
                    TFehlerFall{"UnbekannterBuchstabe", "rbqxbr/wfkkfw/6/6/WFKKFW/RBQQBR w", "'x'"},
                    TFehlerFall{"Umlaut", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQäBR w", "unknown character"},
                    TFehlerFall{"SchachBuchstabe", "rbqqbr/wfkkfw/6/6/WFKKFW/RNQQBR w", "'N'"},
                    TFehlerFall{"SeiteFehlt", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR", "side to move"},
                    TFehlerFall{"NurLeerzeichen", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR ", "side to move"},
                    TFehlerFall{"SeiteUnbekannt", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR x", "side to move"},
                    TFehlerFall{"SeiteGrossgeschrieben", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR W", "side to move"},
                    TFehlerFall{"ZweiLeerzeichen", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR  w", "side to move"},
                    TFehlerFall{"SeiteOhneLeerzeichen", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBRw", "more than 6"},
                    TFehlerFall{"TextNachDerSeite", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w 1", "unexpected text"},
                    TFehlerFall{"ZweiSeiten", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR wb", "unexpected text"},
                    TFehlerFall{"LeerzeichenAmEnde", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w ", "unexpected text"},
                    TFehlerFall{"LeerzeichenAmAnfang", " rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w", "row 1"}),
    [](const testing::TestParamInfo<TFehlerFall>& info) { return std::string(info.param.Name); });

}  // namespace
