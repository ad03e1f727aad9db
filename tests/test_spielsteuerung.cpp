/*
 * Plays games against the controller (Steuerung) with a recorded window (Fenster) and a settable
 * clock (Uhr), all held together by TSpielAufbau. A test starts a game with a start button or sets
 * up a position with SpielAb, sends clicks or pixels, and then compares the window's labels,
 * marks, cursor and timers with Zustand(). The computer's turn does not run by itself: a human
 * move sets AlleZuegeTimer to 1, and the test then lets the pending events run, all at once with
 * ComputerZiehenLassen or singly with EinEreignis. Spielbewertung counts for the computer, so its
 * moves add their value, the human's subtract theirs, and 700 and -700 are the limits that many
 * cases probe. The last tests check the clocks, the playing strengths and time differences across
 * midnight.
 */
#include <gtest/gtest.h>

#include "core/stellung.h"
#include "engine/bewertung.h"
#include "engine/zugerzeugung.h"
#include "spiel_attrappe.h"

namespace {

using E = TSteuerelement;

// The controls that a running game disables and enables, and the clock.
void ErwarteSpielLaeuft(const TSpielAufbau& s, bool laeuft = true) {
    // Starting and choosing a strength are blocked exactly while a game runs, so these five expect
    // the opposite of laeuft, whereas resigning and the game clock below follow it.
    for (E e : {E::SpielerStartButton, E::CompStartButton, E::AnfaengerMenuItem, E::FortgeschrittenerMenuItem,
                E::ProfiMenuItem})
        EXPECT_EQ(s.Fenster.Aktiv.at(e), !laeuft);
    EXPECT_EQ(s.Fenster.Aktiv.at(E::AufgebenButton), laeuft);
    EXPECT_EQ(s.Fenster.Eingeschaltet.at(TTimer::SpielZeitTimer), laeuft);
    EXPECT_EQ(s.Steuerung.Zustand().SpielLaeuft, laeuft);
}

// The idle state is the running state with every expectation turned round, so one list of controls
// serves both and a control added there is checked in both states.
void ErwarteLeerlauf(const TSpielAufbau& s) { ErwarteSpielLaeuft(s, false); }

}  // namespace

TEST(Spielsteuerung, FensterVorUndBeimSpielbeginn) {
    TSpielAufbau s;
    EXPECT_EQ(s.Fenster.Meldung(), Bannertext);
    EXPECT_EQ(s.Fenster.Label(TLabel::ZugLabel), "");
    // Before the first game the panel has no entry at all, which differs from the "0" that a new
    // game writes into it.
    EXPECT_EQ(s.Fenster.Panels.count(TStatusPanel::Bewertung), 0u);
    // The depths before any menu click equal those that FortgeschrittenerMenuItemClick sets, so a
    // change of the default or of that level has to be made in both tests.
    EXPECT_EQ(s.Steuerung.Zugwahl().Rechentiefe, 6);
    EXPECT_EQ(s.Steuerung.Zugwahl().Volltiefe, 4);

    s.Klicken(5, 2);  // no game yet: ignored
    EXPECT_TRUE(s.Fenster.Marken.empty());

    s.Steuerung.SpielerStartButtonClick();
    ErwarteSpielLaeuft(s);
    EXPECT_TRUE(s.Steuerung.Zustand().SpielerWeiss);
    EXPECT_TRUE(s.Steuerung.Zustand().FigurenZeigen);
    EXPECT_EQ(s.Fenster.Cursor, TCursor::crHandPoint);
    EXPECT_EQ(s.Fenster.Panels.at(TStatusPanel::Bewertung), "0");
    EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZeitLabel), "00:00");
    EXPECT_EQ(s.Fenster.Label(TLabel::ComputerZeitLabel), "00:00");
    EXPECT_EQ(s.Fenster.StellungenGezeichnet, 1);
    EXPECT_EQ(s.Fenster.BeschriftungenGesetzt, 1);
    // Interval 0 means that no turn of the computer is pending, because the human begins. After
    // CompStartButtonClick below the same timer stands at 1, since the computer has the first
    // move.
    EXPECT_EQ(s.Fenster.Intervall(TTimer::AlleZuegeTimer), 0u);
    EXPECT_EQ(StellungSchreiben(s.Steuerung.Zustand().Stellung, Weiss), StartNotation);

    s.Steuerung.AufgebenButtonClick();
    EXPECT_EQ(s.Fenster.Meldung(), "Du hast aufgegeben!");
    ErwarteLeerlauf(s);
    EXPECT_EQ(s.Fenster.Cursor, TCursor::crDefault);

    // Starts the second game on the same controller, which also proves that resigning leaves it
    // ready for another start with the sides exchanged.
    s.Steuerung.CompStartButtonClick();
    ErwarteSpielLaeuft(s);
    EXPECT_FALSE(s.Steuerung.Zustand().SpielerWeiss);
    EXPECT_EQ(s.Fenster.Cursor, TCursor::crDefault);
    EXPECT_EQ(s.Fenster.Intervall(TTimer::AlleZuegeTimer), 1u);
}

