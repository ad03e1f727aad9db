// The move generators and perft against straightforward reference versions
// (the generators as they were before the ray tables and masks, and perft by
// list), on many random positions: the same moves in the same order, the same
// moves dropped by a full list, the same counts.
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

void RefAblegen(TZugListe& liste, int vonZeile, int vonSpalte, int nachZeile, int nachSpalte) {
    if (PlatzPruefen(liste)) ZugAblegen(liste, {TFeldNr(vonZeile, vonSpalte), TFeldNr(nachZeile, nachSpalte)});
}

void RefZuege(const TStellung& stellung, TSeite seite, bool nurTaktisch, TZugListe& liste) {
    ListeLeeren(liste);
    const TSeite gegner = AndereSeite(seite);
    const int ziel = Zielreihe(seite);
    for (int zeile = 1; zeile <= Brettgroesse; ++zeile)
        for (int spalte = 1; spalte <= Brettgroesse; ++spalte) {
            const TFigur figur = stellung[TFeldNr(zeile, spalte)];
            if (figur.Besitzer != seite) continue;
            for (int richtung = ErsteRichtung(figur.Form); richtung <= LetzteRichtung(figur.Form); ++richtung) {
                const TSchritt schritt = Schritte[richtung];
                int z = zeile + schritt.dZeile, s = spalte + schritt.dSpalte;
                for (; AufDemBrett(z, s); z += schritt.dZeile, s += schritt.dSpalte) {
                    const TSeite besitzer = stellung[TFeldNr(z, s)].Besitzer;
                    if (besitzer == seite) break;
                    const bool taktisch =
                        besitzer == gegner || (z == ziel && (figur.Groesse == Gross || zeile != ziel));
                    if (!nurTaktisch || taktisch) RefAblegen(liste, zeile, spalte, z, s);
                    if (besitzer == gegner || figur.Groesse == Klein || (nurTaktisch && taktisch)) break;
                }
            }
        }
}

void RefGrundlinienSchlaege(const TStellung& stellung, TSeite seite, TZugListe& liste) {
    ListeLeeren(liste);
    const int basis = Grundlinie(seite);
    int spalte = 0;
    for (int s = 1; s <= Brettgroesse; ++s)
        if (stellung[TFeldNr(basis, s)].Besitzer == AndereSeite(seite)) spalte = s;
    if (spalte == 0) return;
    for (int richtung = Nord; richtung <= Suedost; ++richtung) {
        const TSchritt schritt = Schritte[richtung];
        int z = basis + schritt.dZeile, s = spalte + schritt.dSpalte;
        for (int distanz = 1; AufDemBrett(z, s); ++distanz, z += schritt.dZeile, s += schritt.dSpalte) {
            const TFigur& feld = stellung[TFeldNr(z, s)];
            if (feld.Besitzer == Leer) continue;
            if (feld.Besitzer == seite && ZiehtEntlang(feld.Form, richtung) && (feld.Groesse == Gross || distanz == 1))
                ZugAblegen(liste, {TFeldNr(z, s), TFeldNr(basis, spalte)});
            break;
        }
    }
}

