#include <gtest/gtest.h>

#include "core/stellung.h"
#include "engine/bewertung.h"
#include "engine/zugerzeugung.h"
#include "spiel/zugspielen.h"
#include "spiel_attrappe.h"
#include "spielverfolgung.h"
#include "tests/testhilfen.h"

namespace {

// The actions that a running game forbids and allows.
void ErwarteSpielLaeuft(const TSpielAufbau& s, bool laeuft = true) {
    EXPECT_EQ(s.Anzeige.Aktionen.Starten, !laeuft);
    EXPECT_EQ(s.Anzeige.Aktionen.StufeWaehlen, !laeuft);
    EXPECT_EQ(s.Anzeige.Aktionen.Aufgeben, laeuft);
    EXPECT_EQ(s.Spiel.Zustand().SpielLaeuft, laeuft);
}

void ErwarteLeerlauf(const TSpielAufbau& s) { ErwarteSpielLaeuft(s, false); }

}  // namespace

TEST(Spiel, FensterVorUndBeimSpielbeginn) {
    TSpielAufbau s;
    EXPECT_EQ(s.Anzeige.Meldung(), Banner);
    EXPECT_EQ(s.Anzeige.ComputerZug, "");
    EXPECT_EQ(s.Anzeige.Bewertung.has_value(), false);
    EXPECT_EQ(s.Spiel.Stufe(), TStufe::Fortgeschrittener);
    EXPECT_EQ(Suchtiefen(s.Spiel.Stufe()).Rechentiefe, 6);
    EXPECT_EQ(Suchtiefen(s.Spiel.Stufe()).Volltiefe, 4);

    s.Klicken(5, 2);  // no game yet: ignored
    EXPECT_TRUE(s.Anzeige.Marken.empty());

    s.Spiel.Starten(Weiss);
    ErwarteSpielLaeuft(s);
    EXPECT_EQ(s.Spiel.Zustand().Spielerseite, Weiss);
    EXPECT_TRUE(s.Spiel.Zustand().SpielGestartet);
    EXPECT_EQ(s.Anzeige.Zugrecht, TZugrecht::Mensch);
    EXPECT_EQ(s.Anzeige.Bewertung.value(), "0");
    EXPECT_EQ(s.Anzeige.SpielerZeit, "00:00");
    EXPECT_EQ(s.Anzeige.ComputerZeit, "00:00");
    EXPECT_EQ(s.Anzeige.StellungenGezeichnet, 1);
    EXPECT_EQ(s.Anzeige.SpieleBegonnen, 1);
    EXPECT_NE(s.Anzeige.Zugrecht, TZugrecht::Computer);
    EXPECT_EQ(StellungSchreiben(s.Spiel.Zustand().Stellung, Weiss), StartNotation);

    s.Spiel.Aufgeben();
    EXPECT_EQ(s.Anzeige.Meldung(), Ende(TSpielende::Aufgegeben));
    ErwarteLeerlauf(s);
    EXPECT_NE(s.Anzeige.Zugrecht, TZugrecht::Mensch);  // the arrow, not the hand

    s.Spiel.Starten(Schwarz);
    ErwarteSpielLaeuft(s);
    EXPECT_EQ(s.Spiel.Zustand().Spielerseite, Schwarz);
    EXPECT_NE(s.Anzeige.Zugrecht, TZugrecht::Mensch);  // the arrow, not the hand
    EXPECT_EQ(s.Anzeige.Zugrecht, TZugrecht::Computer);
}

// Pixels are the window's business (TBrettGeometrie); the game takes
// fields, and a field off the board touches nothing.
TEST(Spiel, FeldAusserhalbDesBrettsZaehltNicht) {
    const std::pair<int, int> felder[] = {{0, 1}, {1, 0}, {7, 6}, {6, 7}, {-1, 3}, {3, 100}};
    for (bool ersterKlick : {false, true}) {
        for (auto [zeile, spalte] : felder) {
            SCOPED_TRACE(testing::Message() << zeile << "," << spalte << (ersterKlick ? " after a first click" : ""));
            TSpielAufbau s;
            s.Spiel.Starten(Weiss);
            if (ersterKlick) s.Klicken(5, 2);
            const TSpielzustand vorher = s.Spiel.Zustand();
            const std::size_t marken = s.Anzeige.Marken.size(), meldungen = s.Anzeige.Meldungen.size();
            s.Klicken(zeile, spalte);
            EXPECT_EQ(s.Anzeige.Marken.size(), marken);
            EXPECT_EQ(s.Anzeige.Meldungen.size(), meldungen);
            EXPECT_EQ(s.Spiel.Zustand().Auswahl.has_value(), ersterKlick);
            EXPECT_EQ(s.Spiel.Zustand().Auswahl, vorher.Auswahl);
            EXPECT_EQ(s.Anzeige.SpielerZug, ersterKlick ? "B2 - ??" : "");
        }
    }
}