TEST(Spielsteuerung, KlickAufPixelGibtFeld) {
    struct Fall {
        const char* name;
        bool spielerWeiss;
        // x and y are pixels and fields are 64 pixels wide: the column comes from x, the row from
        // y, both counted from 1. Pixel 63 gives 1 and 64 gives 2; 384 would give 7 and is held at
        // 6. On the turned board n becomes 7 - n, so pixel (0, 385) means column 1 and row 6 on
        // screen, hence column 6 and row 1.
        int x, y, zeile, spalte;
    } faelle[] = {
        {"oben links", true, 0, 0, 1, 1},
        {"letztes Pixel des ersten Feldes", true, 63, 63, 1, 1},
        {"erstes Pixel des zweiten Feldes", true, 64, 64, 2, 2},
        {"Rahmenlinie rechts unten", true, 384, 384, 6, 6},
        {"Pixel ausserhalb des Rahmens", true, 385, 385, 6, 6},
        {"gedreht oben links", false, 10, 10, 6, 6},
        {"gedreht ausserhalb des Rahmens", false, 385, 385, 1, 1},
        {"gedreht unten links", false, 0, 385, 1, 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSpielAufbau s;
        if (f.spielerWeiss) {
            s.Steuerung.SpielerStartButtonClick();
        } else {
            s.Steuerung.CompStartButtonClick();
            // With the computer to move a click would be ignored, so its first move has to be
            // finished before the turned board can be clicked.
            s.ComputerZiehenLassen();
        }
        s.Steuerung.SpielFeldPaintBoxMouseDown(f.x, f.y);
        // Stops here if the click left no mark, because front() on an empty container is
        // undefined. The first mark is enough: it appears whether or not the field holds one of
        // the human's pieces, as a refused click marks its field too.
        ASSERT_FALSE(s.Fenster.Marken.empty());
        // Marks are stored as (column, row), the reverse of the (row, column) order that Klicken
        // and TZug use.
        EXPECT_EQ(s.Fenster.Marken.front(), std::make_pair(f.spalte, f.zeile));
        EXPECT_EQ(s.Steuerung.Zustand().KlickZug.VonZeile, f.zeile);
        EXPECT_EQ(s.Steuerung.Zustand().KlickZug.VonSpalte, f.spalte);
    }
}

TEST(Spielsteuerung, AbgelehnteKlicks) {
    struct Fall {
        const char* name;
        std::vector<std::pair<int, int>> klicks;  // (zeile, spalte)
        std::string meldung;
        std::string spielerZug;
        // One mark means the selection still stands; two mean that the field was marked and then
        // unmarked again, whether by a refused first click or by a refused second one.
        std::size_t marken;
        bool ersterKlick;
    } faelle[] = {
        {"leeres Feld", {{4, 1}}, "Es dürfen nur eigene Figuren bewegt werden", "?? - ??", 2, false},
        {"gegnerische Figur", {{2, 1}}, "Es dürfen nur eigene Figuren bewegt werden", "?? - ??", 2, false},
        {"eigene Figur gewaehlt", {{5, 2}}, Bannertext, "B2 - ??", 1, true},
        {"zweiter Klick auf dasselbe Feld",
         {{5, 2}, {5, 2}},
         "Eine eigene Figur kann nicht geschlagen werden",
         "?? - ??",
         2,
         false},
        {"kleine Figur zu weit",
         {{5, 1}, {3, 1}},
         "Kleine Figuren dürfen nur 1 Feld weit ziehen!",
         "?? - ??",
         2,
         false},
        {"grosses Quadrat schief durch eigene Figur", {{6, 1}, {4, 3}}, "Zugweg nicht frei!", "?? - ??", 2, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSpielAufbau s;
        s.Steuerung.SpielerStartButtonClick();
        // All clicks of a case go into the same game, so the expectations below describe the state
        // after the last one. A refused click must leave it as if nothing had been chosen, with
        // Weiss still to move.
        for (auto [zeile, spalte] : f.klicks) s.Klicken(zeile, spalte);
        EXPECT_EQ(s.Fenster.Meldung(), f.meldung);
        EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZugLabel), f.spielerZug);
        ASSERT_EQ(s.Fenster.Marken.size(), f.marken);
        // Every mark is set and removed on the field of the first click.
        for (const auto& marke : s.Fenster.Marken) EXPECT_EQ(marke, s.Fenster.Marken.front());
        EXPECT_EQ(s.Steuerung.Zustand().ErsterKlick, f.ersterKlick);
        EXPECT_EQ(s.Steuerung.Zustand().AmZug, Weiss);
        EXPECT_EQ(StellungSchreiben(s.Steuerung.Zustand().Stellung, Weiss), StartNotation);
        EXPECT_EQ(s.Fenster.Intervall(TTimer::AlleZuegeTimer), 0u);
    }
}

