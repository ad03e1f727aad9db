#include "engine/perft.h"

#include <array>
#include <bit>
#include <utility>

#include "core/stellung.h"
#include "core/strahlen.h"
#include "engine/zugerzeugung.h"

namespace {

// Which pieces of a side move along which lines: large ones slide, small ones
// step, each either along rows and columns or along diagonals.
enum TZugart : int { GrossGerade = 0, GrossSchraeg = 1, KleinGerade = 2, KleinSchraeg = 3 };

// A mask of the board (lane 0) together with the same mask on the board turned
// by half a turn (lane 1, field 35 - f). A step toward lower field numbers on
// the board is a step toward higher ones on the turned board, with the same
// landing fields, so one shift moves both lanes in opposite directions: four
// shifts cover the eight directions.
using TMaskenpaar = TMaske __attribute__((vector_size(16)));

constexpr int Gedreht(int feld) { return Brettgroesse * Brettgroesse - 1 - feld; }

constexpr TMaske GedrehteMaske(TMaske maske) {
    TMaske gedreht = 0;
    for (int feld = 0; feld < Brettgroesse * Brettgroesse; ++feld)
        if ((maske >> feld & 1) != 0) gedreht |= FeldBit(Gedreht(feld));
    return gedreht;
}
// Directions 2, 4, 7, 8 turned by half a turn are 1, 3, 6, 5: the same landing fields serve both lanes.
static_assert(GedrehteMaske(Landefelder[1]) == Landefelder[2] && GedrehteMaske(Landefelder[3]) == Landefelder[4] &&
              GedrehteMaske(Landefelder[6]) == Landefelder[7] && GedrehteMaske(Landefelder[5]) == Landefelder[8]);

inline constexpr auto PaarBits = [] {
    std::array<std::array<TMaske, 2>, Brettgroesse * Brettgroesse> tabelle{};
    for (int feld = 0; feld < Brettgroesse * Brettgroesse; ++feld)
        tabelle[feld] = {FeldBit(feld), FeldBit(Gedreht(feld))};
    return tabelle;
}();
inline TMaskenpaar PaarBit(int feld) { return TMaskenpaar{PaarBits[feld][0], PaarBits[feld][1]}; }

// What the tree keeps from level to level: the occupancy for the list
// generator, and for counting the last ply the same as mask pairs and the
// pieces by kind of move.
struct TPerftMasken {
    TBelegung Belegung;
    std::array<TMaskenpaar, 2> Seite{};                 // [seite]
    std::array<std::array<TMaskenpaar, 4>, 2> Arten{};  // [seite][TZugart]
};

// The kinds of move of a piece as bits 1 << TZugart.
constexpr unsigned ZugartenVon(TFeld figur) {
    const unsigned gerade = figur.Form == Dreieck ? 0 : 1, schraeg = figur.Form == Quadrat ? 0 : 1;
    return figur.Groesse == Gross ? gerade << GrossGerade | schraeg << GrossSchraeg
                                  : gerade << KleinGerade | schraeg << KleinSchraeg;
}

TPerftMasken MaskenAus(const TStellung& stellung) {
    TPerftMasken masken;
    masken.Belegung = BelegungAus(stellung);
    for (TSeite seite : {Weiss, Schwarz})
        for (TMaske rest = masken.Belegung.Seite[seite]; rest != 0; rest &= rest - 1) {
            const int feld = std::countr_zero(rest);
            masken.Seite[seite] |= PaarBit(feld);
            const unsigned arten = ZugartenVon(stellung.Felder[feld / Brettgroesse][feld % Brettgroesse]);
            for (int art = 0; art < 4; ++art)
                if ((arten >> art & 1) != 0) masken.Arten[seite][art] |= PaarBit(feld);
        }
    return masken;
}

// Keeps the masks in step with ZugAusfuehren for a move of figur, a piece of seite.
void Eintragen(TPerftMasken& masken, TSeite seite, TFeld figur, int vonFeld, int nachFeld) {
    const TSeite gegner = AndereSeite(seite);
    ZugEintragen(masken.Belegung, seite, vonFeld, nachFeld);
    const TMaskenpaar nach = PaarBit(nachFeld), weg = PaarBit(vonFeld) | nach;
    masken.Seite[seite] ^= weg;
    masken.Seite[gegner] &= ~nach;
    const unsigned arten = ZugartenVon(figur);
    for (int art = 0; art < 4; ++art) {
        if ((arten >> art & 1) != 0) masken.Arten[seite][art] ^= weg;
        masken.Arten[gegner][art] &= ~nach;
    }
}

// All fields from which the pieces in gleiter, sliding Versatz fields a step
// over empty fields, can still go on: the pieces' own fields and the empty
// ones they cross. Three doubling steps cover the five fields of the longest ray.
template <int Versatz>
TMaskenpaar Gleiten(TMaskenpaar gleiter, TMaskenpaar frei) {
    gleiter |= frei & (gleiter << Versatz);
    frei &= frei << Versatz;
    gleiter |= frei & (gleiter << 2 * Versatz);
    frei &= frei << 2 * Versatz;
    return gleiter | (frei & (gleiter << 4 * Versatz));
}

// The number of set bits of every byte, in that byte: summed over the eight
// directions a byte stays below 256, so one count at the end does for all.
template <class T>
constexpr T BitsJeByte(T x) {
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    return (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
}

constexpr int ByteSumme(TMaske bytes) {
    const TMaske paare = (bytes & 0x00ff00ff00ff00ffu) + ((bytes >> 8) & 0x00ff00ff00ff00ffu);
    return static_cast<int>((paare * 0x0001000100010001u) >> 48);
}

// The fields the pieces of seite reach in richtung (toward higher field
// numbers) on the board and in the opposite direction on the turned board.
template <int Richtung>
TMaskenpaar Ziele(const std::array<TMaskenpaar, 4>& arten, TMaskenpaar leer) {
    static_assert(Versatz(Richtung) > 0);
    constexpr TMaske landefelder = Landefelder[Richtung];
    constexpr bool gerade = Richtung <= 4;
    const TMaskenpaar gleiter =
        Gleiten<Versatz(Richtung)>(arten[gerade ? GrossGerade : GrossSchraeg], leer & landefelder);
    return ((gleiter | arten[gerade ? KleinGerade : KleinSchraeg]) << Versatz(Richtung)) & landefelder;
}

// The moves of a side without listing them, from its pieces by kind of move,
// its own fields and all occupied ones. In one direction no two pieces of a
// side reach the same field: a piece further along the line blocks the one
// behind it. So the fields reached per direction, counted, are the moves.
int ZuegeZaehlen(const std::array<TMaskenpaar, 4>& arten, TMaskenpaar eigene, TMaskenpaar belegt) {
    const TMaskenpaar leer = ~belegt;
    const TMaskenpaar bytes = BitsJeByte(Ziele<2>(arten, leer) & ~eigene) +
                              BitsJeByte(Ziele<4>(arten, leer) & ~eigene) +
                              BitsJeByte(Ziele<7>(arten, leer) & ~eigene) + BitsJeByte(Ziele<8>(arten, leer) & ~eigene);
    return ByteSumme(bytes[0] + bytes[1]);
}

[[gnu::noinline, gnu::cold]] std::uint64_t Ueberlauf(int anzahl, TMeldungsZiel& meldung) {
    for (int verworfen = MaxZuege; verworfen < anzahl; ++verworfen) meldung.MeldungSetzen(UeberlaufMeldung);
    return MaxZuege;
}

// A count of the last ply as the list would hold it: at most 100, and the
// overflow reported once for each move the list would drop.
inline std::uint64_t WieDieListe(int anzahl, TMeldungsZiel& meldung) {
    if (anzahl <= MaxZuege) [[likely]]
        return static_cast<std::uint64_t>(anzahl);
    return Ueberlauf(anzahl, meldung);
}

// The last two plies: after each listed move of seite only what the count of
// the answers reads is brought up to date, and the position is not touched.
std::uint64_t LetzteZweiZuege(const TPerftMasken& masken, TSeite seite, const TZugListe& liste,
                              TMeldungsZiel& meldung) {
    const TSeite andere = AndereSeite(seite);
    std::uint64_t summe = 0;
    for (int i = 0; i < liste.Anzahl; ++i) {
        const TListenZug& zug = liste.Zuege[i];
        const TMaskenpaar nach = PaarBit(FeldNummer(zug.NachZeile, zug.NachSpalte));
        const TMaskenpaar ziehende = masken.Seite[seite] ^ (PaarBit(FeldNummer(zug.VonZeile, zug.VonSpalte)) | nach);
        const TMaskenpaar antwortende = masken.Seite[andere] & ~nach;
        std::array<TMaskenpaar, 4> arten = masken.Arten[andere];
        for (TMaskenpaar& art : arten) art &= ~nach;
        summe += WieDieListe(ZuegeZaehlen(arten, antwortende, ziehende | antwortende), meldung);
    }
    return summe;
}

// tiefe is at least 2.
std::uint64_t Teilbaum(const TStellung& stellung, const TPerftMasken& masken, TSeite seite, int tiefe,
                       TMeldungsZiel& meldung) {
    TZugListe liste;
    AlleZuegeErzeugen(stellung, masken.Belegung, seite, liste, meldung);
    if (tiefe == 2) return LetzteZweiZuege(masken, seite, liste, meldung);
    std::uint64_t summe = 0;
    for (int i = 0; i < liste.Anzahl; ++i) {
        const TZug zug = AlsZug(liste.Zuege[i]);
        TPerftMasken danach = masken;
        Eintragen(danach, seite, stellung(zug.VonZeile, zug.VonSpalte), FeldNummer(zug.VonZeile, zug.VonSpalte),
                  FeldNummer(zug.NachZeile, zug.NachSpalte));
        TStellung kopie = stellung;
        ZugAusfuehren(kopie, zug);
        summe += Teilbaum(kopie, danach, AndereSeite(seite), tiefe - 1, meldung);
    }
    return summe;
}

}  // namespace

std::uint64_t Perft(const TStellung& stellung, TSeite seite, int tiefe, TMeldungsZiel& meldung) {
    const TPerftMasken masken = MaskenAus(stellung);
    if (tiefe <= 1) {
        const TMaskenpaar belegt = masken.Seite[Weiss] | masken.Seite[Schwarz];
        return WieDieListe(ZuegeZaehlen(masken.Arten[seite], masken.Seite[seite], belegt), meldung);
    }
    return Teilbaum(stellung, masken, seite, tiefe, meldung);
}
