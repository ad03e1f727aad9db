#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/zugwahl.h"
#include "spiel_attrappe.h"
#include "tests/testhilfen.h"

namespace {

// Schwarz's small square on C6 has three moves that the search values
// alike: C6-C5 is generated first, then C6-B6 and C6-D6, and they are valued
// in the reverse order.
constexpr std::string_view DreiGleiche = "2w3/6/6/6/6/5W b";
constexpr TFeldzug C5 = Zug("C6", "C5"), B6 = Zug("C6", "B6"), D6 = Zug("C6", "D6");

struct TZugwahlAufbau {
    TZugwahlEingabe Eingabe;
    TZugwahl Zugwahl;
    TZugwahlSchritt Letzter = TZugwahlSchritt::KandidatBewertet;
    TFeldzug Gewaehlt{};

    TZugwahlAufbau(std::string_view notation, std::int32_t zugzahl, std::int32_t spielbewertung) {
        const TLeseergebnis gelesen = StellungLesen(notation);
        Eingabe = {gelesen.Wert.Stellung, gelesen.Wert.AmZug, spielbewertung, zugzahl};
        Zugwahl.StufeSetzen(TStufe::Anfaenger);
    }

    // Plays one whole turn and returns the number of steps after the listing.
    int Zug(TZufall& zufall) {
        Zugwahl.ZugBeginnen(Eingabe);
        int schritte = 0;
        do {
            Letzter = Zugwahl.Schritt(zufall);
            ++schritte;
        } while (Letzter == TZugwahlSchritt::KandidatBewertet);
        if (Letzter == TZugwahlSchritt::ZugGewaehlt) Gewaehlt = Zugwahl.GewaehlterZug();
        return schritte;
    }
};

}  // namespace

TEST(Zugwahl, GleichstandWirdNurUnterBedingungenGelost) {
    struct TFall {
        const char* name;
        std::int32_t zugzahl, spielbewertung;
        std::deque<double> zahlen;
        TFeldzug gespielt;
        int gezogen;
    } faelle[] = {
        {"langes verlorenes Spiel: der erste bleibt", 50, -30, {0.0, 0.0}, D6, 0},
        {"Zugzahl 49 loest per Zufall", 49, -30, {0.2, 0.5}, B6, 2},
        {"Bewertung -29 loest per Zufall", 50, -29, {0.5, 0.29}, C5, 2},
        {"0.3 ersetzt nicht", 0, 0, {0.3, 0.3}, D6, 2},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TZugwahlAufbau a(DreiGleiche, f.zugzahl, f.spielbewertung);
        TZufallAttrappe zufall;
        zufall.Zahlen = f.zahlen;
        EXPECT_EQ(a.Zug(zufall), 3 + 1);
        EXPECT_EQ(a.Gewaehlt, f.gespielt);
        EXPECT_EQ(zufall.Gezogen, f.gezogen);
        EXPECT_EQ(a.Letzter, TZugwahlSchritt::ZugGewaehlt);
        EXPECT_EQ(a.Zugwahl.Kandidatenliste.Anzahl, 0);
    }
}

TEST(Zugwahl, DreiGleicheWerdenMitDreiZehntelnGewaehlt) {
    // The third valued wins with 0.3, the second with 0.7 * 0.3, the first with 0.7 * 0.7.
    TSystemZufall zufall(12345);
    int c5 = 0, b6 = 0, d6 = 0;
    const int zuege = 3000;
    for (int i = 0; i < zuege; ++i) {
        TZugwahlAufbau a(DreiGleiche, 0, 0);
        a.Zug(zufall);
        c5 += a.Gewaehlt == C5;
        b6 += a.Gewaehlt == B6;
        d6 += a.Gewaehlt == D6;
    }
    EXPECT_EQ(c5 + b6 + d6, zuege);
    EXPECT_NEAR(c5 / double(zuege), 0.3, 0.03);
    EXPECT_NEAR(b6 / double(zuege), 0.21, 0.03);
    EXPECT_NEAR(d6 / double(zuege), 0.49, 0.03);
}

TEST(Zugwahl, BesserBewerteterZugGewinntImmer) {
    // The small circle can take the large circle on D5: no tie, no random number.
    TZugwahlAufbau a("6/2kQ2/6/6/6/5W b", 0, 0);
    TZufallAttrappe zufall;
    a.Zug(zufall);
    EXPECT_EQ(a.Gewaehlt, (Zug("C5", "D5")));
    EXPECT_GT(a.Zugwahl.BesteBewertung, 0);
}