TEST(Spiel, AbgelehnteKlicks) {
    struct TFall {
        const char* name;
        std::vector<std::pair<int, int>> klicks;  // (zeile, spalte)
        TRegelbruch bruch;                        // of the last refusal
        std::string spielerZug;
        std::size_t marken;
        bool ersterKlick;
    } faelle[] = {
        {"leeres Feld", {{4, 1}}, TRegelbruch::FremdeFigur, "?? - ??", 0, false},
        {"gegnerische Figur", {{2, 1}}, TRegelbruch::FremdeFigur, "?? - ??", 0, false},
        {"eigene Figur gewaehlt", {{5, 2}}, TRegelbruch::Keiner, "B2 - ??", 1, true},
        {"zweiter Klick auf dasselbe Feld", {{5, 2}, {5, 2}}, TRegelbruch::EigeneFigurGeschlagen, "?? - ??", 2, false},
        {"kleine Figur zu weit", {{5, 1}, {3, 1}}, TRegelbruch::ZuWeit, "?? - ??", 2, false},
        {"grosses Quadrat schief durch eigene Figur",
         {{6, 1}, {4, 3}},
         TRegelbruch::ZugwegBesetzt,
         "?? - ??",
         2,
         false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSpielAufbau s;
        s.Spiel.Starten(Weiss);
        for (auto [zeile, spalte] : f.klicks) s.Klicken(zeile, spalte);
        EXPECT_EQ(s.Anzeige.Regelbruch(), f.bruch);
        // A refusal comes as its rule: the message stays the banner.
        EXPECT_EQ(s.Anzeige.Meldung(), Banner);
        EXPECT_EQ(s.Anzeige.SpielerZug, f.spielerZug);
        ASSERT_EQ(s.Anzeige.Marken.size(), f.marken);
        // Every mark is set and removed on the field of the first click; a refused piece is never marked.
        for (const auto& marke : s.Anzeige.Marken) EXPECT_EQ(marke, s.Anzeige.Marken.front());
        EXPECT_EQ(s.Spiel.Zustand().Auswahl.has_value(), f.ersterKlick);
        EXPECT_EQ(s.Spiel.Zustand().AmZug, Weiss);
        EXPECT_EQ(StellungSchreiben(s.Spiel.Zustand().Stellung, Weiss), StartNotation);
        EXPECT_NE(s.Anzeige.Zugrecht, TZugrecht::Computer);
    }
}

TEST(Spiel, ZugUndAntwortDesComputers) {
    TSpielAufbau s;
    s.Spiel.Starten(Weiss);
    s.Ziehen(Zug("B2", "C3"));
    const TSpielzustand& z = s.Spiel.Zustand();
    EXPECT_EQ(z.Spielbewertung, -2);
    EXPECT_EQ(s.Anzeige.Bewertung.value(), "-2");
    EXPECT_EQ(s.Anzeige.SpielerZug, "B2 - C3");
    EXPECT_EQ(s.Anzeige.Meldung(), Banner);
    EXPECT_NE(s.Anzeige.Zugrecht, TZugrecht::Mensch);  // the arrow, not the hand
    EXPECT_EQ(z.AmZug, Schwarz);
    EXPECT_EQ(z.Zugzahl(Weiss), 1);
    EXPECT_EQ(z.Zugzahl(Schwarz), 0);
    EXPECT_EQ(ZugwahlEingabe(z).Zugzahl, 1);  // the computer counts its opponent's moves
    EXPECT_EQ(s.Anzeige.Zugrecht, TZugrecht::Computer);

    s.Klicken(2, 1);  // the computer is to move: ignored
    EXPECT_EQ(s.Anzeige.Marken.size(), 2u);

    const TStellung vorher = z.Stellung;
    TZugListe kandidaten;
    AlleZuegeErzeugen(vorher, Schwarz, kandidaten);
    s.ComputerZiehenLassen();

    // One tick of the candidate timer per candidate plus the closing one, and
    // the list itself: each handler reads the clock twice, 7 ms apart.
    EXPECT_EQ(z.Zeit[Schwarz], 7u * (1 + kandidaten.Anzahl + 1));
    EXPECT_EQ(z.Spielbewertung, -2 + ZugBewerten(vorher, Schwarz, z.LetzterZug()));
    EXPECT_EQ(s.Anzeige.ComputerZug, ZugText(z.LetzterZug(), false, false));
    EXPECT_EQ(s.Anzeige.GezeichneteZuege().back(), z.LetzterZug());
    EXPECT_EQ(z.AmZug, Weiss);
    EXPECT_EQ(s.Anzeige.Zugrecht, TZugrecht::Mensch);
    EXPECT_EQ(s.Anzeige.Meldung(), Banner);
    ErwarteSpielLaeuft(s);
}

// Positions are written with row 1 (rank 6) first; the human plays Weiss
// unless said otherwise.
TEST(Spiel, SpielendeDurchDenZugDesSpielers) {
    struct TFall {
        const char* name;
        const char* stellung;
        std::int32_t bewertung;
        TFeldzug zug;
        TMeldung meldung;
        std::string spielerZug;
        std::int32_t bewertungDanach;
    } faelle[] = {
        {"Zielreihe unbedroht erreicht", "6/2K3/6/6/6/5r w", 0, Zug("C5", "C6"), Ende(TSpielende::Gewonnen),
         "C5 - C6 #", -997},
        {"letzte Figur geschlagen", "6/6/6/k5/6/R5 w", 0, Zug("A1", "A3"), Ende(TSpielende::Gewonnen), "A1 - A3 +",
         -13},
        {"Grundlinienfigur nicht beantwortet", "6/6/6/3W2/6/R1k3 w", 1000, Zug("D3", "D4"),
         Ende(TSpielende::GrundlinieNichtGeklaert), "D3 - D4", 1000},
        {"auf die Grundlinie gezogen, aber nicht geschlagen", "6/6/6/6/4W1/R1k3 w", 1000, Zug("E2", "E1"),
         Ende(TSpielende::Verloren), "E2 - E1", 1000},
        {"bei 701 verloren", "k5/6/6/3W2/6/6 w", 701, Zug("D3", "D4"), Ende(TSpielende::GrundlinieNichtGeklaert),
         "D3 - D4", 701},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSpielAufbau s;
        s.SpielAb(f.stellung, f.bewertung);
        s.Ziehen(f.zug);
        const TSpielzustand& z = s.Spiel.Zustand();
        EXPECT_EQ(s.Anzeige.Meldung(), f.meldung);
        EXPECT_EQ(s.Anzeige.SpielerZug, f.spielerZug);
        EXPECT_EQ(z.Spielbewertung, f.bewertungDanach);
        // The move is played and handed over, though nobody may move any more.
        EXPECT_EQ(z.AmZug, Schwarz);
        EXPECT_EQ(z.LetzterZug(), f.zug);
        EXPECT_EQ(z.Stellung[f.zug.Nach].Besitzer, Weiss);
        EXPECT_NE(s.Anzeige.Zugrecht, TZugrecht::Mensch);  // the arrow, not the hand
        EXPECT_NE(s.Anzeige.Zugrecht, TZugrecht::Computer);
        ErwarteLeerlauf(s);
    }
}

TEST(Spiel, DieGrundlinienfigurSchlagenRettetDasSpiel) {
    TSpielAufbau s;
    s.SpielAb("6/6/6/6/4W1/R1k3 w", 1000);
    s.Ziehen(Zug("A1", "C1"));
    const TSpielzustand& z = s.Spiel.Zustand();
    EXPECT_EQ(z.Spielbewertung, 1000 - (-1 + 16 + 999));
    EXPECT_EQ(z.Figurenzahl[Schwarz], 0);
    EXPECT_EQ(s.Anzeige.Meldung(), Ende(TSpielende::Gewonnen));
    EXPECT_EQ(s.Anzeige.SpielerZug, "A1 - C1 +");
}

TEST(Spiel, Schwellen700) {
    struct TFall {
        const char* name;
        std::int32_t bewertungVorher;  // the human's move scores 0
        std::string spielerZug;
        bool computerAmZug;
    } faelle[] = {
        {"700 verpflichtet zu nichts", 700, "D3 - D4", true},
        {"-700 ist kein Grundlinienzug", -700, "D3 - D4", true},
        {"-701 ist ein Grundlinienzug", -701, "D3 - D4 #", true},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSpielAufbau s;
        s.SpielAb("k5/6/6/3W2/6/6 w", f.bewertungVorher);
        s.Ziehen(Zug("D3", "D4"));
        EXPECT_EQ(s.Anzeige.SpielerZug, f.spielerZug);
        EXPECT_EQ(s.Anzeige.Meldung(), Banner);
        EXPECT_EQ(s.Anzeige.Zugrecht, TZugrecht::Computer);
    }
}

TEST(Spiel, KandidatenBeiMinus700UndMinus701) {
    // At -700 the computer plays normally. At -701 it may only capture a
    // piece on its base line; with none there it has no candidate at all,
    // and the game ends instead of replaying an old move.
    {
        TSpielAufbau s;
        s.SpielAb("k5/6/6/3W2/6/6 w", -700);
        s.Ziehen(Zug("D3", "D4"));
        s.ComputerZiehenLassen();
        EXPECT_TRUE(s.Spiel.Zustand().SpielLaeuft);
        EXPECT_EQ(s.Spiel.Zustand().Stellung[TFeldNr(1, 1)].Besitzer, Leer);
        EXPECT_NE(s.Anzeige.ComputerZug, "");
    }
    {
        TSpielAufbau s;
        s.SpielAb("k5/6/6/3W2/6/6 w", -701);
        s.Ziehen(Zug("D3", "D4"));
        const TFeldzug spielerzug = s.Spiel.Zustand().LetzterZug();
        s.ComputerZiehenLassen();
        EXPECT_EQ(s.Anzeige.Meldung(), Ende(TSpielende::ComputerOhneZug));
        EXPECT_FALSE(s.Spiel.Zustand().SpielLaeuft);
        EXPECT_EQ(s.Spiel.Zustand().LetzterZug(), spielerzug);
        EXPECT_EQ(s.Spiel.Zustand().Stellung[TFeldNr(1, 1)].Besitzer, Schwarz);
        EXPECT_EQ(s.Anzeige.ComputerZug, "");
        EXPECT_NE(s.Anzeige.Zugrecht, TZugrecht::Mensch);  // the arrow, not the hand
        ErwarteLeerlauf(s);
    }
}

TEST(Spiel, ZugDesComputersAnDerSchwelle) {
    // The computer's only move, the small triangle from A6 to B5, scores +1.
    struct TFall {
        std::int32_t bewertungVorher;
        std::string zugLabel;
        TMeldung meldungNachSpielerzug;
    } faelle[] = {
        {699, "A6 - B5", Banner},
        {700, "A6 - B5 #", Ende(TSpielende::GrundlinieNichtGeklaert)},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.bewertungVorher);
        TSpielAufbau s;
        s.SpielAb("f5/6/6/6/4K1/6 b", f.bewertungVorher);
        s.ComputerZiehenLassen();
        EXPECT_EQ(s.Spiel.Zustand().Spielbewertung, f.bewertungVorher + 1);
        EXPECT_EQ(s.Anzeige.ComputerZug, f.zugLabel);
        s.Ziehen(Zug("E2", "E3"));  // scores 0
        EXPECT_EQ(s.Anzeige.Meldung(), f.meldungNachSpielerzug);
    }
}

