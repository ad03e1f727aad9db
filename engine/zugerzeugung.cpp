#include "engine/zugerzeugung.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "core/stellung.h"

namespace {

// Row and column of every field, as the list stores them.
struct TKoordinaten {
    std::int32_t Zeile;
    std::int32_t Spalte;
};
inline constexpr auto Koordinaten = [] {
    std::array<TKoordinaten, Brettgroesse * Brettgroesse> tabelle{};
    for (int feld = 0; feld < Brettgroesse * Brettgroesse; ++feld) tabelle[feld] = {ZeileVon(feld), SpalteVon(feld)};
    return tabelle;
}();

// The most moves one piece can have (a large circle near the centre). While
// the list has room for that many, a piece's moves go in without a check each.
constexpr int MaxFigurZuege = [] {
    int meiste = 0;
    for (int feld = 0; feld < Brettgroesse * Brettgroesse; ++feld) {
        int summe = 0;
        for (int richtung = 1; richtung <= 8; ++richtung) summe += Strahlen[feld][richtung].Laenge;
        meiste = summe > meiste ? summe : meiste;
    }
    return meiste;
}();
static_assert(MaxFigurZuege == 19);

// Abstand[von][nach]: the steps from one field to another on its line.
inline constexpr auto Abstand = [] {
    std::array<std::array<std::uint8_t, Brettgroesse * Brettgroesse>, Brettgroesse * Brettgroesse> tabelle{};
    for (int von = 0; von < Brettgroesse * Brettgroesse; ++von)
        for (int nach = 0; nach < Brettgroesse * Brettgroesse; ++nach) {
            const int dz = ZeileVon(nach) - ZeileVon(von), ds = SpalteVon(nach) - SpalteVon(von);
            const int az = dz < 0 ? -dz : dz, as = ds < 0 ? -ds : ds;
            tabelle[von][nach] = static_cast<std::uint8_t>(az > as ? az : as);
        }
    return tabelle;
}();

// Writes moves straight into the list; the caller has made sure there is room.
struct TFreieAblage {
    TListenZug* Zuege;
    std::int32_t Anzahl;
    // Writes the move in any case and keeps it only if gilt: whether a
    // neighbour is free follows no pattern a branch predictor could learn.
    void Wenn(bool gilt, TKoordinaten von, int nach) {
        Zuege[Anzahl] = {von.Zeile, von.Spalte, Koordinaten[nach].Zeile, Koordinaten[nach].Spalte};
        Anzahl += gilt;
    }
    // The first anzahl fields of the ray.
    void Strahl(TKoordinaten von, const TStrahl& strahl, int anzahl) {
        for (int i = 0; i < anzahl; ++i)
            Zuege[Anzahl++] = {von.Zeile, von.Spalte, Koordinaten[strahl.Felder[i]].Zeile,
                               Koordinaten[strahl.Felder[i]].Spalte};
    }
};

// Near the end of the list every move checks for room, and a dropped one reports the overflow.
struct TGepruefteAblage {
    TZugListe& Liste;
    TMeldungsZiel& Meldung;
    void Wenn(bool gilt, TKoordinaten von, int nach) {
        if (gilt && PlatzPruefen(Liste, Meldung))
            ZugAblegen(Liste, von.Zeile, von.Spalte, Koordinaten[nach].Zeile, Koordinaten[nach].Spalte);
    }
    void Strahl(TKoordinaten von, const TStrahl& strahl, int anzahl) {
        for (int i = 0; i < anzahl; ++i) Wenn(true, von, strahl.Felder[i]);
    }
};

// The position as the generators see it, from the side that moves.
struct TLage {
    TMaske Eigene;
    TMaske Gegner;
    TMaske Zielreihe;
};

// One ray of a piece. A large piece reaches every field up to the first piece,
// that one too if it is an opposing one; a small piece only the first field.
// The tactical generator keeps the first capture or goal-row field and stops there.
template <int Richtung, TFigurengroesse Groesse, bool NurTaktisch, class Ablage>
inline void StrahlZuege(int feld, TKoordinaten von, const TLage& lage, Ablage& ablage) {
    const TStrahl& strahl = Strahlen[feld][Richtung];
    if constexpr (Groesse == Klein) {
        // Off the edge the ray is empty and its first field a stale 0, which gilt leaves out.
        const int nach = strahl.Felder[0];
        const TMaske bit = FeldBit(nach);
        bool gilt = strahl.Laenge != 0 && (lage.Eigene & bit) == 0;
        // An empty goal-row field is tactical for a small piece only when it steps onto the row, not along it.
        if constexpr (NurTaktisch)
            gilt = gilt &&
                   ((lage.Gegner & bit) != 0 || ((lage.Zielreihe & bit) != 0 && (lage.Zielreihe & FeldBit(feld)) == 0));
        ablage.Wenn(gilt, von, nach);
    } else if constexpr (NurTaktisch) {
        // The nearest piece or goal-row field ends the ray; it is the move unless an own piece stands there.
        const int nach = NaechstesBelegtes(feld, Richtung, lage.Eigene | lage.Gegner | lage.Zielreihe);
        if (nach >= 0) ablage.Wenn((lage.Eigene & FeldBit(nach)) == 0, von, nach);
    } else {
        const int hindernis = NaechstesBelegtes(feld, Richtung, lage.Eigene | lage.Gegner);
        const int anzahl = hindernis < 0
                               ? strahl.Laenge
                               : Abstand[feld][hindernis] - 1 + static_cast<int>((lage.Gegner >> hindernis) & 1);
        ablage.Strahl(von, strahl, anzahl);
    }
}

// The rays of one kind of piece in the direction order 1..8.
template <TFigurenform Form, TFigurengroesse Groesse, bool NurTaktisch, class Ablage, int... Richtung>
inline void ArtZuege(int feld, const TLage& lage, Ablage& ablage, std::integer_sequence<int, Richtung...>) {
    const TKoordinaten von = Koordinaten[feld];
    ((ZiehtEntlang(Form, Richtung) ? StrahlZuege<Richtung, Groesse, NurTaktisch>(feld, von, lage, ablage) : void()),
     ...);
}

template <TFigurenform Form, TFigurengroesse Groesse, bool NurTaktisch, class Ablage>
inline void ArtZuege(int feld, const TLage& lage, Ablage& ablage) {
    ArtZuege<Form, Groesse, NurTaktisch>(feld, lage, ablage, std::integer_sequence<int, 1, 2, 3, 4, 5, 6, 7, 8>{});
}

template <bool NurTaktisch, class Ablage>
inline void FigurZuege(int feld, TFigurenform form, TFigurengroesse groesse, const TLage& lage, Ablage& ablage) {
    switch (form * 2 + groesse) {
        case Kreis * 2 + Gross: return ArtZuege<Kreis, Gross, NurTaktisch>(feld, lage, ablage);
        case Kreis * 2 + Klein: return ArtZuege<Kreis, Klein, NurTaktisch>(feld, lage, ablage);
        case Quadrat * 2 + Gross: return ArtZuege<Quadrat, Gross, NurTaktisch>(feld, lage, ablage);
        case Quadrat * 2 + Klein: return ArtZuege<Quadrat, Klein, NurTaktisch>(feld, lage, ablage);
        case Dreieck * 2 + Gross: return ArtZuege<Dreieck, Gross, NurTaktisch>(feld, lage, ablage);
        case Dreieck * 2 + Klein: return ArtZuege<Dreieck, Klein, NurTaktisch>(feld, lage, ablage);
    }
}

// Kept out of line so that the message call does not cost the hot loop its registers.
template <bool NurTaktisch>
[[gnu::noinline, gnu::cold]] void FigurGeprueft(int feld, TFigurenform form, TFigurengroesse groesse, const TLage& lage,
                                                TZugListe& liste, TMeldungsZiel& meldung) {
    TGepruefteAblage ablage{liste, meldung};
    FigurZuege<NurTaktisch>(feld, form, groesse, lage, ablage);
}

// The pieces of seite in the board scan order: the lowest field number first.
template <bool NurTaktisch>
void ZuegeErzeugen(const TStellung& stellung, const TBelegung& belegung, TSeite seite, TZugListe& liste,
                   TMeldungsZiel& meldung) {
    const TLage lage{belegung.Seite[seite], belegung.Seite[AndereSeite(seite)], ReihenMaske(Zielreihe(seite))};
    TFreieAblage frei{liste.Zuege.data(), 0};
    for (TMaske rest = lage.Eigene; rest != 0; rest &= rest - 1) {
        const int feld = std::countr_zero(rest);
        const TFeld& figur = stellung(Koordinaten[feld].Zeile, Koordinaten[feld].Spalte);
        if (frei.Anzahl <= MaxZuege - MaxFigurZuege) [[likely]] {
            FigurZuege<NurTaktisch>(feld, figur.Form, figur.Groesse, lage, frei);
        } else {
            liste.Anzahl = frei.Anzahl;
            FigurGeprueft<NurTaktisch>(feld, figur.Form, figur.Groesse, lage, liste, meldung);
            frei.Anzahl = liste.Anzahl;
        }
    }
    liste.Anzahl = frei.Anzahl;
}

// The captures of seite onto ziel, a field of its base line. Rays that would
// leave the board behind the base line have no fields, so the eight-ray scan
// walks exactly the five rays away from it. On each ray only the nearest piece,
// naechstes(richtung) or -1, can capture.
template <class Naechstes>
void SchlaegeAuf(const TStellung& stellung, int ziel, TSeite seite, TZugListe& liste, Naechstes naechstes) {
    for (int richtung = 1; richtung <= 8; ++richtung) {
        const int von = naechstes(richtung);
        if (von < 0) continue;
        const TFeld& figur = stellung(Koordinaten[von].Zeile, Koordinaten[von].Spalte);
        if (figur.Besitzer == seite && ZiehtEntlang(figur.Form, richtung) &&
            (figur.Groesse == Gross || von == Strahlen[ziel][richtung].Felder[0]))
            ZugAblegen(liste, Koordinaten[von].Zeile, Koordinaten[von].Spalte, Koordinaten[ziel].Zeile,
                       Koordinaten[ziel].Spalte);
    }
}

}  // namespace