TEST(Spielsteuerung, ZugUndAntwortDesComputers) {
    TSpielAufbau s;
    s.Steuerung.SpielerStartButtonClick();
    s.Ziehen(5, 2, 4, 3);
    // z is read again after the computer's turn and must then show the new state, so the test
    // relies on Zustand() handing out a reference and not a copy.
    const TSpielzustand& z = s.Steuerung.Zustand();
    // The move is worth 2 to the human and is subtracted from 0, which gives -2.
    EXPECT_EQ(z.Spielbewertung, -2);
    EXPECT_EQ(s.Fenster.Panels.at(TStatusPanel::Bewertung), "-2");
    EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZugLabel), "B2 - C3");
    EXPECT_EQ(s.Fenster.Meldung(), Bannertext);
    EXPECT_EQ(s.Fenster.Cursor, TCursor::crDefault);
    EXPECT_EQ(z.AmZug, Schwarz);
    EXPECT_EQ(z.Zugzahl, 1);
    EXPECT_EQ(s.Fenster.Intervall(TTimer::AlleZuegeTimer), 1u);

    s.Klicken(2, 1);  // the computer is to move: ignored
    // Both marks stem from the human's own move, set by the first click and removed by the second.
    // A third would show that the click during the computer's turn had been accepted.
    EXPECT_EQ(s.Fenster.Marken.size(), 2u);

    // A real copy, because the candidates and the value of the computer's move must be worked out
    // from the position before that move, while z.Stellung changes with it.
    const TStellung vorher = z.Stellung;
    TZugListe kandidaten;
    AlleZuegeErzeugen(vorher, Schwarz, kandidaten);
    s.ComputerZiehenLassen();

    // One tick of the candidate timer per candidate plus the closing one, and
    // the list itself: each handler reads the clock twice, 7 ms apart.
    EXPECT_EQ(z.ComputerZeit, 7u * (1 + kandidaten.Anzahl + 1));
    // The value of the computer's move is added to the -2 left by the human, so the score is a
    // running sum over both sides and not a fresh valuation of the board.
    EXPECT_EQ(z.Spielbewertung, -2 + ZugBewerten(vorher, Schwarz, z.LetzterZug));
    EXPECT_EQ(s.Fenster.Label(TLabel::ZugLabel), ZugText(z.LetzterZug, false, false));
    EXPECT_EQ(s.Fenster.GezeichneteZuege.back(), z.LetzterZug);
    EXPECT_EQ(z.AmZug, Weiss);
    EXPECT_EQ(s.Fenster.Cursor, TCursor::crHandPoint);
    EXPECT_EQ(s.Fenster.Meldung(), Bannertext);
    ErwarteSpielLaeuft(s);
}