TEST(Spiel, ComputerGewinntMitSeinemZug) {
    TSpielAufbau s;
    s.SpielAb("R5/6/6/6/2k3/6 b");
    s.ComputerZiehenLassen();
    const TSpielzustand& z = s.Spiel.Zustand();
    EXPECT_EQ(s.Anzeige.Meldung(), Ende(TSpielende::ComputerGewinnt));
    EXPECT_EQ(z.LetzterZug().Nach.Zeile(), 6);
    EXPECT_EQ(s.Anzeige.ComputerZug.substr(7), " #");
    // No game runs any more, so the board shows the arrow, not the hand.
    EXPECT_NE(s.Anzeige.Zugrecht, TZugrecht::Mensch);  // the arrow, not the hand
    ErwarteLeerlauf(s);
    s.Klicken(1, 1);
    EXPECT_TRUE(s.Anzeige.Marken.empty());
}

TEST(Spiel, SpielalsSchwarzGedreht) {
    TSpielAufbau s;
    s.Spiel.Starten(Schwarz);
    s.ComputerZiehenLassen();
    const TSpielzustand& z = s.Spiel.Zustand();
    EXPECT_EQ(z.AmZug, Schwarz);
    EXPECT_EQ(s.Anzeige.Zugrecht, TZugrecht::Mensch);
    // The human's small square on A5 (row 2, column 1), at the bottom right of the turned board.
    s.Klicken(2, 1);
    EXPECT_EQ(s.Anzeige.SpielerZug, "A5 - ??");
    s.Klicken(3, 1);
    EXPECT_EQ(s.Anzeige.SpielerZug.substr(0, 7), "A5 - A4");
    EXPECT_EQ(z.Zugzahl(Schwarz), 1);
    EXPECT_EQ(z.AmZug, Weiss);
    EXPECT_EQ(ZugwahlEingabe(z).Zugzahl, 1);
}

