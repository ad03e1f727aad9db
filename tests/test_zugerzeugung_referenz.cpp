// The move generators and perft against straightforward reference versions
// (the generators as they were before the ray tables and masks, and perft by
// list), on many random positions: the same moves in the same order, the same
// overflow messages, the same counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/maskenstellung.h"
#include "engine/perft.h"
#include "engine/zugerzeugung.h"
#include "tests/testhilfen.h"

namespace {

// ---- The reference: one field at a time along each ray, a room check per move.

// The directions by shape as the reference knows them, apart from the engine's
// table: circles all eight, squares the straight four, triangles the diagonal four.
int ErsteRichtung(TFigurenform form) { return form == Dreieck ? Nordwest : Nord; }
int LetzteRichtung(TFigurenform form) { return form == Quadrat ? Ost : Suedost; }
bool ZiehtEntlang(TFigurenform form, int richtung) {
    return richtung >= ErsteRichtung(form) && richtung <= LetzteRichtung(form);
}

void RefAblegen(TZugListe& liste, int vonZeile, int vonSpalte, int nachZeile, int nachSpalte, TMeldungsZiel& meldung) {
    if (PlatzPruefen(liste, meldung)) ZugAblegen(liste, AlsFeldzug(Zug(vonZeile, vonSpalte, nachZeile, nachSpalte)));
}

void RefZuege(const TStellung& stellung, TSeite seite, bool nurTaktisch, TZugListe& liste, TMeldungsZiel& meldung) {
    liste.Anzahl = 0;
    const TSeite gegner = AndereSeite(seite);
    const int ziel = Zielreihe(seite);
    for (int zeile = 1; zeile <= Brettgroesse; ++zeile)
        for (int spalte = 1; spalte <= Brettgroesse; ++spalte) {
            const TFigur figur = stellung(zeile, spalte);
            if (figur.Besitzer != seite) continue;
            for (int richtung = ErsteRichtung(figur.Form); richtung <= LetzteRichtung(figur.Form); ++richtung) {
                const TSchritt schritt = Schritte[richtung];
                int z = zeile + schritt.dZeile, s = spalte + schritt.dSpalte;
                for (; AufDemBrett(z, s); z += schritt.dZeile, s += schritt.dSpalte) {
                    const TSeite besitzer = stellung(z, s).Besitzer;
                    if (besitzer == seite) break;
                    const bool taktisch =
                        besitzer == gegner || (z == ziel && (figur.Groesse == Gross || zeile != ziel));
                    if (!nurTaktisch || taktisch) RefAblegen(liste, zeile, spalte, z, s, meldung);
                    if (besitzer == gegner || figur.Groesse == Klein || (nurTaktisch && taktisch)) break;
                }
            }
        }
}

void RefGrundlinienSchlaege(const TStellung& stellung, TSeite seite, TZugListe& liste) {
    liste.Anzahl = 0;
    const int basis = Grundlinie(seite);
    int spalte = 0;
    for (int s = 1; s <= Brettgroesse; ++s)
        if (stellung(basis, s).Besitzer == AndereSeite(seite)) spalte = s;
    if (spalte == 0) return;
    for (int richtung = Nord; richtung <= Suedost; ++richtung) {
        const TSchritt schritt = Schritte[richtung];
        int z = basis + schritt.dZeile, s = spalte + schritt.dSpalte;
        for (int distanz = 1; AufDemBrett(z, s); ++distanz, z += schritt.dZeile, s += schritt.dSpalte) {
            const TFigur& feld = stellung(z, s);
            if (feld.Besitzer == Leer) continue;
            if (feld.Besitzer == seite && ZiehtEntlang(feld.Form, richtung) && (feld.Groesse == Gross || distanz == 1))
                ZugAblegen(liste, AlsFeldzug(Zug(z, s, basis, spalte)));
            break;
        }
    }
}

// Perft by list with the reference generator; counts the overflow messages too.
std::uint64_t RefPerft(const TStellung& stellung, TSeite seite, int tiefe, TMeldungsZiel& meldung) {
    TZugListe liste;
    RefZuege(stellung, seite, false, liste, meldung);
    if (tiefe == 1) return static_cast<std::uint64_t>(liste.Anzahl);
    std::uint64_t summe = 0;
    for (const TZug& zug : AlsVektor(liste)) {
        TStellung kopie = stellung;
        ZugAusfuehren(kopie, zug);
        summe += RefPerft(kopie, AndereSeite(seite), tiefe - 1, meldung);
    }
    return summe;
}

// ---- The sample: 500 random positions, then 500 crowded ones that reach
// the end of the list.

const std::vector<TStellung>& Proben() {
    static const std::vector<TStellung> stellungen = Stichprobe(20240611, 500, 500);
    return stellungen;
}

// A list that already holds something, to show that a generator empties it first.
TZugListe Vorbelegt() {
    TZugListe liste;
    liste.Anzahl = 0;
    for (int i = 0; i < 77; ++i) ZugAblegen(liste, AlsFeldzug(Zug(1, 1, 2, 2)));
    return liste;
}

// One generator call: the list and every message it wrote.
struct TErgebnis {
    std::vector<TZug> Zuege;
    std::size_t Meldungen = 0;
};

template <class Erzeugen>
TErgebnis Aufrufen(Erzeugen erzeugen) {
    TZugListe liste = Vorbelegt();
    TMeldungsProtokoll protokoll;
    erzeugen(liste, protokoll);
    for (const std::string& m : protokoll.Meldungen) EXPECT_EQ(m, UeberlaufMeldung);
    return {AlsVektor(liste), protokoll.Meldungen.size()};
}

void GleichErwarten(const TErgebnis& ist, const TErgebnis& referenz, const char* was) {
    EXPECT_EQ(ist.Zuege, referenz.Zuege) << was;
    EXPECT_EQ(ist.Meldungen, referenz.Meldungen) << was;
}

// Every generator, with masks built inside or handed in, lists exactly what
// the reference lists, in its order, and reports the overflow as often; and
// perft counts as many moves without listing them.
TEST(ZugerzeugungGegenReferenz, GleicheZuegeGleicheReihenfolgeGleicheMeldungen) {
    int voll = 0, uebergelaufen = 0, amEnde = 0;
    for (const TStellung& stellung : Proben())
        for (TSeite seite : {Weiss, Schwarz}) {
            SCOPED_TRACE(StellungSchreiben(stellung, seite));
            const TMaskenstellung lage(stellung);
            for (bool nurTaktisch : {false, true}) {
                const TErgebnis referenz =
                    Aufrufen([&](TZugListe& l, TMeldungsZiel& m) { RefZuege(stellung, seite, nurTaktisch, l, m); });
                const auto oeffentlich = [&](TZugListe& l, TMeldungsZiel& m) {
                    nurTaktisch ? TaktischeZuegeErzeugen(stellung, seite, l, m)
                                : AlleZuegeErzeugen(stellung, seite, l, m);
                };
                const auto mitMasken = [&](TZugListe& l, TMeldungsZiel& m) {
                    nurTaktisch ? TaktischeZuegeErzeugen(lage, seite, l, m) : AlleZuegeErzeugen(lage, seite, l, m);
                };
                GleichErwarten(Aufrufen(oeffentlich), referenz, nurTaktisch ? "tactical" : "all");
                GleichErwarten(Aufrufen(mitMasken), referenz, nurTaktisch ? "tactical, masks" : "all, masks");
                if (nurTaktisch) continue;
                // Perft's count of the last ply is the list plus what overflowed, with
                // the bits counted byte by byte and, where the CPU has it, by its instruction.
                for (bool mitBefehl : {false, BitbefehlDa()})
                    EXPECT_EQ(static_cast<std::size_t>(ZuegeZaehlen(lage.Masken, seite, mitBefehl)),
                              referenz.Zuege.size() + referenz.Meldungen)
                        << (mitBefehl ? "by instruction" : "byte by byte");
                voll += referenz.Zuege.size() == MaxZuege;
                uebergelaufen += referenz.Meldungen > 0;
                // In the last 24 places a piece's moves may no longer go in without a check each.
                amEnde += referenz.Zuege.size() >= MaxZuege - 24 && referenz.Zuege.size() < MaxZuege;
            }
            const TErgebnis referenz =
                Aufrufen([&](TZugListe& l, TMeldungsZiel&) { RefGrundlinienSchlaege(stellung, seite, l); });
            GleichErwarten(
                Aufrufen([&](TZugListe& l, TMeldungsZiel&) { GrundlinienSchlaegeErzeugen(stellung, seite, l); }),
                referenz, "base line");
            GleichErwarten(Aufrufen([&](TZugListe& l, TMeldungsZiel&) { GrundlinienSchlaegeErzeugen(lage, seite, l); }),
                           referenz, "base line, masks");
        }
    // The sample must reach the end of the list: full lists, overflows, and
    // lists that end in its last places.
    EXPECT_GT(voll, 20);
    EXPECT_GT(uebergelaufen, 10);
    EXPECT_GT(amEnde, 20);
}

// Hand-made ends of the list: the last piece starts at 86 moves, where its
// moves no longer fit without a check each, and has 14 or 15 of them.
TEST(ZugerzeugungGegenReferenz, DieLetzteFigurAmEndeDerListe) {
    struct TFall {
        const char* Name;
        const char* Stellung;
        std::size_t Alle;  // moves under the rules
    };
    const TFall faelle[] = {
        {"the list fills up exactly", "RQWQ1Q/1Q3Q/2Q3/Q4Q/1QK2b/1q2Q1 w", 100},
        {"one move of the last piece is dropped", "RQWQ1Q/1Q3Q/2Q3/Q4Q/1QK2b/4Q1 w", 101},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const TStellung stellung = Lesen(fall.Stellung);
        const std::vector<TZug> alle = ReferenzZuege(stellung, Weiss);
        ASSERT_EQ(alle.size(), fall.Alle);
        const std::vector<TZug> gehalten(alle.begin(), alle.begin() + MaxZuege);
        const std::vector<std::string> meldungen(fall.Alle - MaxZuege, UeberlaufMeldung);
        TZugListe liste = Vorbelegt();
        TMeldungsProtokoll protokoll;
        AlleZuegeErzeugen(stellung, Weiss, liste, protokoll);
        EXPECT_EQ(AlsVektor(liste), gehalten);
        EXPECT_EQ(protokoll.Meldungen, meldungen);
        TMeldungsProtokoll perft;
        EXPECT_EQ(Perft(stellung, Weiss, 1, perft), std::uint64_t{MaxZuege});
        EXPECT_EQ(perft.Meldungen, meldungen);
    }
}

// Perft counts its last ply without a list and keeps masks from ply to ply;
// the counts and the overflow messages are those of perft by list. Deeper
// trees on some positions, where the masks pass through several moves (a
// capture at the first ply is read again only at the fourth).
TEST(ZugerzeugungGegenReferenz, PerftZaehltWiePerftMitListe) {
    int uebergelaufen = 0;
    const std::vector<TStellung>& stellungen = Proben();
    for (std::size_t i = 0; i < stellungen.size(); ++i)
        for (TSeite seite : {Weiss, Schwarz})
            for (int tiefe = 1; tiefe <= (i % 25 == 0 && i < 500 ? 4 : i % 10 == 0 ? 3 : 2); ++tiefe) {
                SCOPED_TRACE(StellungSchreiben(stellungen[i], seite) + ", depth " + std::to_string(tiefe));
                TMeldungsProtokoll referenz, ist;
                ASSERT_EQ(Perft(stellungen[i], seite, tiefe, ist), RefPerft(stellungen[i], seite, tiefe, referenz));
                ASSERT_EQ(ist.Meldungen, referenz.Meldungen);
                uebergelaufen += !referenz.Meldungen.empty();
            }
    EXPECT_GT(uebergelaufen, 50);
}

}  // namespace