// Positions are written with row 1 (rank 6) first; the human plays Weiss
// unless said otherwise.
TEST(Spielsteuerung, SpielendeDurchDenZugDesSpielers) {
    struct Fall {
        const char* name;
        // Capitals are pieces of Weiss, small letters those of Schwarz, digits are runs of empty
        // fields, and the last letter is the side to move. "R1k3" is thus a white piece on column
        // 1, an empty field, a black piece on column 3 and three more empty fields.
        const char* stellung;
        std::int32_t bewertung;
        TZug zug;
        std::string meldung;
        std::string spielerZug;
        // Start score minus the value of the move: 0 becomes -997 when the far row is reached and
        // -13 when the last piece is captured. In the three lost cases it keeps its starting
        // value.
        std::int32_t bewertungDanach;
        // The side to move stays Weiss in four of the cases. It passes to Schwarz only where the
        // piece moved onto its own base line without capturing.
        TSeite amZugDanach;
    } faelle[] = {
        {"Zielreihe unbedroht erreicht",
         "6/2K3/6/6/6/5r w",
         0,
         {2, 3, 1, 3},
         "Du hast gewonnen!",
         "C5 - C6 #",
         -997,
         Weiss},
        {"letzte Figur geschlagen", "6/6/6/k5/6/R5 w", 0, {6, 1, 4, 1}, "Du hast gewonnen!", "A1 - A3 +", -13, Weiss},
        {"Grundlinienfigur nicht beantwortet",
         "6/6/6/3W2/6/R1k3 w",
         1000,
         {4, 4, 3, 4},
         "Du hast verloren! (nicht geklärter Grundlinienzug)",
         "D3 - D4",
         1000,
         Weiss},
        {"auf die Grundlinie gezogen, aber nicht geschlagen",
         "6/6/6/6/4W1/R1k3 w",
         1000,
         {5, 5, 6, 5},
         "Du hast verloren!",
         "E2 - E1",
         1000,
         Schwarz},
        {"bei 701 verloren",
         "k5/6/6/3W2/6/6 w",
         701,
         {4, 4, 3, 4},
         "Du hast verloren! (nicht geklärter Grundlinienzug)",
         "D3 - D4",
         701,
         Weiss},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSpielAufbau s;
        s.SpielAb(f.stellung, f.bewertung);
        s.Ziehen(f.zug.VonZeile, f.zug.VonSpalte, f.zug.NachZeile, f.zug.NachSpalte);
        const TSpielzustand& z = s.Steuerung.Zustand();
        EXPECT_EQ(s.Fenster.Meldung(), f.meldung);
        EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZugLabel), f.spielerZug);
        EXPECT_EQ(z.Spielbewertung, f.bewertungDanach);
        EXPECT_EQ(z.AmZug, f.amZugDanach);
        // Holds for the lost cases as well: the move is carried out on the board before the game
        // ends, so the human sees the final position.
        EXPECT_EQ(z.Stellung(f.zug.NachZeile, f.zug.NachSpalte).Besitzer, Weiss);
        EXPECT_EQ(s.Fenster.Cursor, TCursor::crDefault);
        // A finished game must not leave a turn of the computer pending, or it would answer after
        // the result has been announced.
        EXPECT_EQ(s.Fenster.Intervall(TTimer::AlleZuegeTimer), 0u);
        ErwarteLeerlauf(s);
    }
}

// Starts from the same position and score as the lost move E2 - E1 above, but takes the piece on
// C1. That was the last one of Schwarz, so the threat at 1000 no longer counts and the human wins.
TEST(Spielsteuerung, DieGrundlinienfigurSchlagenRettetDasSpiel) {
    TSpielAufbau s;
    s.SpielAb("6/6/6/6/4W1/R1k3 w", 1000);
    s.Ziehen(6, 1, 6, 3);
    const TSpielzustand& z = s.Steuerung.Zustand();
    // The three parts of the move's value sum to 1014, which leaves a score of -14.
    EXPECT_EQ(z.Spielbewertung, 1000 - (-1 + 16 + 999));
    EXPECT_EQ(z.Figurenzahl[Schwarz], 0);
    EXPECT_EQ(s.Fenster.Meldung(), "Du hast gewonnen!");
    EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZugLabel), "A1 - C1 +");
}

// Both limits are strict. At 700 the human may move freely, while 701 already loses in the test of
// the game's end; at -700 the label stays plain, and -701 adds the " #".
TEST(Spielsteuerung, Schwellen700) {
    struct Fall {
        const char* name;
        std::int32_t bewertungVorher;  // the human's move scores 0
        std::string spielerZug;
        bool computerAmZug;
    } faelle[] = {
        {"700 verpflichtet zu nichts", 700, "D3 - D4", true},
        {"-700 ist kein Grundlinienzug", -700, "D3 - D4", true},
        {"-701 ist ein Grundlinienzug", -701, "D3 - D4 #", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSpielAufbau s;
        s.SpielAb("k5/6/6/3W2/6/6 w", f.bewertungVorher);
        s.Ziehen(4, 4, 3, 4);
        EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZugLabel), f.spielerZug);
        EXPECT_EQ(s.Fenster.Meldung(), Bannertext);
        EXPECT_EQ(s.Fenster.Intervall(TTimer::AlleZuegeTimer), 1u);
    }
}