// The human moves, the computer lists its candidates and values one, then the human resigns.
void AufgebenWaehrendDerComputerDenkt(TSpielAufbau& s, int ereignisse = 2) {
    s.Spiel.Starten(Weiss);
    s.Ziehen(Zug("B2", "C3"));
    for (int i = 0; i < ereignisse; ++i) ASSERT_TRUE(s.EinEreignis());
    s.Spiel.Aufgeben();
}

TEST(Spiel, AufgebenWaehrendDerComputerDenkt) {
    // The resignation ends the computer's turn wherever it stands: after
    // listing, amid the valuations, with its move chosen and the completion
    // pending. Steps of the turn that still come change nothing either.
    TZugListe kandidaten;
    {
        TSpielAufbau s;
        s.Spiel.Starten(Weiss);
        s.Ziehen(Zug("B2", "C3"));
        AlleZuegeErzeugen(s.Spiel.Zustand().Stellung, Schwarz, kandidaten);
    }
    for (int ereignisse : {1, 2, kandidaten.Anzahl / 2, kandidaten.Anzahl + 2}) {
        SCOPED_TRACE(ereignisse);
        TSpielAufbau s;
        AufgebenWaehrendDerComputerDenkt(s, ereignisse);
        if (ereignisse == kandidaten.Anzahl + 2) {
            ASSERT_EQ(s.LetzterSchritt, TComputerSchritt::ZugGewaehlt);
        }
        const TSpielzustand vorher = s.Spiel.Zustand();
        EXPECT_FALSE(s.EinEreignis());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Spiel.ComputerSchritt(), TComputerSchritt::Keiner);
        EXPECT_FALSE(s.EinEreignis());
        const TSpielzustand& z = s.Spiel.Zustand();
        EXPECT_EQ(StellungSchreiben(z.Stellung, z.AmZug), StellungSchreiben(vorher.Stellung, vorher.AmZug));
        EXPECT_EQ(z.AmZug, Schwarz);
        EXPECT_EQ(z.Spielbewertung, vorher.Spielbewertung);
        EXPECT_EQ(z.Figurenzahl, vorher.Figurenzahl);
        EXPECT_EQ(s.Anzeige.Meldung(), Ende(TSpielende::Aufgegeben));
        EXPECT_EQ(s.Anzeige.Meldungen.back(), Ende(TSpielende::Aufgegeben));
        EXPECT_EQ(s.Anzeige.ComputerZug, "");
        EXPECT_EQ(s.Anzeige.Bewertung.value(), std::to_string(vorher.Spielbewertung));
        EXPECT_EQ(s.Anzeige.GezeichneteZuege().size(), 1u);
        EXPECT_NE(s.Anzeige.Zugrecht, TZugrecht::Mensch);  // the arrow, not the hand
        ErwarteLeerlauf(s);
    }
    // A new game started meanwhile never receives that move.
    for (bool spielerWeiss : {true, false}) {
        SCOPED_TRACE(spielerWeiss);
        TSpielAufbau s;
        AufgebenWaehrendDerComputerDenkt(s);
        if (spielerWeiss) {
            s.Spiel.Starten(Weiss);
            EXPECT_FALSE(s.EinEreignis());
            EXPECT_EQ(StellungSchreiben(s.Spiel.Zustand().Stellung, Weiss), StartNotation);
            EXPECT_EQ(s.Anzeige.Zugrecht, TZugrecht::Mensch);
            s.Ziehen(Zug("E2", "D3"));
            EXPECT_EQ(s.Anzeige.SpielerZug, "E2 - D3");
        } else {
            s.Spiel.Starten(Schwarz);
            s.ComputerZiehenLassen();
            // Exactly one move of Weiss, the computer's side now, from the start position.
            int weissAufReihe4 = 0;
            for (int spalte = 1; spalte <= 6; ++spalte)
                weissAufReihe4 += s.Spiel.Zustand().Stellung[TFeldNr(4, spalte)].Besitzer == Weiss;
            EXPECT_EQ(weissAufReihe4, 1);
            EXPECT_EQ(s.Spiel.Zustand().Stellung[TFeldNr(4, 3)].Besitzer == Weiss,
                      s.Spiel.Zustand().LetzterZug().Nach.Spalte() == 3);
        }
        EXPECT_EQ(s.Anzeige.ComputerZug.empty(), spielerWeiss);
        EXPECT_EQ(s.Spiel.Zustand().Spielbewertung,
                  spielerWeiss ? -2 : ZugBewerten(Startstellung(), Weiss, s.Spiel.Zustand().LetzterZug()));
        ErwarteSpielLaeuft(s);
    }
}