// Perft by list with the reference generator; adds up the dropped moves too.
std::uint64_t RefPerft(const TStellung& stellung, TSeite seite, int tiefe, std::uint64_t& verworfen) {
    TZugListe liste;
    RefZuege(stellung, seite, false, liste);
    verworfen += static_cast<std::uint64_t>(liste.Verworfen);
    if (tiefe == 1) return static_cast<std::uint64_t>(liste.Anzahl);
    std::uint64_t summe = 0;
    for (const TFeldzug& zug : AlsVektor(liste)) {
        TStellung kopie = stellung;
        ZugAusfuehren(kopie, zug);
        summe += RefPerft(kopie, AndereSeite(seite), tiefe - 1, verworfen);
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
    for (int i = 0; i < 77; ++i) ZugAblegen(liste, Zug("A6", "B5"));
    liste.Verworfen = 7;
    return liste;
}

// One generator call: the list and the moves it dropped.
struct TErgebnis {
    std::vector<TFeldzug> Zuege;
    std::size_t Verworfen = 0;
};

template <class Erzeugen>
TErgebnis Aufrufen(Erzeugen erzeugen) {
    TZugListe liste = Vorbelegt();
    erzeugen(liste);
    return {AlsVektor(liste), static_cast<std::size_t>(liste.Verworfen)};
}

void GleichErwarten(const TErgebnis& ist, const TErgebnis& referenz, const char* was) {
    EXPECT_EQ(ist.Zuege, referenz.Zuege) << was;
    EXPECT_EQ(ist.Verworfen, referenz.Verworfen) << was;
}

// Every generator, with masks built inside or handed in, lists exactly what
// the reference lists, in its order, and drops as many; and perft counts as
// many moves without listing them.
TEST(ZugerzeugungGegenReferenz, GleicheZuegeGleicheReihenfolgeGleicheUeberlaeufe) {
    int voll = 0, uebergelaufen = 0, amEnde = 0;
    for (const TStellung& stellung : Proben())
        for (TSeite seite : {Weiss, Schwarz}) {
            SCOPED_TRACE(StellungSchreiben(stellung, seite));
            const TMaskenstellung maskenstellung(stellung);
            for (bool nurTaktisch : {false, true}) {
                const TErgebnis referenz = Aufrufen([&](TZugListe& l) { RefZuege(stellung, seite, nurTaktisch, l); });
                const auto oeffentlich = [&](TZugListe& l) {
                    nurTaktisch ? TaktischeZuegeErzeugen(stellung, seite, l) : AlleZuegeErzeugen(stellung, seite, l);
                };
                const auto mitMasken = [&](TZugListe& l) {
                    nurTaktisch ? TaktischeZuegeErzeugen(maskenstellung, seite, l)
                                : AlleZuegeErzeugen(maskenstellung, seite, l);
                };
                GleichErwarten(Aufrufen(oeffentlich), referenz, nurTaktisch ? "tactical" : "all");
                GleichErwarten(Aufrufen(mitMasken), referenz, nurTaktisch ? "tactical, masks" : "all, masks");
                if (nurTaktisch) continue;
                // Perft's count of the last ply is the list plus what overflowed, with
                // the bits counted byte by byte and, where the CPU has it, by its instruction.
                for (bool mitBefehl : {false, BitbefehlDa()})
                    EXPECT_EQ(static_cast<std::size_t>(ZuegeZaehlen(maskenstellung.Masken, seite, mitBefehl)),
                              referenz.Zuege.size() + referenz.Verworfen)
                        << (mitBefehl ? "by instruction" : "byte by byte");
                voll += referenz.Zuege.size() == MaxZuege;
                uebergelaufen += referenz.Verworfen > 0;
                // In the last 24 places a piece's moves may no longer go in without a check each.
                amEnde += referenz.Zuege.size() >= MaxZuege - 24 && referenz.Zuege.size() < MaxZuege;
            }
            const TErgebnis referenz = Aufrufen([&](TZugListe& l) { RefGrundlinienSchlaege(stellung, seite, l); });
            GleichErwarten(Aufrufen([&](TZugListe& l) { GrundlinienSchlaegeErzeugen(stellung, seite, l); }), referenz,
                           "base line");
            GleichErwarten(Aufrufen([&](TZugListe& l) { GrundlinienSchlaegeErzeugen(maskenstellung, seite, l); }),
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
        const std::vector<TFeldzug> alle = ReferenzZuege(stellung, Weiss);
        ASSERT_EQ(alle.size(), fall.Alle);
        const std::vector<TFeldzug> gehalten(alle.begin(), alle.begin() + MaxZuege);
        const std::size_t verworfen = fall.Alle - MaxZuege;
        TZugListe liste = Vorbelegt();
        AlleZuegeErzeugen(stellung, Weiss, liste);
        EXPECT_EQ(AlsVektor(liste), gehalten);
        EXPECT_EQ(static_cast<std::size_t>(liste.Verworfen), verworfen);
        std::uint64_t perftVerworfen = 0;
        EXPECT_EQ(Perft(stellung, Weiss, 1, perftVerworfen), std::uint64_t{MaxZuege});
        EXPECT_EQ(perftVerworfen, verworfen);
    }
}

// Perft counts its last ply without a list and keeps masks from ply to ply;
// the counts and the dropped moves are those of perft by list. Deeper
// trees on some positions, where the masks pass through several moves (a
// capture at the first ply is read again only at the fourth).
TEST(ZugerzeugungGegenReferenz, PerftZaehltWiePerftMitListe) {
    int uebergelaufen = 0;
    const std::vector<TStellung>& stellungen = Proben();
    for (std::size_t i = 0; i < stellungen.size(); ++i)
        for (TSeite seite : {Weiss, Schwarz})
            for (int tiefe = 1; tiefe <= (i % 25 == 0 && i < 500 ? 4 : i % 10 == 0 ? 3 : 2); ++tiefe) {
                SCOPED_TRACE(StellungSchreiben(stellungen[i], seite) + ", depth " + std::to_string(tiefe));
                std::uint64_t referenz = 0, ist = 0;
                ASSERT_EQ(Perft(stellungen[i], seite, tiefe, ist), RefPerft(stellungen[i], seite, tiefe, referenz));
                ASSERT_EQ(ist, referenz);
                uebergelaufen += referenz != 0;
            }
    EXPECT_GT(uebergelaufen, 50);
}

}  // namespace