TEST(Spielsteuerung, KandidatenBeiMinus700UndMinus701) {
    // At -700 the computer plays normally. At -701 it may only capture a
    // piece on its base line; with none there it has no candidate at all,
    // and the game ends instead of replaying an old move.
    {
        TSpielAufbau s;
        s.SpielAb("k5/6/6/3W2/6/6 w", -700);
        s.Ziehen(4, 4, 3, 4);
        s.ComputerZiehenLassen();
        EXPECT_TRUE(s.Steuerung.Zustand().SpielLaeuft);
        // The piece on A6 is the only one Schwarz has, so a normal move of the computer must leave
        // that field empty.
        EXPECT_EQ(s.Steuerung.Zustand().Stellung(1, 1).Besitzer, Leer);
        EXPECT_NE(s.Fenster.Label(TLabel::ZugLabel), "");
    }
    {
        TSpielAufbau s;
        s.SpielAb("k5/6/6/3W2/6/6 w", -701);
        s.Ziehen(4, 4, 3, 4);
        // Copied before the computer's turn, so that the comparison afterwards can show that the
        // human's move is still the last one played.
        const TZug spielerzug = s.Steuerung.Zustand().LetzterZug;
        s.ComputerZiehenLassen();
        EXPECT_EQ(s.Fenster.Meldung(), KeinZugText);
        EXPECT_FALSE(s.Steuerung.Zustand().SpielLaeuft);
        EXPECT_EQ(s.Steuerung.Zustand().LetzterZug, spielerzug);
        // The piece still stands on A6: without a candidate the turn ends the game and leaves the
        // board alone.
        EXPECT_EQ(s.Steuerung.Zustand().Stellung(1, 1).Besitzer, Schwarz);
        EXPECT_EQ(s.Fenster.Label(TLabel::ZugLabel), "");
        EXPECT_EQ(s.Fenster.Cursor, TCursor::crDefault);
        ErwarteLeerlauf(s);
    }
}

TEST(Spielsteuerung, ZugDesComputersAnDerSchwelle) {
    // The computer's only move, the small triangle from A6 to B5, scores +1.
    struct Fall {
        // The +1 is added before the limit is tested: 699 becomes 700 and the label stays plain,
        // 700 becomes 701 and gains the " #".
        std::int32_t bewertungVorher;
        std::string zugLabel;
        std::string meldungNachSpielerzug;
    } faelle[] = {
        {699, "A6 - B5", Bannertext},
        {700, "A6 - B5 #", "Du hast verloren! (nicht geklärter Grundlinienzug)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bewertungVorher);
        TSpielAufbau s;
        s.SpielAb("f5/6/6/6/4K1/6 b", f.bewertungVorher);
        s.ComputerzugStarten();
        s.ComputerZiehenLassen();
        EXPECT_EQ(s.Steuerung.Zustand().Spielbewertung, f.bewertungVorher + 1);
        EXPECT_EQ(s.Fenster.Label(TLabel::ZugLabel), f.zugLabel);
        // A quiet reply that captures nothing. At 700 the game goes on, at 701 the same move loses
        // because the threat is left unanswered.
        s.Ziehen(5, 5, 4, 5);  // scores 0
        EXPECT_EQ(s.Fenster.Meldung(), f.meldungNachSpielerzug);
    }
}

TEST(Spielsteuerung, ComputerGewinntMitSeinemZug) {
    TSpielAufbau s;
    s.SpielAb("R5/6/6/6/2k3/6 b");
    s.ComputerzugStarten();
    s.ComputerZiehenLassen();
    const TSpielzustand& z = s.Steuerung.Zustand();
    EXPECT_EQ(s.Fenster.Meldung(), "Du hast verloren!!");
    EXPECT_EQ(z.LetzterZug.NachZeile, 6);
    // Two fields and the separator, as in "C2 - C1", take seven characters, so this compares just
    // the suffix and leaves the column of arrival open.
    EXPECT_EQ(s.Fenster.Label(TLabel::ZugLabel).substr(7), " #");
    // No game runs any more, so the board shows the arrow, not the hand.
    EXPECT_EQ(s.Fenster.Cursor, TCursor::crDefault);
    ErwarteLeerlauf(s);
    // Clicks after the end are ignored. The human has not clicked before in this game, so the list
    // of marks must still be empty.
    s.Klicken(1, 1);
    EXPECT_TRUE(s.Fenster.Marken.empty());
}

TEST(Spielsteuerung, SpielalsSchwarzGedreht) {
    TSpielAufbau s;
    s.Steuerung.CompStartButtonClick();
    s.ComputerZiehenLassen();
    const TSpielzustand& z = s.Steuerung.Zustand();
    EXPECT_EQ(z.AmZug, Schwarz);
    EXPECT_EQ(s.Fenster.Cursor, TCursor::crHandPoint);
    // The top-left field of the turned board is F1, the human's small square
    // sits on A5 at the bottom right.
    s.Steuerung.SpielFeldPaintBoxMouseDown(5 * 64 + 10, 4 * 64 + 10);
    EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZugLabel), "A5 - ??");
    // Pixel 330 lies in column 6 and pixel 202 in row 4 of the screen; turned, they become column
    // 1 and row 3, which is A4.
    s.Steuerung.SpielFeldPaintBoxMouseDown(5 * 64 + 10, 3 * 64 + 10);
    // Cuts off a possible suffix, since the test is about the fields and not about what the move
    // achieved.
    EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZugLabel).substr(0, 7), "A5 - A4");
    // Both sides have moved once, yet Zugzahl is 1, the same as after the single human move in
    // ZugUndAntwortDesComputers.
    EXPECT_EQ(z.Zugzahl, 1);
    EXPECT_EQ(z.AmZug, Weiss);
}

