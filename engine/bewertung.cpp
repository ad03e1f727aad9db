/*
 * Packs row and column numbers into a TFeldzug and leaves scoring to the inline overload.
 */
#include "engine/bewertung.h"

std::int32_t ZugBewerten(const TStellung& stellung, TSeite seite, int vonZeile, int vonSpalte, int nachZeile,
                         int nachSpalte) {
    return ZugBewerten(stellung, seite, TFeldzug{TFeldNr(vonZeile, vonSpalte), TFeldNr(nachZeile, nachSpalte)});
}
