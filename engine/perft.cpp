#include "engine/perft.h"

#include <array>
#include <bit>
#include <utility>

#include "core/strahlen.h"
#include "core/zugweisen.h"
#include "engine/zugerzeugung.h"

namespace {

// The last ply is counted from the masks, without a list: in each direction
// the fields that all pieces of one reach move to are found at once by
// shifting their mask a step at a time. In one direction no two pieces of a
// side reach the same field (the one further along blocks the one behind),
// so these fields, counted, are the moves. This is the table and Zugweite's
// rule in the form of masks; a test holds it to the generator.

// A step in a direction changes every field number by the same amount; the
// landing fields drop what would wrap round an edge of the board.
template <TRichtung Richtung>
constexpr TMaske Landefelder = [] {
    TMaske felder = 0;
    for (int feld = 0; feld < Felderzahl; ++feld)
        if (Strahlen[feld][Richtung].Laenge > 0) felder |= FeldBit(Strahlen[feld][Richtung].Felder[0]);
    return felder;
}();

template <TRichtung Richtung, int Schritte = 1>
constexpr TMaske Verschoben(TMaske maske) {
    constexpr int Versatz = Schritte * (::Schritte[Richtung].dZeile * Brettgroesse + ::Schritte[Richtung].dSpalte);
    return Versatz > 0 ? maske << Versatz : maske >> -Versatz;
}

// The fields the pieces of ziehende reach in up to Reichweite steps over empty
// fields, the first occupied field included. Unlimited reach fills by doubling
// steps (1, 2, 4 fields cover the five of the longest ray), a short one step by step.
template <TRichtung Richtung, int Reichweite>
[[gnu::always_inline]] inline TMaske Erreicht(TMaske ziehende, TMaske leer) {
    if constexpr (Reichweite >= Unbegrenzt) {
        TMaske frei = leer & Landefelder<Richtung>;
        ziehende |= frei & Verschoben<Richtung>(ziehende);
        frei &= Verschoben<Richtung>(frei);
        ziehende |= frei & Verschoben<Richtung, 2>(ziehende);
        frei &= Verschoben<Richtung, 2>(frei);
        ziehende |= frei & Verschoben<Richtung, 4>(ziehende);
        return Verschoben<Richtung>(ziehende) & Landefelder<Richtung>;
    } else {
        TMaske erreicht = 0;
        for (int schritt = 0; schritt < Reichweite; ++schritt) {
            ziehende = Verschoben<Richtung>(ziehende) & Landefelder<Richtung>;
            erreicht |= ziehende;
            ziehende &= leer;
        }
        return erreicht;
    }
}

// The pieces among arten (a side's pieces by kind) that move along Richtung with this reach.
template <TRichtung Richtung, int Reichweite>
[[gnu::always_inline]] inline TMaske Ziehende(const std::array<TMaske, 6>& arten) {
    TMaske ziehende = 0;
    for (int art = 0; art < 6; ++art)
        if (Zieht(art, Richtung) && Zugweisen[art].Reichweite == Reichweite) ziehende |= arten[art];
    return ziehende;
}

// The fields a side's pieces reach in one direction: one shifted mask for all
// pieces of the same reach.
template <TRichtung Richtung, int... Weite>
[[gnu::always_inline]] inline TMaske Ziele(const std::array<TMaske, 6>& arten, TMaske leer,
                                           std::integer_sequence<int, Weite...>) {
    return (Erreicht<Richtung, Weite + 1>(Ziehende<Richtung, Weite + 1>(arten), leer) | ...);
}

// With the CPU's instruction each direction is counted at once. Without
// it, each direction adds at most 8 to a byte's count, so the eight add up
// before one count.
template <bool MitBefehl, std::size_t... Richtung>
[[gnu::always_inline]] inline int ZuegeZaehlen(const std::array<TMaske, 6>& arten, TMaske eigene, TMaske belegt,
                                               std::index_sequence<Richtung...>) {
    const auto weiten = std::make_integer_sequence<int, Unbegrenzt>{};
    if constexpr (MitBefehl)
        return (std::popcount(Ziele<TRichtung(Richtung)>(arten, ~belegt, weiten) & ~eigene) + ...);
    else
        return Bytesumme((BitsJeByte(Ziele<TRichtung(Richtung)>(arten, ~belegt, weiten) & ~eigene) + ...));
}

template <bool MitBefehl>
[[gnu::always_inline]] inline int ZuegeZaehlen(const std::array<TMaske, 6>& arten, TMaske eigene, TMaske belegt) {
    return ZuegeZaehlen<MitBefehl>(arten, eigene, belegt, std::make_index_sequence<8>{});
}

// seite's pieces by kind, without those on the fields of weg.
[[gnu::always_inline]] inline std::array<TMaske, 6> ArtenVon(const TMasken& masken, TSeite seite, TMaske weg) {
    std::array<TMaske, 6> arten{};
    for (int art = 0; art < 6; ++art) arten[art] = masken.Art[art] & masken.Seite[seite] & ~weg;
    return arten;
}

[[gnu::noinline, gnu::cold]] std::uint64_t Ueberlauf(int anzahl, std::uint64_t& verworfen) {
    verworfen += static_cast<std::uint64_t>(anzahl - MaxZuege);
    return MaxZuege;
}

// A count of the last ply as the list would hold it: at most 100, and the
// moves the list would drop added to verworfen.
inline std::uint64_t WieDieListe(int anzahl, std::uint64_t& verworfen) {
    if (anzahl <= MaxZuege) [[likely]]
        return static_cast<std::uint64_t>(anzahl);
    return Ueberlauf(anzahl, verworfen);
}

// The last two plies: for each listed move of the side before, the moves of
// andere after it, counted on the masks.
template <bool MitBefehl>
[[gnu::always_inline]] inline std::uint64_t LetzteZweiEbenen(const TMasken& masken, const TZugListe& liste,
                                                             TSeite andere, std::uint64_t& verworfen) {
    std::uint64_t summe = 0;
    for (int i = 0; i < liste.Anzahl; ++i) {
        const TFeldzug zug = liste.Zuege[i];
        const TMaske nach = FeldBit(zug.Nach), belegt = (masken.Alle() & ~FeldBit(zug.Von)) | nach;
        summe += WieDieListe(
            ZuegeZaehlen<MitBefehl>(ArtenVon(masken, andere, nach), masken.Seite[andere] & ~nach, belegt), verworfen);
    }
    return summe;
}

// Most of perft's time goes into counting bits. The build may not assume
// the CPU's popcnt instruction, so only these two are compiled with it, and
// they run only where the CPU reports it (BitbefehlDa).
#if defined(__x86_64__) || defined(__i386__)
#define MORVEX_BITBEFEHL gnu::target("popcnt")
#else
#define MORVEX_BITBEFEHL
#endif

[[MORVEX_BITBEFEHL]] std::uint64_t LetzteZweiEbenenMitBefehl(const TMasken& masken, const TZugListe& liste,
                                                             TSeite andere, std::uint64_t& verworfen) {
    return LetzteZweiEbenen<true>(masken, liste, andere, verworfen);
}

[[MORVEX_BITBEFEHL]] int ZuegeZaehlenMitBefehl(const std::array<TMaske, 6>& arten, TMaske eigene, TMaske belegt) {
    return ZuegeZaehlen<true>(arten, eigene, belegt);
}

std::uint64_t LetzteZweiEbenenOhneBefehl(const TMasken& masken, const TZugListe& liste, TSeite andere,
                                         std::uint64_t& verworfen) {
    return LetzteZweiEbenen<false>(masken, liste, andere, verworfen);
}

using TLetzteZweiEbenen = std::uint64_t (*)(const TMasken&, const TZugListe&, TSeite, std::uint64_t&);

// tiefe is at least 2. Before the last ply only the masks follow each move.
std::uint64_t Teilbaum(const TMaskenstellung& maskenstellung, TSeite seite, int tiefe, TLetzteZweiEbenen letzte,
                       std::uint64_t& verworfen) {
    TZugListe liste;
    AlleZuegeErzeugen(maskenstellung, seite, liste);
    verworfen += static_cast<std::uint64_t>(liste.Verworfen);
    const TSeite andere = AndereSeite(seite);
    if (tiefe == 2) return letzte(maskenstellung.Masken, liste, andere, verworfen);
    std::uint64_t summe = 0;
    for (int i = 0; i < liste.Anzahl; ++i) {
        TMaskenstellung danach = maskenstellung;
        danach.Ziehen(liste.Zuege[i]);
        summe += Teilbaum(danach, andere, tiefe - 1, letzte, verworfen);
    }
    return summe;
}

}  // namespace

bool BitbefehlDa() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("popcnt") != 0;
#else
    return false;
#endif
}

int ZuegeZaehlen(const TMasken& masken, TSeite seite, bool mitBefehl) {
    const std::array<TMaske, 6> arten = ArtenVon(masken, seite, 0);
    return mitBefehl ? ZuegeZaehlenMitBefehl(arten, masken.Seite[seite], masken.Alle())
                     : ZuegeZaehlen<false>(arten, masken.Seite[seite], masken.Alle());
}

std::uint64_t Perft(const TStellung& stellung, TSeite seite, int tiefe, std::uint64_t& verworfen) {
    const TMaskenstellung maskenstellung(stellung);
    const bool mitBefehl = BitbefehlDa();
    if (tiefe <= 1) return WieDieListe(ZuegeZaehlen(maskenstellung.Masken, seite, mitBefehl), verworfen);
    return Teilbaum(maskenstellung, seite, tiefe, mitBefehl ? LetzteZweiEbenenMitBefehl : LetzteZweiEbenenOhneBefehl,
                    verworfen);
}
