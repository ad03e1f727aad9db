#include "engine/suche.h"

#include <algorithm>

#include "engine/abtausch.h"
#include "engine/bewertung.h"
#include "engine/zugerzeugung.h"

namespace {

// No caller's best yet: wert - KeineSchranke stays far above any value.
constexpr std::int32_t KeineSchranke = -1'000'000'000;

// The search proper, on the position with its masks, so that no level has to
// derive them from the board again. The caller keeps the value only if it
// lies above schranke, its best reply so far: once this move's value cannot
// end above it, the remaining exchange estimates cannot matter. Lists are
// still made and searched as before, so every overflow is counted.
std::int32_t SucheMit(const TMaskenstellung& maskenstellung, TFeldzug zug, TSeite seite, unsigned vollBudget,
                      unsigned tiefenBudget, std::int32_t schranke, TSuchzaehler& zaehler) {
    ++zaehler.Suche;
    const std::int32_t wert = ZugBewerten(maskenstellung.Stellung, seite, zug);
    TMaskenstellung danach = maskenstellung;
    danach.Ziehen(zug);
    const TSeite andere = AndereSeite(seite);

    // A piece on the goal row wins unless it is taken at once, so those
    // captures are the only replies that count.
    TZugListe antworten;
    if (zug.Nach.Zeile() == Zielreihe(seite))
        GrundlinienSchlaegeErzeugen(danach, andere, antworten);
    else if (vollBudget > 1)
        AlleZuegeErzeugen(danach, andere, antworten);
    else
        TaktischeZuegeErzeugen(danach, andere, antworten);
    if (antworten.Verworfen != 0) [[unlikely]]
        zaehler.Verworfen += static_cast<std::uint64_t>(antworten.Verworfen);
    if (vollBudget > 1) --vollBudget;

    std::int32_t beste = ListeNichtLeer(antworten) ? -9999 : 0;
    // The budget is not reset: each further reply is searched one level less,
    // until the exchange estimate alone scores the rest.
    while (ListeNichtLeer(antworten) && tiefenBudget > 1) {
        const std::int32_t antwortwert =
            SucheMit(danach, ZugHolen(antworten), andere, vollBudget, --tiefenBudget, beste, zaehler);
        if (antwortwert > beste) beste = antwortwert;
    }
    zaehler.AbtauschWert += static_cast<std::uint64_t>(antworten.Anzahl);
    // Only the best reply counts: one whose exchange cannot beat it needs no estimate.
    const bool begrenzt = AbtauschHoechstensZugwert(danach.Masken, andere);
    const std::int32_t genug = wert - schranke;
    while (ListeNichtLeer(antworten) && beste < genug) {
        const TFeldzug antwort = ZugHolen(antworten);
        const std::int32_t zugwert = ZugBewerten(danach.Stellung, andere, antwort);
        if (begrenzt && std::max(zugwert, 0) <= beste) continue;
        const std::int32_t antwortwert = AbtauschWert(danach, antwort, andere, zugwert, zaehler);
        if (antwortwert > beste) beste = antwortwert;
    }
    return wert - beste;
}

}  // namespace

std::int32_t Suche(const TMaskenstellung& maskenstellung, TFeldzug zug, TSeite seite, unsigned vollBudget,
                   unsigned tiefenBudget, TSuchzaehler& zaehler) {
    return SucheMit(maskenstellung, zug, seite, vollBudget, tiefenBudget, KeineSchranke, zaehler);
}
