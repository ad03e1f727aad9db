#include "engine/abtausch.h"

#include "core/bedrohung.h"
#include "core/stellung.h"
#include "engine/aufrufzaehler.h"
#include "engine/bewertung.h"

void RueckschlagSuchen(const TStellung& stellung, int zeile, int spalte, TSeite seite, TSchlagfeld& billigster,
                       TSchlagfeld& bestplatziert) {
    bestplatziert.Zeile = 0;
    std::int32_t geringstesMaterial = 999;
    std::int32_t besterGewinn = 0;
    AngreiferAbsuchen(stellung, zeile, spalte, seite, [&](int z, int s, int) {
        const TFeld figur = stellung(z, s);
        const TSchlagfeld feld{static_cast<std::uint8_t>(z), static_cast<std::uint8_t>(s)};
        const std::int32_t material = Materialwert(figur.Form, figur.Groesse);
        if (material < geringstesMaterial) {
            geringstesMaterial = material;
            billigster = feld;
        }
        const std::int32_t gewinn = Lagewert(figur.Form, figur.Groesse, seite, zeile, spalte) -
                                    Lagewert(figur.Form, figur.Groesse, seite, z, s);
        if (bestplatziert.Zeile == 0 || gewinn > besterGewinn) {
            besterGewinn = gewinn;
            bestplatziert = feld;
        }
        return true;
    });
}

std::int32_t AbtauschWert(const TStellung& stellung, int vonZeile, int vonSpalte, int nachZeile, int nachSpalte,
                          TSeite seite) {
    ++Aufrufzaehler.AbtauschWert;
    std::int32_t ergebnis = ZugBewerten(stellung, seite, vonZeile, vonSpalte, nachZeile, nachSpalte);
    TStellung kopie = stellung;
    ZugAusfuehren(kopie, ZugAus(vonZeile, vonSpalte, nachZeile, nachSpalte));
    const TSeite andere = AndereSeite(seite);
    TSchlagfeld billigster, bestplatziert;
    RueckschlagSuchen(kopie, nachZeile, nachSpalte, andere, billigster, bestplatziert);
    if (bestplatziert.Zeile == 0) return ergebnis;

    // If seite could take back again, the other side risks only its cheapest piece.
    const TSchlagfeld schlaeger = FeldBedroht(kopie, nachZeile, nachSpalte, seite) ? billigster : bestplatziert;
    ergebnis -= AbtauschWert(kopie, schlaeger.Zeile, schlaeger.Spalte, nachZeile, nachSpalte, andere);
    return ergebnis < 0 ? 0 : ergebnis;
}
