/*
 * A direct-mapped hash table of reply lists: position, side and list kind form a key of three
 * words, and its hash picks the single slot where Ablegen writes and Finden looks. A hit needs the
 * whole key and the current generation to match, so colliding positions are not confused. Leeren
 * only raises the generation.
 */
#include "engine/suchmemo.h"

// 14 gives 16384 slots; Platz relies on the power of two for its mask.
TSuchmemo::TSuchmemo(int stellen) : eintraege_(std::size_t{1} << stellen) {}

void TSuchmemo::Leeren() {
    // Generation 0 marks a slot never written; after 2^32 - 1 turns the slots are wiped once.
    if (++generation_ == 0) {
        // Otherwise entries from the first generation 1 would match again.
        for (TEintrag& eintrag : eintraege_) eintrag.Generation = 0;
        generation_ = 1;
    }
}

std::array<std::uint64_t, 3> TSuchmemo::Schluessel(const TStellungsschluessel& stellung, TSeite seite,
                                                   TAntwortart art) {
    // Fields 32 to 35 fill the third word's low 16 bits.
    std::array<std::uint64_t, 3> schluessel = stellung.Worte;
    // Side from bit 16, kind from bit 20: Taktisch, value 2, sets bit 21.
    schluessel[2] |= (std::uint64_t{seite} << 16) | (std::uint64_t{static_cast<std::uint8_t>(art)} << 20);
    return schluessel;
}

std::size_t TSuchmemo::Platz(const std::array<std::uint64_t, 3>& schluessel) const {
    std::uint64_t h = schluessel[0] * 0x9E3779B97F4A7C15ULL;
    h ^= (schluessel[1] + (h >> 29)) * 0xC2B2AE3D27D4EB4FULL;
    h ^= (schluessel[2] + (h >> 31)) * 0x165667B19E3779F9ULL;
    // The mask keeps only low bits, so the high half is folded into them.
    h ^= h >> 32;
    return static_cast<std::size_t>(h) & (eintraege_.size() - 1);
}

TAntwortliste* TSuchmemo::Finden(const TStellungsschluessel& stellung, TSeite seite, TAntwortart art) {
    const std::array<std::uint64_t, 3> schluessel = Schluessel(stellung, seite, art);
    TEintrag& eintrag = eintraege_[Platz(schluessel)];
    if (eintrag.Generation != generation_ || eintrag.Schluessel != schluessel) return nullptr;
    return &eintrag.Liste;
}

void TSuchmemo::Ablegen(const TStellungsschluessel& stellung, TSeite seite, TAntwortart art,
                        const TAntwortliste& liste) {
    const std::array<std::uint64_t, 3> schluessel = Schluessel(stellung, seite, art);
    TEintrag& eintrag = eintraege_[Platz(schluessel)];
    eintrag.Schluessel = schluessel;
    eintrag.Generation = generation_;
    eintrag.Liste = liste;
}
