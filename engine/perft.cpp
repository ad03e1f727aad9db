#include "engine/perft.h"

#include "core/stellung.h"
#include "engine/zugerzeugung.h"

std::uint64_t Perft(const TStellung& stellung, TSeite seite, int tiefe, TMeldungsZiel& meldung) {
    TZugListe liste;
    AlleZuegeErzeugen(stellung, seite, liste, meldung);
    if (tiefe <= 1) return static_cast<std::uint64_t>(liste.Anzahl);
    std::uint64_t summe = 0;
    for (int i = 0; i < liste.Anzahl; ++i) {
        TStellung kopie = stellung;
        ZugAusfuehren(kopie, AlsZug(liste.Zuege[i]));
        summe += Perft(kopie, AndereSeite(seite), tiefe - 1, meldung);
    }
    return summe;
}