void AlleZuegeErzeugen(const TStellung& stellung, const TBelegung& belegung, TSeite seite, TZugListe& liste,
                       TMeldungsZiel& meldung) {
    ZuegeErzeugen<false>(stellung, belegung, seite, liste, meldung);
}

void TaktischeZuegeErzeugen(const TStellung& stellung, const TBelegung& belegung, TSeite seite, TZugListe& liste,
                            TMeldungsZiel& meldung) {
    ZuegeErzeugen<true>(stellung, belegung, seite, liste, meldung);
}

void GrundlinienSchlaegeErzeugen(const TStellung& stellung, const TBelegung& belegung, TSeite seite, TZugListe& liste) {
    liste.Anzahl = 0;
    const TMaske opfer = belegung.Seite[AndereSeite(seite)] & ReihenMaske(Grundlinie(seite));
    if (opfer == 0) return;
    const int ziel = 63 - std::countl_zero(opfer);  // the highest column
    SchlaegeAuf(stellung, ziel, seite, liste,
                [&](int richtung) { return NaechstesBelegtes(ziel, richtung, belegung.Alle()); });
}

void AlleZuegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste, TMeldungsZiel& meldung) {
    AlleZuegeErzeugen(stellung, BelegungAus(stellung), seite, liste, meldung);
}

void TaktischeZuegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste, TMeldungsZiel& meldung) {
    TaktischeZuegeErzeugen(stellung, BelegungAus(stellung), seite, liste, meldung);
}

// Mostly there is no opposing piece on the base line, and otherwise the five
// rays are few fields: both cost less than building the masks.
void GrundlinienSchlaegeErzeugen(const TStellung& stellung, TSeite seite, TZugListe& liste) {
    liste.Anzahl = 0;
    const int basis = Grundlinie(seite);
    int spalte = 0;
    for (int s = 1; s <= Brettgroesse; ++s)
        if (stellung(basis, s).Besitzer == AndereSeite(seite)) spalte = s;
    if (spalte == 0) return;
    const int ziel = FeldNummer(basis, spalte);
    SchlaegeAuf(stellung, ziel, seite, liste, [&](int richtung) {
        const TStrahl& strahl = Strahlen[ziel][richtung];
        for (int i = 0; i < strahl.Laenge; ++i)
            if (stellung(Koordinaten[strahl.Felder[i]].Zeile, Koordinaten[strahl.Felder[i]].Spalte).Besitzer != Leer)
                return static_cast<int>(strahl.Felder[i]);
        return -1;
    });
}
