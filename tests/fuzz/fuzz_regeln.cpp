// The rules on any board, also with more than twelve pieces a side or more
// than a list can hold: the generators, the human move check, the threat test
// and the base-line captures agree, and the caller's position never changes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/bedrohung.h"
#include "core/zugpruefung.h"
#include "engine/zugerzeugung.h"
#include "tests/fuzz/fuzz_pruefung.h"
#include "tests/testhilfen.h"

namespace {

bool Gleich(const TStellung& a, const TStellung& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 1) return 0;
    const TSeite seite = daten[0] % 2 == 0 ? Weiss : Schwarz;
    const TSeite andere = AndereSeite(seite);
    const TStellung stellung = StellungAusBytes(daten + 1, groesse - 1);
    TStellung arbeit = stellung;  // what the rules get; it must stay as it is

    // The human move check is the judge; the reference lists what it accepts
    // in the generators' order.
    const std::vector<TFeldzug> erlaubt = ReferenzZuege(arbeit, seite);
    TZugListe liste;
    AlleZuegeErzeugen(arbeit, seite, liste);
    FUZZ_PRUEFEN(Gleich(arbeit, stellung));
    const std::vector<TFeldzug> alle = AlsVektor(liste);
    if (erlaubt.size() > static_cast<std::size_t>(MaxZuege)) {
        // A full list keeps the first moves and counts the others.
        FUZZ_PRUEFEN(static_cast<std::size_t>(liste.Verworfen) == erlaubt.size() - MaxZuege);
        FUZZ_PRUEFEN(liste.Anzahl == MaxZuege);
        FUZZ_PRUEFEN(std::equal(alle.begin(), alle.end(), erlaubt.begin()));
    } else {
        FUZZ_PRUEFEN(liste.Verworfen == 0);
        FUZZ_PRUEFEN(alle == erlaubt);
    }

    // The tactical moves: captures and steps onto the goal row, in the full list's order.
    TZugListe taktisch;
    TaktischeZuegeErzeugen(arbeit, seite, taktisch);
    FUZZ_PRUEFEN(Gleich(arbeit, stellung));
    auto weiter = erlaubt.begin();
    const int zielreihe = seite == Weiss ? 1 : 6;
    for (const TFeldzug& zug : AlsVektor(taktisch)) {
        weiter = std::find(weiter, erlaubt.end(), zug);
        FUZZ_PRUEFEN(weiter != erlaubt.end());
        const TSeite ziel = stellung[zug.Nach].Besitzer;
        FUZZ_PRUEFEN(ziel == andere || (ziel == Leer && zug.Nach.Zeile() == zielreihe));
    }

    // The base-line captures: every legal capture of the opposing piece in
    // the highest column of the mover's own base line.
    const int basis = seite == Weiss ? 6 : 1;
    int spalte = 0;
    for (int s = 1; s <= Brettgroesse; ++s)
        if (stellung[TFeldNr(basis, s)].Besitzer == andere) spalte = s;
    TZugListe grundlinie;
    GrundlinienSchlaegeErzeugen(arbeit, seite, grundlinie);
    FUZZ_PRUEFEN(Gleich(arbeit, stellung));
    std::vector<TFeldzug> erwartet;
    for (const TFeldzug& zug : erlaubt)
        if (spalte != 0 && zug.Nach.Zeile() == basis && zug.Nach.Spalte() == spalte) erwartet.push_back(zug);
    std::vector<TFeldzug> schlaege = AlsVektor(grundlinie);
    const auto ordnung = [](const TFeldzug& a, const TFeldzug& b) { return std::memcmp(&a, &b, sizeof a) < 0; };
    std::sort(schlaege.begin(), schlaege.end(), ordnung);
    std::sort(erwartet.begin(), erwartet.end(), ordnung);
    FUZZ_PRUEFEN(schlaege == erwartet);

    // The threat test on every opposing piece: some legal move ends there.
    for (int z = 1; z <= Brettgroesse; ++z)
        for (int s = 1; s <= Brettgroesse; ++s) {
            if (stellung[TFeldNr(z, s)].Besitzer != andere) continue;
            const bool erreicht = std::any_of(erlaubt.begin(), erlaubt.end(), [&](const TFeldzug& zug) {
                return zug.Nach.Zeile() == z && zug.Nach.Spalte() == s;
            });
            FUZZ_PRUEFEN(FeldBedroht(arbeit, TFeldNr(z, s), seite) == erreicht);
            FUZZ_PRUEFEN(Gleich(arbeit, stellung));
        }
    return 0;
}
