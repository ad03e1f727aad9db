#include "engine/bewertung.h"

#include "core/stellung.h"

std::int32_t ZugBewerten(const TStellung& stellung, TSeite seite, int vonZeile, int vonSpalte, int nachZeile,
                         int nachSpalte) {
    const TFeld figur = stellung(vonZeile, vonSpalte);
    std::int32_t wert = Lagewert(figur.Form, figur.Groesse, seite, nachZeile, nachSpalte) -
                        Lagewert(figur.Form, figur.Groesse, seite, vonZeile, vonSpalte);
    const TFeld ziel = stellung(nachZeile, nachSpalte);
    if (ziel.Besitzer != Leer)
        wert += Materialwert(ziel.Form, ziel.Groesse) +
                Lagewert(ziel.Form, ziel.Groesse, AndereSeite(seite), nachZeile, nachSpalte);
    return wert;
}
