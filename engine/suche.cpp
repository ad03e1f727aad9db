#include "engine/suche.h"

#include "core/maskenstellung.h"
#include "engine/abtausch.h"
#include "engine/aufrufzaehler.h"
#include "engine/bewertung.h"
#include "engine/zugerzeugung.h"

namespace {

// The search proper, on the position with its masks, so that no level has to
// derive them from the board again.
std::int32_t SucheMit(const TMaskenstellung& lage, TFeldzug zug, TSeite seite, unsigned vollBudget,
                      unsigned tiefenBudget, TMeldungsZiel& meldung) {
    ++Aufrufzaehler.Suche;
    const std::int32_t wert = ZugBewerten(lage.Stellung, seite, zug);
    TMaskenstellung danach = lage;
    danach.Ziehen(zug);
    const TSeite andere = AndereSeite(seite);

    // A piece on the goal row wins unless it is taken at once, so those
    // captures are the only replies that count.
    TZugListe antworten;
    if (zug.Nach.Zeile() == Zielreihe(seite))
        GrundlinienSchlaegeErzeugen(danach, andere, antworten);
    else if (vollBudget > 1)
        AlleZuegeErzeugen(danach, andere, antworten, meldung);
    else
        TaktischeZuegeErzeugen(danach, andere, antworten, meldung);
    if (vollBudget > 1) --vollBudget;

    std::int32_t beste = ListeNichtLeer(antworten) ? -9999 : 0;
    while (ListeNichtLeer(antworten)) {
        const TFeldzug antwort = ZugHolen(antworten);
        // The budget is not reset: each further reply is searched one level less.
        const std::int32_t antwortwert = tiefenBudget > 1
                                             ? SucheMit(danach, antwort, andere, vollBudget, --tiefenBudget, meldung)
                                             : AbtauschWert(danach, antwort, andere);
        if (antwortwert > beste) beste = antwortwert;
    }
    return wert - beste;
}

}  // namespace

std::int32_t Suche(const TStellung& stellung, TFeldzug zug, TSeite seite, unsigned vollBudget, unsigned tiefenBudget,
                   TMeldungsZiel& meldung) {
    return SucheMit(TMaskenstellung(stellung), zug, seite, vollBudget, tiefenBudget, meldung);
}