// The human moves, the computer lists its candidates and values one, then the human resigns.
void AufgebenWaehrendDerComputerDenkt(TSpielAufbau& s, int ereignisse = 2) {
    s.Steuerung.SpielerStartButtonClick();
    s.Ziehen(5, 2, 4, 3);
    // The first event lists the candidates, each following one values a candidate, and one more
    // closes the choice, so a turn with n candidates has chosen its move after n + 2 events.
    // ASSERT_TRUE needs a function that returns void, as this one does.
    for (int i = 0; i < ereignisse; ++i) ASSERT_TRUE(s.EinEreignis());
    s.Steuerung.AufgebenButtonClick();
}

TEST(Spielsteuerung, AufgebenWaehrendDerComputerDenkt) {
    // The resignation ends the computer's turn wherever it stands: after
    // listing, amid the valuations, with its move chosen and the completion
    // pending. Events of the turn that were already queued change nothing either.
    TZugListe kandidaten;
    {
        // A separate game that serves to count the computer's candidates after B2 - C3. The loop
        // below needs that number to stop the turn halfway and at its end.
        TSpielAufbau s;
        s.Steuerung.SpielerStartButtonClick();
        s.Ziehen(5, 2, 4, 3);
        AlleZuegeErzeugen(s.Steuerung.Zustand().Stellung, Schwarz, kandidaten);
    }
    for (int ereignisse : {1, 2, kandidaten.Anzahl / 2, kandidaten.Anzahl + 2}) {
        SCOPED_TRACE(ereignisse);
        TSpielAufbau s;
        AufgebenWaehrendDerComputerDenkt(s, ereignisse);
        if (ereignisse == kandidaten.Anzahl + 2) {
            ASSERT_EQ(s.Fenster.Intervall(TTimer::ZugwahlTimer), 0u);
        }
        // Copied by value: a reference would follow any later change, and the comparisons below
        // would then hold by themselves.
        const TSpielzustand vorher = s.Steuerung.Zustand();
        EXPECT_FALSE(s.EinEreignis());
        // Calls the three handlers of the turn directly, in the order in which they would run, to
        // stand for events that arrive after the resignation.
        s.Steuerung.AlleZuegeTimerTimer();
        s.Steuerung.ZugwahlTimerTimer();
        s.Steuerung.CompZugEndeTimerTimer();
        EXPECT_FALSE(s.EinEreignis());
        const TSpielzustand& z = s.Steuerung.Zustand();
        EXPECT_EQ(StellungSchreiben(z.Stellung, z.AmZug), StellungSchreiben(vorher.Stellung, vorher.AmZug));
        // Resigning does not hand the move back, so the side whose turn was cut short remains to
        // move.
        EXPECT_EQ(z.AmZug, Schwarz);
        EXPECT_EQ(z.Spielbewertung, vorher.Spielbewertung);
        EXPECT_EQ(z.Figurenzahl, vorher.Figurenzahl);
        EXPECT_EQ(s.Fenster.Meldung(), "Du hast aufgegeben!");
        EXPECT_EQ(s.Fenster.Meldungen.back(), "Du hast aufgegeben!");
        EXPECT_EQ(s.Fenster.Label(TLabel::ZugLabel), "");
        EXPECT_EQ(s.Fenster.Panels.at(TStatusPanel::Bewertung), std::to_string(vorher.Spielbewertung));
        // The one move drawn is the human's B2 - C3; the computer's must not appear.
        EXPECT_EQ(s.Fenster.GezeichneteZuege.size(), 1u);
        EXPECT_EQ(s.Fenster.Cursor, TCursor::crDefault);
        ErwarteLeerlauf(s);
    }
    // A new game started meanwhile never receives that move.
    for (bool spielerWeiss : {true, false}) {
        SCOPED_TRACE(spielerWeiss);
        TSpielAufbau s;
        AufgebenWaehrendDerComputerDenkt(s);
        if (spielerWeiss) {
            s.Steuerung.SpielerStartButtonClick();
            EXPECT_FALSE(s.EinEreignis());
            EXPECT_EQ(StellungSchreiben(s.Steuerung.Zustand().Stellung, Weiss), StartNotation);
            EXPECT_EQ(s.Fenster.Cursor, TCursor::crHandPoint);
            // The mirror image of B2 - C3, so it has the same value and leads to the -2 expected
            // below.
            s.Ziehen(5, 5, 4, 4);
            EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZugLabel), "E2 - D3");
        } else {
            s.Steuerung.CompStartButtonClick();
            s.ComputerZiehenLassen();
            // Exactly one move of Weiss, the computer's side now, from the start position.
            int weissAufReihe4 = 0;
            for (int spalte = 1; spalte <= 6; ++spalte)
                weissAufReihe4 += s.Steuerung.Zustand().Stellung(4, spalte).Besitzer == Weiss;
            EXPECT_EQ(weissAufReihe4, 1);
            // C3 is where the human's piece went in the abandoned game. A white piece may stand
            // there now only if the computer's own first move went there, so a leftover from the
            // old board would be noticed.
            EXPECT_EQ(s.Steuerung.Zustand().Stellung(4, 3).Besitzer == Weiss,
                      s.Steuerung.Zustand().LetzterZug.NachSpalte == 3);
        }
        // With the human to begin, the computer has not moved in the new game and its label must
        // be empty; otherwise it shows the computer's opening move.
        EXPECT_EQ(s.Fenster.Label(TLabel::ZugLabel).empty(), spielerWeiss);
        // When the computer has opened, the score is the value of that single move. The lambda
        // sets up a new starting position for it, because the position in Zustand() already
        // contains the move.
        EXPECT_EQ(s.Steuerung.Zustand().Spielbewertung, spielerWeiss ? -2
                                                                     : ZugBewerten(
                                                                           [] {
                                                                               TStellung st;
                                                                               Grundstellung(st);
                                                                               return st;
                                                                           }(),
                                                                           Weiss, s.Steuerung.Zustand().LetzterZug));
        ErwarteSpielLaeuft(s);
    }
}

