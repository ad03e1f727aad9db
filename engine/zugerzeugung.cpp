#include "engine/zugerzeugung.h"

#include <array>
#include <utility>

#include "core/bedrohung.h"
#include "core/strahlen.h"
#include "core/zugweisen.h"

namespace {

// The most moves one piece can have (a large circle near the centre). While
// the list has room for that many, a piece's moves go in without a check each.
constexpr int MaxFigurZuege = [] {
    int meiste = 0;
    for (int feld = 0; feld < Felderzahl; ++feld) {
        int summe = 0;
        for (TRichtung richtung : Richtungen) summe += Zugweite(TFeldNr(feld), richtung, Unbegrenzt, 0, 0);
        meiste = summe > meiste ? summe : meiste;
    }
    return meiste;
}();
static_assert(MaxFigurZuege == 19);

// Writes moves straight into the list; the caller has made sure there is room.
struct TFreieAblage {
    TFeldzug* Zuege;
    std::int32_t Anzahl;
    // Writes the move in any case and keeps it only if gilt: whether a
    // neighbour is free follows no pattern a branch predictor could learn.
    void Wenn(bool gilt, TFeldNr von, TFeldNr nach) {
        Zuege[Anzahl] = {von, nach};
        Anzahl += gilt;
    }
    // The first anzahl fields of the ray.
    void Strahl(TFeldNr von, const TStrahl& strahl, int anzahl) {
        for (int i = 0; i < anzahl; ++i) Zuege[Anzahl++] = {von, strahl.Felder[i]};
    }
};

// Near the end of the list every move checks for room, and the list counts a dropped one.
struct TGepruefteAblage {
    TZugListe& Liste;
    void Wenn(bool gilt, TFeldNr von, TFeldNr nach) {
        if (gilt && PlatzPruefen(Liste)) ZugAblegen(Liste, {von, nach});
    }
    void Strahl(TFeldNr von, const TStrahl& strahl, int anzahl) {
        for (int i = 0; i < anzahl; ++i) Wenn(true, von, strahl.Felder[i]);
    }
};

// The position as the generators see it, from the side that moves. A
// tactical move ends on an opposing piece or on a free goal-row field.
struct TSicht {
    TMaske Eigene;
    TMaske Gegner;
    TMaske Zielreihe;
    TMaske Taktisch;
};

// The moves of one piece along one ray, as far as Zugweite lets it go. The
// tactical generator lets a tactical field end the line as a capture would,
// and keeps the move to it; a piece that reaches only one field must step
// onto the goal row, not along it.
template <TRichtung Richtung, int Reichweite, bool NurTaktisch, class Ablage>
inline void StrahlZuege(TFeldNr von, const TSicht& sicht, Ablage& ablage) {
    const TStrahl& strahl = Strahlen[von][Richtung];
    if constexpr (NurTaktisch) {
        const int weite = Zugweite(von, Richtung, Reichweite, sicht.Eigene, sicht.Taktisch);
        const TFeldNr nach = strahl.Felder[weite > 0 ? weite - 1 : 0];
        bool taktisch = weite > 0 && Enthaelt(sicht.Taktisch, nach);
        if constexpr (Reichweite == 1)
            taktisch = taktisch && (Enthaelt(sicht.Gegner, nach) || !Enthaelt(sicht.Zielreihe, von));
        ablage.Wenn(taktisch, von, nach);
    } else if constexpr (Reichweite == 1) {
        ablage.Wenn(Zugweite(von, Richtung, 1, sicht.Eigene, sicht.Gegner) != 0, von, strahl.Felder[0]);
    } else {
        ablage.Strahl(von, strahl, Zugweite(von, Richtung, Reichweite, sicht.Eigene, sicht.Gegner));
    }
}

// The rays of one kind of piece, in the direction order.
template <int Art, bool NurTaktisch, class Ablage>
inline void FigurZuege(TFeldNr von, const TSicht& sicht, Ablage& ablage) {
    [&]<std::size_t... R>(std::index_sequence<R...>) {
        ((Zieht(Art, TRichtung(R))
              ? StrahlZuege<TRichtung(R), Zugweisen[Art].Reichweite, NurTaktisch>(von, sicht, ablage)
              : void()),
         ...);
    }
    (std::make_index_sequence<8>{});
}

template <bool NurTaktisch, class Ablage>
inline void FigurZuege(int art, TFeldNr von, const TSicht& sicht, Ablage& ablage) {
    [&]<int... A>(std::integer_sequence<int, A...>) {
        ((art == A ? FigurZuege<A, NurTaktisch>(von, sicht, ablage) : void()), ...);
    }
    (std::make_integer_sequence<int, 6>{});
}

// Kept out of line so that the checks do not cost the hot loop its registers.
template <bool NurTaktisch>
[[gnu::noinline, gnu::cold]] void FigurGeprueft(int art, TFeldNr von, const TSicht& sicht, TZugListe& liste) {
    TGepruefteAblage ablage{liste};
    FigurZuege<NurTaktisch>(art, von, sicht, ablage);
}

// The pieces of seite in the board scan order: the lowest field number first.
template <bool NurTaktisch>
void ZuegeErzeugen(const TMaskenstellung& maskenstellung, TSeite seite, TZugListe& liste) {
    const TMasken& masken = maskenstellung.Masken;
    const TMaske eigene = masken.Seite[seite], gegner = masken.Seite[AndereSeite(seite)];
    const TMaske zielreihe = ReihenMaske(Zielreihe(seite));
    const TSicht sicht{eigene, gegner, zielreihe, gegner | (zielreihe & ~eigene)};
    liste.Verworfen = 0;
    TFreieAblage frei{liste.Zuege.data(), 0};
    for (TMaske rest = sicht.Eigene; rest != 0;) {
        const TFeldNr von = FeldAbnehmen(rest);
        const int art = Figurenart(maskenstellung.Stellung[von]);
        if (frei.Anzahl <= MaxZuege - MaxFigurZuege) [[likely]] {
            FigurZuege<NurTaktisch>(art, von, sicht, frei);
        } else {
            liste.Anzahl = frei.Anzahl;
            FigurGeprueft<NurTaktisch>(art, von, sicht, liste);
            frei.Anzahl = liste.Anzahl;
        }
    }
    liste.Anzahl = frei.Anzahl;
}

}  // namespace

void AlleZuegeErzeugen(const TMaskenstellung& maskenstellung, TSeite seite, TZugListe& liste) {
    ZuegeErzeugen<false>(maskenstellung, seite, liste);
}

void TaktischeZuegeErzeugen(const TMaskenstellung& maskenstellung, TSeite seite, TZugListe& liste) {
    ZuegeErzeugen<true>(maskenstellung, seite, liste);
}

// The capturers, one at most on each ray, in the order of the rays seen from the target.
void GrundlinienSchlaegeErzeugen(const TMaskenstellung& maskenstellung, TSeite seite, TZugListe& liste) {
    ListeLeeren(liste);
    const TMasken& masken = maskenstellung.Masken;
    const TMaske opfer = masken.Seite[AndereSeite(seite)] & ReihenMaske(Grundlinie(seite));
    if (opfer == 0) return;
    const TFeldNr ziel = HoechstesFeld(opfer);  // the highest column
    const TMaske schlaeger = Angreifer(masken, ziel, masken.Alle()) & masken.Seite[seite];
    for (TRichtung richtung : Richtungen) {
        const int von = NaechstesBelegtes(ziel, richtung, schlaeger);
        if (von >= 0) ZugAblegen(liste, {TFeldNr(von), ziel});
    }
}
