// The game driven by a stream of actions from the fuzzer's bytes: chosen
// fields on and far off the board, both starts, resigning and dropping a
// selection at any moment, level changes where they are allowed, steps of
// the computer's turn and clock ticks. After every action the game's
// invariants are checked against a shadow kept here.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "tests/fuzz/fuzz_pruefung.h"
#include "tests/spiel_attrappe.h"
#include "tests/spielverfolgung.h"

namespace {

class TLeser {
public:
    TLeser(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), groesse_(groesse) {}
    bool Leer() const { return pos_ >= groesse_; }
    std::uint8_t Byte() { return pos_ < groesse_ ? daten_[pos_++] : 0; }

private:
    const std::uint8_t* daten_;
    std::size_t groesse_;
    std::size_t pos_ = 0;
};

enum class TArt { Start, Spielerklick, Computerzug, Sonst };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    TSpielAufbau s;
    const TSpielzustand& z = s.Spiel.Zustand();
    TAnzeigeAttrappe& f = s.Anzeige;
    TLeser leser(daten, groesse);
    TSpielverfolgung verfolgung;

    for (int ereignis = 0; ereignis < 400 && !leser.Leer(); ++ereignis) {
        const TSpielzustand vorher = z;
        const std::string zugLabelVorher = f.ComputerZug;
        const TMeldung meldungVorher = f.Meldung();
        TArt art = TArt::Sonst;
        const std::uint8_t op = leser.Byte();
        switch (op % 10) {
            case 0:
            case 1:
                if (!f.Aktionen.Starten) break;
                art = TArt::Start;
                s.Spiel.Starten(op % 10 == 0 ? Weiss : Schwarz);
                break;
            case 2: {  // a field of the board
                const std::uint8_t feld = leser.Byte();
                art = TArt::Spielerklick;
                s.Klicken(feld / 6 % 6 + 1, feld % 6 + 1);
                break;
            }
            case 3:
            case 4: {  // any field number, also far off the board
                art = TArt::Spielerklick;
                s.Spiel.FeldGewaehlt(TFeldNr(leser.Byte()));
                break;
            }
            case 5:
                if (op & 0x80)
                    s.Spiel.AuswahlAufheben();
                else if (f.Aktionen.Aufgeben)
                    s.Spiel.Aufgeben();
                break;
            case 6: {
                const int stufe = leser.Byte() % 2;  // Profi's turns are too slow to explore much
                if (f.Aktionen.StufeWaehlen)
                    s.Spiel.StufeWaehlen(stufe == 0 ? TStufe::Anfaenger : TStufe::Fortgeschrittener);
                break;
            }
            case 7:
            case 8:  // one step of the computer's turn, when it is to move
                if (s.EinEreignis() && s.LetzterSchritt == TComputerSchritt::ZugGespielt) art = TArt::Computerzug;
                break;
            case 9:
                if (s.Spiel.Zustand().SpielLaeuft) s.Spiel.UhrTakt();
                break;
        }

        // A new game: the start position, the score and the counts reset.
        if (art == TArt::Start) {
            FUZZ_PRUEFEN(Gleich(z.Stellung, Startstellung()));
            verfolgung.NeuesSpiel();
        } else if (!Gleich(z.Stellung, vorher.Stellung)) {
            // The board changes only by one move of the side to move, in a running game.
            FUZZ_PRUEFEN(art == TArt::Spielerklick || art == TArt::Computerzug);
            if (const char* fehler = verfolgung.Zug(vorher, z.Stellung, z.LetzterZug(), art == TArt::Computerzug))
                FuzzFehlschlag(__FILE__, __LINE__, fehler);
        } else if (art != TArt::Start) {
            FUZZ_PRUEFEN(z.Figurenzahl == vorher.Figurenzahl);
        }

        // After the end nothing of the game changes any more.
        if (!vorher.SpielLaeuft && art != TArt::Start) {
            FUZZ_PRUEFEN(!z.SpielLaeuft);
            FUZZ_PRUEFEN(f.ComputerZug == zugLabelVorher);
            FUZZ_PRUEFEN(f.Meldung() == meldungVorher);
            FUZZ_PRUEFEN(z.Spielbewertung == vorher.Spielbewertung);
        }

        FUZZ_PRUEFEN(z.Spielbewertung == verfolgung.Summe);
        if (f.Bewertung) FUZZ_PRUEFEN(*f.Bewertung == std::to_string(verfolgung.Summe));
        if (z.SpielGestartet && !verfolgung.Unbewertet) FUZZ_PRUEFEN(z.Figurenzahl == Gezaehlt(z.Stellung));

        // At most one field marked, and exactly while a piece is selected.
        std::map<std::pair<int, int>, int> marken;
        for (const auto& m : f.Marken) marken[m] ^= 1;
        int markiert = 0;
        for (const auto& [feld, an] : marken) markiert += an;
        FUZZ_PRUEFEN(markiert == (z.Auswahl.has_value() ? 1 : 0));
        FUZZ_PRUEFEN(!z.Auswahl.has_value() || (z.SpielLaeuft && z.SpielerAmZug()));

        // The allowed actions, the turn (the window's cursor and the computer's
        // steps follow it) and the clocks match the game's state.
        if (z.SpielGestartet) {
            FUZZ_PRUEFEN(f.Aktionen.Starten == !z.SpielLaeuft);
            FUZZ_PRUEFEN(f.Aktionen.StufeWaehlen == !z.SpielLaeuft);
            FUZZ_PRUEFEN(f.Aktionen.Aufgeben == z.SpielLaeuft);
            FUZZ_PRUEFEN(f.SpielerZeit == ZeitText(z.Zeit[z.Spielerseite]));
        }
        const TZugrecht zugrecht = !z.SpielLaeuft     ? TZugrecht::Niemand
                                   : z.SpielerAmZug() ? TZugrecht::Mensch
                                                      : TZugrecht::Computer;
        FUZZ_PRUEFEN(f.Zugrecht == zugrecht);
        FUZZ_PRUEFEN(s.Spiel.Zugrecht() == zugrecht);
    }
    return 0;
}