TEST(Spielsteuerung, AufgebenMitGewaehlterFigurNimmtDieMarke) {
    TSpielAufbau s;
    s.Steuerung.SpielerStartButtonClick();
    s.Klicken(5, 2);
    s.Steuerung.AufgebenButtonClick();
    // Two entries for the same field mean marked and unmarked. The count is asserted first because
    // the next line reads both entries.
    ASSERT_EQ(s.Fenster.Marken.size(), 2u);
    EXPECT_EQ(s.Fenster.Marken[1], s.Fenster.Marken[0]);
    EXPECT_FALSE(s.Steuerung.Zustand().ErsterKlick);
}

// Escape only acts between the two clicks; before a selection and outside
// the human's turn it must neither mark a field nor touch the label.
TEST(Spielsteuerung, AuswahlAufheben) {
    struct Fall {
        const char* name;
        bool auswaehlen;
        bool aufgeben;
        std::size_t marken;
        std::string label;
    };
    const Fall faelle[] = {
        {"after a first click", true, false, 2, "?? - ??"},
        {"without a selection", false, false, 0, ""},
        {"after the game ended", true, true, 2, "B2 - ??"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSpielAufbau s;
        s.Steuerung.SpielerStartButtonClick();
        if (f.auswaehlen) s.Klicken(5, 2);
        if (f.aufgeben) s.Steuerung.AufgebenButtonClick();
        s.Steuerung.AuswahlAufheben();
        EXPECT_EQ(s.Fenster.Marken.size(), f.marken);
        if (f.marken == 2) {
            EXPECT_EQ(s.Fenster.Marken[1], s.Fenster.Marken[0]);
        }
        EXPECT_FALSE(s.Steuerung.Zustand().ErsterKlick);
        EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZugLabel), f.label);
    }
    // After Escape the next click is a first click again.
    TSpielAufbau s;
    s.Steuerung.SpielerStartButtonClick();
    s.Klicken(5, 2);
    s.Steuerung.AuswahlAufheben();
    s.Klicken(5, 3);
    EXPECT_TRUE(s.Steuerung.Zustand().ErsterKlick);
    EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZugLabel), "C2 - ??");
}