// A full list is reported by the call that filled it: the candidate list by
// ZugBeginnen, a reply list deep in a search by the step that ran it.
TEST(Zugwahl, UeberlaufMeldetDerSchrittDerIhnFand) {
    struct TFall {
        const char* Name;
        const char* Stellung;
        bool BeimBeginnen;
        bool InEinemSchritt;
    } faelle[] = {
        // Twelve large circles of Weiss have 104 moves; Schwarz has no piece to answer.
        {"candidate list", "QQQQQQ/6/6/6/6/QQQQQQ w", true, false},
        // After the small circle steps to A3 the large circles have 101 moves.
        {"reply list", "QQQQQQ/6/k5/6/6/QQQQQQ b", false, true},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TZugwahlAufbau a(f.Stellung, 0, 0);
        TZufallAttrappe zufall;
        a.Zugwahl.ZugBeginnen(a.Eingabe);
        EXPECT_EQ(a.Zugwahl.Uebergelaufen(), f.BeimBeginnen);
        EXPECT_EQ(a.Zugwahl.Kandidatenliste.Verworfen, f.BeimBeginnen ? 4 : 0);
        bool inEinemSchritt = false;
        while (a.Zugwahl.Schritt(zufall) == TZugwahlSchritt::KandidatBewertet)
            inEinemSchritt |= a.Zugwahl.Uebergelaufen();
        EXPECT_FALSE(a.Zugwahl.Uebergelaufen()) << "the step that ends the turn searches nothing";
        EXPECT_EQ(inEinemSchritt, f.InEinemSchritt);
        EXPECT_EQ(a.Zugwahl.Zaehler().Verworfen > 0, f.InEinemSchritt);
        EXPECT_GT(a.Zugwahl.Zaehler().Suche, 0u);

        // The next turn starts its counts afresh.
        a.Zugwahl.ZugBeginnen({StellungLesen("6/6/6/6/6/5W w").Wert.Stellung, Weiss, 0, 0});
        EXPECT_FALSE(a.Zugwahl.Uebergelaufen());
        EXPECT_EQ(a.Zugwahl.Zaehler().Suche, 0u);
        EXPECT_EQ(a.Zugwahl.Zaehler().Verworfen, 0u);
    }
}

// In the game the same step tells the person, with one message.
TEST(Zugwahl, ImSpielMeldetDerSchrittDenUeberlauf) {
    const struct {
        const char* Name;
        const char* Stellung;
        TComputerSchritt Schritt;
    } faelle[] = {
        {"candidate list", "QQQQQQ/6/6/6/6/QQQQQQ w", TComputerSchritt::KandidatenGelistet},
        {"reply list", "QQQQQQ/6/k5/6/6/QQQQQQ b", TComputerSchritt::KandidatBewertet},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TSpielAufbau s;
        // The computer plays the side to move.
        s.SpielAb(f.Stellung, 0, StellungLesen(f.Stellung).Wert.AmZug == Schwarz);
        int gemeldet = 0;
        for (std::size_t meldungen = s.Anzeige.Meldungen.size(); s.EinEreignis();
             meldungen = s.Anzeige.Meldungen.size()) {
            if (s.LetzterSchritt == TComputerSchritt::ZugGespielt) break;  // the move's own messages follow
            const int ueberlaeufe = s.Anzeige.Ueberlaeufe;
            s.Anzeige.Ueberlaeufe = 0;
            EXPECT_EQ(s.Anzeige.Meldungen.size(), meldungen) << "a full list is reported as such, not as a message";
            if (ueberlaeufe == 0) continue;
            EXPECT_EQ(ueberlaeufe, 1);
            EXPECT_EQ(s.LetzterSchritt, f.Schritt);
            ++gemeldet;
        }
        EXPECT_GT(gemeldet, 0);
    }
}

namespace {

// Everything a turn shows its caller, step by step.
struct TZugprotokoll {
    bool UeberlaufBeimBeginnen = false;
    std::vector<std::int32_t> Werte;
    std::vector<bool> Ueberlaeufe;
    std::vector<std::uint64_t> Suchen, Abtausche;
    int Gezogen = 0;
    TZugwahlSchritt Letzter = TZugwahlSchritt::KandidatBewertet;
    TFeldzug Gewaehlt{};
    std::int32_t Bewertung = 0;

    friend bool operator==(const TZugprotokoll&, const TZugprotokoll&) = default;
};

class TZaehlZufall final : public TZufall {
public:
    explicit TZaehlZufall(std::uint32_t saat) : zufall_(saat) {}
    double Zufallszahl() override {
        ++Gezogen;
        return zufall_.Zufallszahl();
    }
    int Gezogen = 0;

private:
    TSystemZufall zufall_;
};

TZugprotokoll ZugProtokollieren(TZugwahl& zugwahl, const TZugwahlEingabe& eingabe, std::uint32_t saat) {
    TZugprotokoll p;
    TZaehlZufall zufall(saat);
    zugwahl.ZugBeginnen(eingabe);
    p.UeberlaufBeimBeginnen = zugwahl.Uebergelaufen();
    while ((p.Letzter = zugwahl.Schritt(zufall)) == TZugwahlSchritt::KandidatBewertet) {
        p.Werte.push_back(zugwahl.LetzterWert());
        p.Ueberlaeufe.push_back(zugwahl.Uebergelaufen());
        p.Suchen.push_back(zugwahl.Zaehler().Suche);
        p.Abtausche.push_back(zugwahl.Zaehler().AbtauschWert);
    }
    p.Gezogen = zufall.Gezogen;
    p.Gewaehlt = zugwahl.GewaehlterZug();
    p.Bewertung = zugwahl.BesteBewertung;
    return p;
}

}  // namespace

