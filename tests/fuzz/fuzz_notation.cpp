// Any text gives a position or a clear error; a position read prints and
// reads back to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/notation.h"
#include "tests/fuzz/fuzz_pruefung.h"

// Reads the input as notation, prints the position and reads that print again, then compares both
// readings field by field. A failed check aborts the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // The length bounds the view, since the bytes may contain zeros and need not end in one.
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const TLeseergebnis gelesen = StellungLesen(text);
    if (!gelesen.Gueltig) {
        FUZZ_PRUEFEN(!gelesen.Fehler.empty());
        return 0;
    }
    const TStellung& stellung = gelesen.Wert.Stellung;
    const std::string geschrieben = StellungSchreiben(stellung, gelesen.Wert.AmZug);
    const TLeseergebnis wieder = StellungLesen(geschrieben);
    FUZZ_PRUEFEN(wieder.Gueltig);
    FUZZ_PRUEFEN(wieder.Wert.AmZug == gelesen.Wert.AmZug);
    // Compares print with print, not with the input, which may spell the same position
    // differently.
    FUZZ_PRUEFEN(StellungSchreiben(wieder.Wert.Stellung, wieder.Wert.AmZug) == geschrieben);
    for (int zeile = 1; zeile <= Brettgroesse; ++zeile)
        for (int spalte = 1; spalte <= Brettgroesse; ++spalte) {
            const TFigur a = stellung[TFeldNr(zeile, spalte)], b = wieder.Wert.Stellung[TFeldNr(zeile, spalte)];
            FUZZ_PRUEFEN(a.Besitzer == b.Besitzer);
            // An empty field's shape and size mean nothing, so only occupied fields compare them.
            if (a.Besitzer != Leer) FUZZ_PRUEFEN(a.Form == b.Form && a.Groesse == b.Groesse);
        }
    return 0;
}