TEST(Spielsteuerung, NeuesSpielNachSpielendeRaeumtAuf) {
    TSpielAufbau s;
    s.SpielAb("6/6/6/k5/6/R5 w");
    s.Ziehen(6, 1, 4, 1);
    // Moves the player's clock on by hand after the win. Twelve ticks of 100 ms are 1.2 s, so time
    // carried into the next game would show as 00:01.
    for (int i = 0; i < 12; ++i) s.Steuerung.SpielZeitTimerTimer();
    ASSERT_EQ(s.Fenster.Meldung(), "Du hast gewonnen!");
    s.Steuerung.SpielerStartButtonClick();
    EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZugLabel), "");
    EXPECT_EQ(s.Fenster.Label(TLabel::ZugLabel), "");
    EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZeitLabel), "00:00");
    EXPECT_EQ(s.Fenster.Panels.at(TStatusPanel::Bewertung), "0");
    // The capture had left one piece of Weiss and none of Schwarz, so the counts have to be set
    // anew along with the board.
    EXPECT_EQ(s.Steuerung.Zustand().Figurenzahl, (TFigurenzahl{12, 12}));
    EXPECT_EQ(StellungSchreiben(s.Steuerung.Zustand().Stellung, Weiss), StartNotation);
}

TEST(Spielsteuerung, SpielerUhrZaehltDasIntervall) {
    TSpielAufbau s;
    s.Steuerung.SpielerStartButtonClick();
    // One tick is worth 100 ms: 599 ticks are 59900 ms, and the label cuts off the fraction and
    // shows 00:59. The next tick completes 60000 ms and turns it to 01:00.
    for (int i = 0; i < 599; ++i) s.Steuerung.SpielZeitTimerTimer();
    EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZeitLabel), "00:59");
    s.Steuerung.SpielZeitTimerTimer();
    EXPECT_EQ(s.Steuerung.Zustand().SpielerZeit, 60000u);
    EXPECT_EQ(s.Fenster.Label(TLabel::SpielerZeitLabel), "01:00");
}

TEST(Spielsteuerung, SpielstaerkeSetztGenauEinenHaken) {
    struct Fall {
        void (TSpielsteuerung::*klick)();
        E punkt;
        std::int32_t rechentiefe, volltiefe;
    } faelle[] = {
        {&TSpielsteuerung::AnfaengerMenuItemClick, E::AnfaengerMenuItem, 4, 2},
        {&TSpielsteuerung::FortgeschrittenerMenuItemClick, E::FortgeschrittenerMenuItem, 6, 4},
        {&TSpielsteuerung::ProfiMenuItemClick, E::ProfiMenuItem, 10, 6},
    };
    // One game setup serves all cases on purpose: the check mark of the previous level is still
    // set when the next is clicked and has to be taken away.
    TSpielAufbau s;
    for (const Fall& f : faelle) {
        for (int mal = 0; mal < 2; ++mal) {  // clicking the checked item again keeps one check mark
            (s.Steuerung.*f.klick)();
            EXPECT_EQ(s.Steuerung.Zugwahl().Rechentiefe, f.rechentiefe);
            EXPECT_EQ(s.Steuerung.Zugwahl().Volltiefe, f.volltiefe);
            for (E punkt : {E::AnfaengerMenuItem, E::FortgeschrittenerMenuItem, E::ProfiMenuItem})
                EXPECT_EQ(s.Fenster.Haken.at(punkt), punkt == f.punkt);
        }
    }
}

// Times are hour, minute, second and millisecond without a date, so a later time with the smaller
// value belongs to the next day: 100 ms up to midnight and 100 ms after it give 200. Equal times
// give 0 and not a whole day.
TEST(Zeit, ZeitDifferenz) {
    struct Fall {
        TTageszeit frueher, spaeter;
        std::int32_t ms;
    } faelle[] = {
        {{12, 0, 0, 0}, {12, 0, 1, 500}, 1500},
        {{9, 59, 59, 999}, {10, 0, 0, 0}, 1},
        {{23, 59, 59, 900}, {0, 0, 0, 100}, 200},  // across midnight
        {{7, 30, 0, 0}, {7, 30, 0, 0}, 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ZeitDifferenz(f.frueher, f.spaeter), f.ms);
}

TEST(Zeit, RechenzeitUeberMitternacht) {
    TSpielAufbau s;
    // The clock starts 10 ms before midnight and its readings are 7 ms apart, so the day changes
    // early in the computer's turn.
    s.Uhr.Zeit = {23, 59, 59, 990};
    s.Steuerung.CompStartButtonClick();
    s.ComputerZiehenLassen();
    // The limit leaves room for 142 handler calls of 7 ms each, while a difference that ignored
    // the change of day would be off by 86400000 ms and miss it by far.
    EXPECT_LT(s.Steuerung.Zustand().ComputerZeit, 1000u);
    EXPECT_EQ(s.Fenster.Label(TLabel::ComputerZeitLabel), "00:00");
}