// Helper threads value candidates ahead of the steps; whatever their number,
// every step sees the value, counts and overflow it saw on one thread, the
// same random numbers are drawn and the same move is chosen. One helper
// serves turn after turn, also after a turn given up half-way.
TEST(Zugwahl, HelferAendernKeinErgebnis) {
    struct TFall {
        const char* Name;
        const char* Stellung;
        std::int32_t Spielbewertung, Zugzahl;
        TStufe Stufe;
    } faelle[] = {
        {"start", "rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w", 0, 0, TStufe::Profi},
        {"middle game", "r4r/bq1bqw/1wk3/W3BW/BKKQQ1/R4R w", 19, 14, TStufe::Profi},
        {"equal values drawn at random", "2w3/6/6/6/6/5W b", 0, 0, TStufe::Fortgeschrittener},
        {"long lost game keeps the first", "3r2/6/3W2/6/6/R4R b", -36, 50, TStufe::Profi},
        {"captures on the base line only", "rbq2r/wf1q1w/3k2/W4F/B1KK1B/R1QQ1b w", -1014, 7, TStufe::Profi},
        {"reply lists overflow", "QQQQQQ/6/k5/6/6/QQQQQQ b", 0, 0, TStufe::Anfaenger},
        {"no move", "6/6/6/6/6/5w w", 0, 0, TStufe::Profi},
    };
    TSuchhelfer einer(1), drei(3);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        const TLeseergebnis gelesen = StellungLesen(f.Stellung);
        ASSERT_TRUE(gelesen.Gueltig);
        const TZugwahlEingabe eingabe{gelesen.Wert.Stellung, gelesen.Wert.AmZug, f.Spielbewertung, f.Zugzahl};
        TZugwahl allein;
        allein.StufeSetzen(f.Stufe);
        const TZugprotokoll erwartet = ZugProtokollieren(allein, eingabe, 11);
        for (TSuchhelfer* helfer : {&einer, &drei}) {
            SCOPED_TRACE(helfer->Helfer());
            TZugwahl zugwahl;
            zugwahl.StufeSetzen(f.Stufe);
            zugwahl.HelferSetzen(helfer);
            // A turn given up after two steps leaves nothing behind.
            TZaehlZufall zufall(5);
            zugwahl.ZugBeginnen(eingabe);
            zugwahl.Schritt(zufall);
            zugwahl.Schritt(zufall);
            EXPECT_EQ(ZugProtokollieren(zugwahl, eingabe, 11), erwartet);
            EXPECT_EQ(ZugProtokollieren(zugwahl, eingabe, 11), erwartet);
        }
    }
}

TEST(Stufen, KennungFindetIhreStufe) {
    const struct {
        std::string_view kennung;
        const TStufenangabe* stufe;
    } faelle[] = {
        {"anfaenger", &Stufen[0]},
        {"fortgeschrittener", &Stufen[1]},
        {"profi", &Stufen[2]},
        {"Profi", nullptr},  // the caption is not a command-line name
        {"", nullptr},
        {"prof", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kennung);
        EXPECT_EQ(StufeAusKennung(f.kennung), f.stufe);
    }
}

// Helpers are made and dropped with every game: whether they are asleep,
// valuing a turn or have one given up under them, dropping them must end
// their threads. A wake-up lost on the way shows as a hang here.
TEST(Zugwahl, HelferEndenInJedemZustand) {
    const TLeseergebnis gelesen = StellungLesen("rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w");
    ASSERT_TRUE(gelesen.Gueltig);
    const TZugwahlEingabe eingabe{gelesen.Wert.Stellung, gelesen.Wert.AmZug, 0, 0};
    TZaehlZufall zufall(3);
    for (int runde = 0; runde < 1000; ++runde) {
        TSuchhelfer helfer(1 + runde % 3);
        if (runde % 3 == 0) continue;  // dropped asleep
        TZugwahl zugwahl;
        zugwahl.StufeSetzen(TStufe::Anfaenger);
        zugwahl.HelferSetzen(&helfer);
        zugwahl.ZugBeginnen(eingabe);
        // One step, then dropped with the rest of the turn still being valued.
        EXPECT_EQ(zugwahl.Schritt(zufall), TZugwahlSchritt::KandidatBewertet);
        if (runde % 3 == 2) zugwahl.ZugBeginnen(eingabe);  // given up, begun anew
    }
}
