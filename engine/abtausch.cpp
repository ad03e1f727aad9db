#include "engine/abtausch.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/bedrohung.h"
#include "core/strahlen.h"
#include "engine/bewertung.h"

namespace {

// The capturer with the highest wert(art, feld), the earlier ray first among equals.
template <class Wert>
TFeldNr Waehlen(const TStellung& stellung, TFeldNr ziel, TMaske schlaeger, Wert wert) {
    TFeldNr bester = FeldAbnehmen(schlaeger);
    if (schlaeger == 0) return bester;
    std::int32_t besterWert = wert(Figurenart(stellung[bester]), bester);
    while (schlaeger != 0) {
        const TFeldNr feld = FeldAbnehmen(schlaeger);
        const std::int32_t w = wert(Figurenart(stellung[feld]), feld);
        if (w > besterWert || (w == besterWert && Linien[ziel][feld].Richtung < Linien[ziel][bester].Richtung)) {
            besterWert = w;
            bester = feld;
        }
    }
    return bester;
}

}  // namespace

TFeldNr BilligsterSchlaeger(const TStellung& stellung, TFeldNr ziel, TMaske schlaeger) {
    return Waehlen(stellung, ziel, schlaeger, [](int art, TFeldNr) { return -Materialwerte[art]; });
}

TFeldNr BestplatzierterSchlaeger(const TStellung& stellung, TFeldNr ziel, TMaske schlaeger, TSeite seite) {
    const auto& lagewerte = Lagewerte[seite];
    return Waehlen(stellung, ziel, schlaeger,
                   [&lagewerte, ziel](int art, TFeldNr feld) { return lagewerte[art][ziel] - lagewerte[art][feld]; });
}

namespace {

// The first recapture adds to the chain the taker's change of position and
// what the piece taken loses, its material and its position. A taker off its
// goal row loses at most the gap between the best field off that row and the
// worst field, so the first recapture is worth at least this much.
constexpr std::int32_t KleinsterErsterRueckschlag = [] {
    std::int32_t material = std::numeric_limits<std::int32_t>::max(), kleinsterLagewert = material;
    std::int32_t groessterAbseitsDerZielreihe = std::numeric_limits<std::int32_t>::min();
    for (int art = 0; art < 6; ++art) {
        material = std::min(material, Materialwerte[art]);
        for (TSeite seite : {Weiss, Schwarz})
            for (int feld = 0; feld < Felderzahl; ++feld) {
                const std::int32_t wert = Lagewerte[seite][art][feld];
                kleinsterLagewert = std::min(kleinsterLagewert, wert);
                if (TFeldNr(feld).Zeile() != Zielreihe(seite))
                    groessterAbseitsDerZielreihe = std::max(groessterAbseitsDerZielreihe, wert);
            }
    }
    return kleinsterLagewert - groessterAbseitsDerZielreihe + material + kleinsterLagewert;
}();
static_assert(KleinsterErsterRueckschlag >= 0,
              "a first recapture could be worth less than nothing: the bound below would not hold");

}  // namespace

bool AbtauschHoechstensZugwert(const TMasken& masken, TSeite seite) {
    const TSeite schlagende = AndereSeite(seite);
    return (masken.Seite[schlagende] & ReihenMaske(Zielreihe(schlagende))) == 0;
}

// The recapture chain on one field, played out on masks instead of on copies
// of the position: each side in turn takes with its chosen piece until one
// has no capturer left. The values are then folded back from the last
// capture, each side taking the exchange only while it pays.
std::int32_t AbtauschWert(const TMaskenstellung& maskenstellung, TFeldzug zug, TSeite seite, std::int32_t zugwert,
                          TSuchzaehler& zaehler) {
    const TStellung& stellung = maskenstellung.Stellung;
    const TMasken& masken = maskenstellung.Masken;
    const std::array<TMaske, 2>& seiten = masken.Seite;
    TMaske belegt = masken.Alle() & ~FeldBit(zug.Von);
    // Angreifer in two halves: often no opposing piece could reach the target
    // even on an empty board, and then the rays need no look.
    const TMaske reichende = Reichende(masken, zug.Nach) & belegt;
    if ((reichende & seiten[AndereSeite(seite)]) == 0) return zugwert;
    TMaske naechste = Naechste(zug.Nach, belegt);
    TMaske schlaeger = reichende & naechste;
    if ((schlaeger & seiten[AndereSeite(seite)]) == 0) return zugwert;

    // One value per capture on the field; at most one per piece on its eight rays.
    std::array<std::int32_t, 4 * Brettgroesse> werte;
    werte[0] = zugwert;
    int aufDemZiel = Figurenart(stellung[zug.Von]);
    TSeite zuletzt = seite;
    int schritte = 1;
    for (;;) {
        const TSeite schlagende = AndereSeite(zuletzt);
        const TMaske eigene = schlaeger & seiten[schlagende];
        if (eigene == 0) break;
        // If the side that moved last could take back, the other side risks only its cheapest piece.
        const TFeldNr feld = (schlaeger & seiten[zuletzt]) != 0
                                 ? BilligsterSchlaeger(stellung, zug.Nach, eigene)
                                 : BestplatzierterSchlaeger(stellung, zug.Nach, eigene, schlagende);
        const int art = Figurenart(stellung[feld]);
        werte[schritte++] = Lagewerte[schlagende][art][zug.Nach] - Lagewerte[schlagende][art][feld] +
                            Materialwerte[aufDemZiel] + Lagewerte[zuletzt][aufDemZiel][zug.Nach];
        // The capturer was the nearest piece on its ray; only that ray has a new one.
        belegt &= ~FeldBit(feld);
        naechste = (naechste & ~FeldBit(feld)) |
                   NaechstesBit(zug.Nach, static_cast<TRichtung>(Linien[zug.Nach][feld].Richtung), belegt);
        schlaeger = reichende & naechste;
        aufDemZiel = art;
        zuletzt = schlagende;
    }
    // The caller counted the move; each recapture after it counts one more.
    zaehler.AbtauschWert += static_cast<std::uint64_t>(schritte - 1);

    std::int32_t ergebnis = werte[schritte - 1];
    for (int i = schritte - 2; i >= 0; --i) {
        ergebnis = werte[i] - ergebnis;
        if (ergebnis < 0) ergebnis = 0;
    }
    return ergebnis;
}