TEST(Spiel, AufgebenMitGewaehlterFigurNimmtDieMarke) {
    TSpielAufbau s;
    s.Spiel.Starten(Weiss);
    s.Klicken(5, 2);
    s.Spiel.Aufgeben();
    ASSERT_EQ(s.Anzeige.Marken.size(), 2u);
    EXPECT_EQ(s.Anzeige.Marken[1], s.Anzeige.Marken[0]);
    EXPECT_FALSE(s.Spiel.Zustand().Auswahl.has_value());
}

// Escape only acts between the two clicks; before a selection and outside
// the human's turn it must neither mark a field nor touch the label.
TEST(Spiel, AuswahlAufheben) {
    struct TFall {
        const char* name;
        bool auswaehlen;
        bool aufgeben;
        std::size_t marken;
        std::string label;
    };
    const TFall faelle[] = {
        {"after a first click", true, false, 2, "?? - ??"},
        {"without a selection", false, false, 0, ""},
        {"after the game ended", true, true, 2, "B2 - ??"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSpielAufbau s;
        s.Spiel.Starten(Weiss);
        if (f.auswaehlen) s.Klicken(5, 2);
        if (f.aufgeben) s.Spiel.Aufgeben();
        s.Spiel.AuswahlAufheben();
        EXPECT_EQ(s.Anzeige.Marken.size(), f.marken);
        if (f.marken == 2) {
            EXPECT_EQ(s.Anzeige.Marken[1], s.Anzeige.Marken[0]);
        }
        EXPECT_FALSE(s.Spiel.Zustand().Auswahl.has_value());
        EXPECT_EQ(s.Anzeige.SpielerZug, f.label);
    }
    // After Escape the next click is a first click again.
    TSpielAufbau s;
    s.Spiel.Starten(Weiss);
    s.Klicken(5, 2);
    s.Spiel.AuswahlAufheben();
    s.Klicken(5, 3);
    EXPECT_TRUE(s.Spiel.Zustand().Auswahl.has_value());
    EXPECT_EQ(s.Anzeige.SpielerZug, "C2 - ??");
}

TEST(Spiel, NeuesSpielNachSpielendeRaeumtAuf) {
    TSpielAufbau s;
    s.SpielAb("6/6/6/k5/6/R5 w");
    s.Ziehen(Zug("A1", "A3"));
    for (int i = 0; i < 12; ++i) s.Spiel.UhrTakt();
    ASSERT_EQ(s.Anzeige.Meldung(), Ende(TSpielende::Gewonnen));
    s.Spiel.Starten(Weiss);
    EXPECT_EQ(s.Anzeige.SpielerZug, "");
    EXPECT_EQ(s.Anzeige.ComputerZug, "");
    EXPECT_EQ(s.Anzeige.SpielerZeit, "00:00");
    EXPECT_EQ(s.Anzeige.Bewertung.value(), "0");
    EXPECT_EQ(s.Spiel.Zustand().Figurenzahl, (TFigurenzahl{12, 12}));
    EXPECT_EQ(StellungSchreiben(s.Spiel.Zustand().Stellung, Weiss), StartNotation);
}

// The ticks count on the human's side, whichever it is, and show on the human's clock: each adds the time
// measured since the tick before (here 100 ms a reading).
TEST(Spiel, SpielerUhrZaehltDasIntervall) {
    for (const TSeite seite : {Weiss, Schwarz}) {
        TSpielAufbau s;
        s.Uhr.SchrittMs = UhrTaktMs;
        s.Spiel.Starten(seite);
        for (int i = 0; i < 599; ++i) s.Spiel.UhrTakt();
        EXPECT_EQ(s.Anzeige.SpielerZeit, "00:59") << seite;
        s.Spiel.UhrTakt();
        EXPECT_EQ(s.Spiel.Zustand().Zeit[seite], 60000u) << seite;
        EXPECT_EQ(s.Spiel.Zustand().Zeit[AndereSeite(seite)], 0u) << seite;
        EXPECT_EQ(s.Anzeige.SpielerZeit, "01:00") << seite;
        EXPECT_EQ(s.Anzeige.ComputerZeit, "00:00") << seite;
    }
}

TEST(Spiel, SpielstaerkeSetztGenauEinenHaken) {
    struct TFall {
        TStufe stufe;
        std::int32_t rechentiefe, volltiefe;
    } faelle[] = {
        {TStufe::Anfaenger, 4, 2},
        {TStufe::Fortgeschrittener, 6, 4},
        {TStufe::Profi, 10, 6},
    };
    TSpielAufbau s;
    EXPECT_EQ(s.Anzeige.Stufen, std::vector<TStufe>{TStufe::Fortgeschrittener});
    for (const TFall& f : faelle) {
        for (int mal = 0; mal < 2; ++mal) {  // choosing the chosen level again still names one level
            const std::size_t vorher = s.Anzeige.Stufen.size();
            s.Spiel.StufeWaehlen(f.stufe);
            EXPECT_EQ(Suchtiefen(s.Spiel.Stufe()).Rechentiefe, f.rechentiefe);
            EXPECT_EQ(Suchtiefen(s.Spiel.Stufe()).Volltiefe, f.volltiefe);
            ASSERT_EQ(s.Anzeige.Stufen.size(), vorher + 1);
            EXPECT_EQ(s.Anzeige.Stufen.back(), f.stufe);
            EXPECT_EQ(s.Spiel.Stufe(), f.stufe);
        }
    }
    // While a game runs the level holds.
    s.Spiel.Starten(Weiss);
    s.Spiel.StufeWaehlen(TStufe::Anfaenger);
    EXPECT_EQ(s.Spiel.Stufe(), TStufe::Profi);
    EXPECT_EQ(Suchtiefen(s.Spiel.Stufe()).Rechentiefe, 10);
    EXPECT_EQ(s.Anzeige.Stufen.back(), TStufe::Profi);
}

TEST(Zeit, ZeitTextGanzeSekundenUndMinutenOhneObergrenze) {
    const struct {
        std::uint32_t Millisekunden;
        const char* Text;
    } faelle[] = {
        {0, "00:00"},          {999, "00:00"},
        {1000, "00:01"},       {59'999, "00:59"},
        {60'000, "01:00"},     {599'999, "09:59"},
        {600'000, "10:00"},    {5'999'999, "99:59"},
        {6'000'000, "100:00"}, {4'294'967'295u, "71582:47"},
    };
    for (const auto& fall : faelle) EXPECT_EQ(ZeitText(fall.Millisekunden), fall.Text) << fall.Millisekunden;
}

// Both clocks measure on the monotonic clock, whatever the wall clock does meanwhile. Each row is one step of
// the computer's turn and one tick of the human's clock, 200 ms each, while the local time of day goes from
// `vorher` to `nachher`. The original read the local time of day and added a day to a negative difference:
// across the autumn change of daylight-saving time (02:59:59.900 CEST, then 02:00:00.100 CET) the computer's
// clock jumped by 23 hours ("1380:00").
TEST(Zeit, UhrenMessenMonoton) {
    struct TFall {
        const char* name;
        TTageszeit vorher, nachher;  // the local time of day as the wall clock shows it
        const char* alteRechnung;    // what the original's reading of the local time made of the step
    } faelle[] = {
        {"within a second", {12, 0, 0, 0}, {12, 0, 0, 200}, "00:00"},
        {"across midnight", {23, 59, 59, 900}, {0, 0, 0, 100}, "00:00"},
        {"across the autumn change of daylight-saving time", {2, 59, 59, 900}, {2, 0, 0, 100}, "1380:00"},
        {"across the spring change of daylight-saving time", {1, 59, 59, 900}, {3, 0, 0, 100}, "60:00"},
    };
    for (const TFall& f : faelle) {
        // The original's ZeitDifferenz, which the wall clock's jump led astray.
        constexpr std::int32_t Tag = 24 * 60 * 60 * 1000;
        const std::int32_t alt = MillisekundenDesTages(f.nachher) - MillisekundenDesTages(f.vorher);
        EXPECT_EQ(ZeitText(static_cast<std::uint32_t>(alt < 0 ? alt + Tag : alt)), f.alteRechnung) << f.name;

        TSpielAufbau s;
        s.Uhr.SchrittMs = 200;
        s.Spiel.Starten(Schwarz);
        s.EinEreignis();  // the first step of the computer's turn: two readings, 200 ms apart
        EXPECT_EQ(s.Spiel.Zustand().Zeit[Weiss], 200u) << f.name;
        EXPECT_EQ(s.Anzeige.ComputerZeit, "00:00") << f.name;
        s.Spiel.UhrTakt();  // the human's clock: 200 ms after the step's last reading
        EXPECT_EQ(s.Spiel.Zustand().Zeit[Schwarz], 3u * 200u) << f.name;  // since the start, three readings ago
        EXPECT_EQ(s.Anzeige.SpielerZeit, "00:00") << f.name;
    }
}

// The game keeps every move it plays, as it reported it, with the pieces; a
// new game starts an empty list.
TEST(Spiel, ZugListeHaeltJedenGespieltenZug) {
    TSpielAufbau s;
    s.SpielAb("6/6/3k2/3W2/6/R5 w", 0);
    s.Ziehen(Zug("D3", "D4"));  // the small square takes the small circle
    s.ComputerZiehenLassen();
    const std::vector<TGespielterZug>& zuege = s.Spiel.Zustand().Zuege;
    ASSERT_EQ(zuege.size(), s.Anzeige.Zuege.size());
    ASSERT_GE(zuege.size(), 1U);
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        EXPECT_EQ(zuege[i].Zug, s.Anzeige.Zuege[i].Zug);
        EXPECT_EQ(zuege[i].Seite, i == 0 ? Weiss : Schwarz);
    }
    const TGespielterZug& erster = zuege[0];
    EXPECT_EQ(erster.Seite, Weiss);
    EXPECT_EQ(erster.Figur.Form, Quadrat);
    EXPECT_EQ(erster.Figur.Besitzer, Weiss);
    ASSERT_TRUE(erster.Geschlagen.has_value());
    EXPECT_EQ(erster.Geschlagen->Form, Kreis);
    EXPECT_EQ(erster.Geschlagen->Groesse, Klein);
    EXPECT_EQ(erster.Geschlagen->Besitzer, Schwarz);

    s.Spiel.Aufgeben();
    s.Spiel.Starten(Schwarz);
    s.ComputerZiehenLassen();
    ASSERT_EQ(s.Spiel.Zustand().Zuege.size(), 1U);
    EXPECT_EQ(s.Spiel.Zustand().Zuege[0].Seite, Weiss);
    // The computer's move, with the human on Schwarz: it shows as the computer's.
    EXPECT_EQ(s.Anzeige.ComputerZug, ZugAlsText(s.Spiel.Zustand().Zuege[0]));
    EXPECT_EQ(s.Anzeige.SpielerZug, "");
    EXPECT_FALSE(s.Spiel.Zustand().Zuege[0].Geschlagen.has_value());
}

// What a move means, decided where it is played: a capture that leaves the
// computer's base-line piece standing is shown, but neither scored nor
// counted, and loses.
TEST(Spiel, ZugfolgeJeZug) {
    struct TFall {
        const char* name;
        const char* stellung;
        std::int32_t bewertung;
        TFeldzug zug;
        TZugfolge folge;
        bool geschlagen;
        int schwarzeFiguren;
    } faelle[] = {
        {"weiter", "6/6/3k2/3W2/6/R5 w", 0, Zug("A1", "A2"), TZugfolge::Weiter, false, 1},
        {"gewonnen mit dem letzten Schlag", "6/6/3k2/3W2/6/R5 w", 0, Zug("D3", "D4"), TZugfolge::Gewonnen, true, 0},
        {"Schlag ohne Antwort auf die Grundlinie", "6/6/3k2/3W2/6/R1k3 w", 1000, Zug("D3", "D4"),
         TZugfolge::GrundlinieNichtGeklaert, false, 2},
        {"auf die Grundlinie, aber daneben", "6/6/6/6/4W1/R1k3 w", 1000, Zug("E2", "E1"), TZugfolge::GrundlinieBesetzt,
         false, 1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSpielAufbau s;
        s.SpielAb(f.stellung, f.bewertung);
        const std::int32_t vorher = s.Spiel.Zustand().Spielbewertung;
        s.Ziehen(f.zug);
        ASSERT_EQ(s.Anzeige.Zuege.size(), 1U);
        const TGespielterZug& zug = s.Anzeige.Zuege.back();
        EXPECT_EQ(zug.Folge, f.folge);
        EXPECT_EQ(zug.Geschlagen.has_value(), f.geschlagen);
        EXPECT_EQ(s.Spiel.Zustand().Figurenzahl[Schwarz], f.schwarzeFiguren);
        if (f.folge == TZugfolge::GrundlinieNichtGeklaert) {
            EXPECT_EQ(s.Spiel.Zustand().Spielbewertung, vorher);
        }
    }
}
