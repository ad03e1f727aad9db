#include "engine/suche.h"

#include <algorithm>

#include "engine/abtausch.h"
#include "engine/bewertung.h"
#include "engine/suchmemo.h"
#include "engine/zugerzeugung.h"

namespace {

// The search proper, on the position with its masks, so that no level has to
// derive them from the board again.
std::int32_t SucheMit(const TMaskenstellung& maskenstellung, TFeldzug zug, TSeite seite, unsigned vollBudget,
                      unsigned tiefenBudget, TSuchzaehler& zaehler) {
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
            SucheMit(danach, ZugHolen(antworten), andere, vollBudget, --tiefenBudget, zaehler);
        if (antwortwert > beste) beste = antwortwert;
    }
    zaehler.AbtauschWert += static_cast<std::uint64_t>(antworten.Anzahl);
    while (ListeNichtLeer(antworten)) {
        const std::int32_t antwortwert = AbtauschWert(danach, ZugHolen(antworten), andere, zaehler);
        if (antwortwert > beste) beste = antwortwert;
    }
    return wert - beste;
}

// Estimates the replies the list has not estimated yet, from the last one
// taken back to the one taken as number ab + 1. The moves come from
// antworten when the list was just generated, else from the kept first ones.
void Schaetzen(const TMaskenstellung& danach, TSeite andere, const TZugListe* antworten, TAntwortliste& liste, int ab) {
    const int anzahl = liste.Anzahl;
    for (int k = liste.Geschaetzt - 1; k >= ab; --k) {
        const TFeldzug antwort = antworten != nullptr ? antworten->Zuege[static_cast<std::size_t>(anzahl - 1 - k)]
                                                      : liste.Zuege[static_cast<std::size_t>(k)];
        TSuchzaehler kette;
        std::int32_t beste = AbtauschWert(danach, antwort, andere, kette);
        auto ketten = static_cast<std::uint32_t>(kette.AbtauschWert);
        if (k + 1 < anzahl) {
            // Beyond the kept slots the last one carries the running best and sum.
            const auto danach = static_cast<std::size_t>(std::min(k + 1, MaxGesucht));
            beste = std::max(beste, liste.Rest[danach]);
            ketten += liste.Ketten[danach];
        }
        const auto hier = static_cast<std::size_t>(std::min(k, MaxGesucht));
        liste.Rest[hier] = beste;
        liste.Ketten[hier] = ketten;
    }
    liste.Geschaetzt = std::min(liste.Geschaetzt, ab);
}

// The replies of a kind, the first ones taken kept, the rest from number ab + 1 on estimated.
void AntwortenListen(const TMaskenstellung& danach, TSeite andere, TAntwortart art, int ab, TAntwortliste& liste) {
    TZugListe antworten;
    if (art == TAntwortart::Grundlinie)
        GrundlinienSchlaegeErzeugen(danach, andere, antworten);
    else if (art == TAntwortart::Alle)
        AlleZuegeErzeugen(danach, andere, antworten);
    else
        TaktischeZuegeErzeugen(danach, andere, antworten);
    const int anzahl = antworten.Anzahl;
    liste.Anzahl = anzahl;
    liste.Verworfen = antworten.Verworfen;
    for (int i = 0; i < anzahl && i < MaxGesucht; ++i)
        liste.Zuege[static_cast<std::size_t>(i)] = antworten.Zuege[static_cast<std::size_t>(anzahl - 1 - i)];
    liste.Geschaetzt = anzahl;
    Schaetzen(danach, andere, &antworten, liste, std::min(ab, anzahl));
}

// SucheMit with the memo of reply lists and the position's key along: the
// same value and the same counts, from lists generated and estimated once.
std::int32_t SucheMitMemo(const TMaskenstellung& maskenstellung, const TStellungsschluessel& schluessel, TFeldzug zug,
                          TSeite seite, unsigned vollBudget, unsigned tiefenBudget, TSuchzaehler& zaehler,
                          TSuchmemo& memo) {
    ++zaehler.Suche;
    const std::int32_t wert = ZugBewerten(maskenstellung.Stellung, seite, zug);
    TMaskenstellung danach = maskenstellung;
    danach.Ziehen(zug);
    TStellungsschluessel schluesselDanach = schluessel;
    schluesselDanach.Ziehen(zug);
    const TSeite andere = AndereSeite(seite);

    const TAntwortart art = zug.Nach.Zeile() == Zielreihe(seite) ? TAntwortart::Grundlinie
                            : vollBudget > 1                     ? TAntwortart::Alle
                                                                 : TAntwortart::Taktisch;
    // A copy: the searches below may overwrite the slot.
    TAntwortliste liste;
    const int hoechstens = static_cast<int>(tiefenBudget) - 1;
    if (TAntwortliste* gemerkt = memo.Finden(schluesselDanach, andere, art)) {
        const int ab = std::min(gemerkt->Anzahl, hoechstens);
        if (ab < gemerkt->Geschaetzt) Schaetzen(danach, andere, nullptr, *gemerkt, ab);
        liste = *gemerkt;
    } else {
        AntwortenListen(danach, andere, art, hoechstens, liste);
        memo.Ablegen(schluesselDanach, andere, art, liste);
    }
    if (liste.Verworfen != 0) [[unlikely]]
        zaehler.Verworfen += static_cast<std::uint64_t>(liste.Verworfen);
    if (vollBudget > 1) --vollBudget;

    const int anzahl = liste.Anzahl;
    const int gesucht = std::min(anzahl, hoechstens);
    std::int32_t beste = anzahl != 0 ? -9999 : 0;
    for (int i = 0; i < gesucht; ++i) {
        const std::int32_t antwortwert =
            SucheMitMemo(danach, schluesselDanach, liste.Zuege[static_cast<std::size_t>(i)], andere, vollBudget,
                         --tiefenBudget, zaehler, memo);
        if (antwortwert > beste) beste = antwortwert;
    }
    if (gesucht < anzahl) {
        const auto rest = static_cast<std::size_t>(gesucht);
        zaehler.AbtauschWert += static_cast<std::uint64_t>(anzahl - gesucht) + liste.Ketten[rest];
        if (liste.Rest[rest] > beste) beste = liste.Rest[rest];
    }
    return wert - beste;
}

}  // namespace

std::int32_t Suche(const TMaskenstellung& maskenstellung, TFeldzug zug, TSeite seite, unsigned vollBudget,
                   unsigned tiefenBudget, TSuchzaehler& zaehler) {
    return SucheMit(maskenstellung, zug, seite, vollBudget, tiefenBudget, zaehler);
}

std::int32_t Suche(const TMaskenstellung& maskenstellung, TFeldzug zug, TSeite seite, unsigned vollBudget,
                   unsigned tiefenBudget, TSuchzaehler& zaehler, TSuchmemo& memo) {
    // Deeper budgets search more replies of a list than it keeps.
    if (tiefenBudget > MaxGesucht + 1) return SucheMit(maskenstellung, zug, seite, vollBudget, tiefenBudget, zaehler);
    return SucheMitMemo(maskenstellung, TStellungsschluessel(maskenstellung.Stellung), zug, seite, vollBudget,
                        tiefenBudget, zaehler, memo);
}
