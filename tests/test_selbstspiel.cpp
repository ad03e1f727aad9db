// Whole games through the handlers: a random human against the computer at
// every level, checking the game's bookkeeping after every move.
#include <gtest/gtest.h>

#include <random>

#include "core/stellung.h"
#include "core/zugpruefung.h"
#include "engine/bewertung.h"
#include "engine/zugerzeugung.h"
#include "spiel_attrappe.h"
#include "spielverfolgung.h"

namespace {

struct TErgebnis {
    int Spiele = 0;
    int Zuege = 0;
};

// Plays one game; returns the number of computer moves.
int SpielSpielen(TSpielAufbau& s, std::mt19937& zufall, bool spielerWeiss, int maxZuege) {
    const TSpielzustand& z = s.Spiel.Zustand();
    std::int32_t summe = 0;  // the running score, recomputed from the moves
    int computerzuege = 0;

    auto computerZieht = [&] {
        // Step up to the chosen move, then check it before it is played.
        while (s.EinEreignis() && s.LetzterSchritt != TComputerSchritt::ZugGewaehlt) {
        }
        if (!z.SpielLaeuft) return;
        ASSERT_EQ(s.LetzterSchritt, TComputerSchritt::ZugGewaehlt);
        const TFeldzug gewaehlt = s.Spiel.Zugwahl().GewaehlterZug();
        ASSERT_EQ(FigurPruefen(z.Stellung, gewaehlt.Von, z.AmZug), TRegelbruch::Keiner);
        ASSERT_EQ(ZugPruefen(z.Stellung, gewaehlt, z.AmZug), TRegelbruch::Keiner)
            << StellungSchreiben(z.Stellung, z.AmZug) << " " << ZugText(gewaehlt, false, false);
        summe += ZugBewerten(z.Stellung, z.AmZug, gewaehlt);
        ASSERT_TRUE(s.EinEreignis());
        ASSERT_EQ(s.LetzterSchritt, TComputerSchritt::ZugGespielt);
        ASSERT_FALSE(s.EinEreignis());
        ++computerzuege;
    };

    if (spielerWeiss) {
        s.Spiel.Starten(Weiss);
    } else {
        s.Spiel.Starten(Schwarz);
        computerZieht();
    }
    for (int zug = 0; zug < maxZuege && z.SpielLaeuft; ++zug) {
        EXPECT_TRUE(z.SpielerAmZug());
        EXPECT_EQ(s.Anzeige.Zugrecht, TZugrecht::Mensch);
        TZugListe liste;
        AlleZuegeErzeugen(z.Stellung, z.AmZug, liste);
        if (!ListeNichtLeer(liste)) break;
        const TFeldzug w = liste.Zuege[std::uniform_int_distribution<int>(0, liste.Anzahl - 1)(zufall)];
        const bool verlorenOhneWertung =
            z.Spielbewertung > Grundlinienschwelle && w.Nach.Zeile() != Grundlinie(z.Spielerseite);
        const std::int32_t d = ZugBewerten(z.Stellung, z.AmZug, w);
        const TFigurenzahl vorher = z.Figurenzahl;
        s.Ziehen(w);
        EXPECT_EQ(z.Zugzahl(z.Spielerseite), zug + 1);
        if (!verlorenOhneWertung) summe -= d;
        EXPECT_EQ(z.Spielbewertung, summe);
        // The move that loses for leaving the base-line piece alone is shown
        // but neither scored nor counted.
        EXPECT_EQ(z.Figurenzahl, verlorenOhneWertung ? vorher : Gezaehlt(z.Stellung));
        if (!z.SpielLaeuft) break;
        computerZieht();
        EXPECT_EQ(z.Spielbewertung, summe);
        EXPECT_EQ(z.Figurenzahl, Gezaehlt(z.Stellung));
        EXPECT_EQ(s.Anzeige.Bewertung.value(), std::to_string(summe));
    }
    if (z.SpielLaeuft) {
        s.Spiel.Aufgeben();
    } else {
        // A game that ended says why, and the window is idle again.
        EXPECT_TRUE(std::holds_alternative<TSpielende>(s.Anzeige.Meldung()));
        EXPECT_TRUE(s.Anzeige.Aktionen.Starten);
        EXPECT_FALSE(s.Anzeige.Aktionen.Aufgeben);
    }
    return computerzuege;
}

}  // namespace

TEST(Selbstspiel, ZufallsspielerGegenJedeStufe) {
    struct TFall {
        const char* name;
        TStufe stufe;
        int spiele;
        int maxZuege;
    } faelle[] = {
        {"Anfänger", TStufe::Anfaenger, 40, 60},
        {"Fortgeschrittener", TStufe::Fortgeschrittener, 12, 60},
        {"Profi", TStufe::Profi, 2, 25},
    };
    std::mt19937 zufall(2026);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TSpielAufbau s;
        s.Spiel.StufeWaehlen(f.stufe);
        int computerzuege = 0;
        for (int spiel = 0; spiel < f.spiele && !HasFatalFailure(); ++spiel)
            computerzuege += SpielSpielen(s, zufall, spiel % 2 == 0, f.maxZuege);
        EXPECT_GT(computerzuege, f.spiele);
    }
}
