#include "engine/suche.h"

#include "core/stellung.h"
#include "core/strahlen.h"
#include "engine/abtausch.h"
#include "engine/aufrufzaehler.h"
#include "engine/bewertung.h"
#include "engine/zugerzeugung.h"

namespace {

// The search proper. The masks of the position travel beside the position, one
// move at a time, so no level has to derive them from the board again.
std::int32_t SucheMit(const TStellung& stellung, const TFigurenmasken& masken, int von, int nach, TSeite seite,
                      unsigned vollBudget, unsigned tiefenBudget, TMeldungsZiel& meldung) {
    ++Aufrufzaehler.Suche;
    const int nachZeile = ZeileVon(nach);
    const std::int32_t wert = ZugBewerten(stellung, seite, ZeileVon(von), SpalteVon(von), nachZeile, SpalteVon(nach));
    TStellung kopie = stellung;
    ZugAusfuehren(kopie, ZugAus(ZeileVon(von), SpalteVon(von), nachZeile, SpalteVon(nach)));
    TFigurenmasken nachher = masken;
    ZugEintragen(nachher, seite, von, nach);
    const bool grundlinienzug = nachZeile == Zielreihe(seite);
    const TSeite andere = AndereSeite(seite);

    // A piece on the goal row wins unless it is taken at once, so those
    // captures are the only replies that count.
    TZugListe antworten;
    if (grundlinienzug)
        GrundlinienSchlaegeErzeugen(kopie, nachher.Belegung, andere, antworten);
    else if (vollBudget > 1)
        AlleZuegeErzeugen(kopie, nachher.Belegung, andere, antworten, meldung);
    else
        TaktischeZuegeErzeugen(kopie, nachher.Belegung, andere, antworten, meldung);
    if (vollBudget > 1) --vollBudget;

    std::int32_t beste = ListeNichtLeer(antworten) ? -9999 : 0;
    while (ListeNichtLeer(antworten)) {
        // NOLINTNEXTLINE(cppcoreguidelines-init-variables): ZugHolen writes all four.
        std::int32_t vz, vs, nz, ns;
        ZugHolen(antworten, vz, vs, nz, ns);
        // NOLINTNEXTLINE(cppcoreguidelines-init-variables): both branches below assign it.
        std::int32_t antwortwert;
        if (tiefenBudget > 1) {
            --tiefenBudget;  // not reset: each further reply is searched one level less
            antwortwert = SucheMit(kopie, nachher, FeldNummer(vz, vs), FeldNummer(nz, ns), andere, vollBudget,
                                   tiefenBudget, meldung);
        } else {
            antwortwert = AbtauschWert(kopie, nachher, FeldNummer(vz, vs), FeldNummer(nz, ns), andere);
        }
        if (antwortwert > beste) beste = antwortwert;
    }
    return wert - beste;
}

}  // namespace

std::int32_t Suche(const TStellung& stellung, int vonZeile, int vonSpalte, int nachZeile, int nachSpalte, TSeite seite,
                   unsigned vollBudget, unsigned tiefenBudget, TMeldungsZiel& meldung) {
    return SucheMit(stellung, FigurenmaskenAus(stellung), FeldNummer(vonZeile, vonSpalte),
                    FeldNummer(nachZeile, nachSpalte), seite, vollBudget, tiefenBudget, meldung);
}
