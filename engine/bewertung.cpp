#include "engine/bewertung.h"

#include "core/strahlen.h"

std::int32_t ZugBewerten(const TStellung& stellung, TSeite seite, int vonZeile, int vonSpalte, int nachZeile,
                         int nachSpalte) {
    return ZugBewerten(stellung, seite, FeldNummer(vonZeile, vonSpalte), FeldNummer(nachZeile, nachSpalte));
}
