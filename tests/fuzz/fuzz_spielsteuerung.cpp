// The game control driven by a stream of events from the fuzzer's bytes:
// clicks at any pixel, both start buttons, resigning at any moment, level
// changes where the window allows them, timer events and clock ticks. After
// every event the game's invariants are checked against a shadow kept here.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "core/stellung.h"
#include "tests/fuzz/fuzz_pruefung.h"
#include "tests/spiel_attrappe.h"
#include "tests/spielverfolgung.h"

namespace {

using E = TSteuerelement;

class TLeser {
public:
    TLeser(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), groesse_(groesse) {}
    bool Leer() const { return pos_ >= groesse_; }
    std::uint8_t Byte() { return pos_ < groesse_ ? daten_[pos_++] : 0; }
    std::int32_t Zahl(int bytes) {
        std::uint32_t wert = 0;
        for (int i = 0; i < bytes; ++i) wert = wert << 8 | Byte();
        if (bytes == 2) return static_cast<std::int16_t>(wert);
        return static_cast<std::int32_t>(wert);
    }

private:
    const std::uint8_t* daten_;
    std::size_t groesse_;
    std::size_t pos_ = 0;
};

// Before the first game the window's layout enables the start buttons and levels only.
bool Aktiv(const TFensterAttrappe& f, E e) {
    const auto it = f.Aktiv.find(e);
    return it == f.Aktiv.end() ? e != E::AufgebenButton : it->second;
}

enum class TArt { Start, Spielerklick, Computerzug, Sonst };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    TSpielAufbau s;
    const TSpielzustand& z = s.Steuerung.Zustand();
    TFensterAttrappe& f = s.Fenster;
    TLeser leser(daten, groesse);
    TSpielverfolgung verfolgung;

    for (int ereignis = 0; ereignis < 400 && !leser.Leer(); ++ereignis) {
        const TSpielzustand vorher = z;
        const std::string zugLabelVorher = f.Label(TLabel::ZugLabel);
        const std::string meldungVorher = f.Meldung();
        TArt art = TArt::Sonst;
        const std::uint8_t op = leser.Byte();
        switch (op % 10) {
            case 0:
            case 1:
                if (!Aktiv(f, op % 10 == 0 ? E::SpielerStartButton : E::CompStartButton)) break;
                art = TArt::Start;
                op % 10 == 0 ? s.Steuerung.SpielerStartButtonClick() : s.Steuerung.CompStartButtonClick();
                break;
            case 2: {  // the centre of a field
                const std::uint8_t feld = leser.Byte();
                art = TArt::Spielerklick;
                s.Klicken(feld / 6 % 6 + 1, feld % 6 + 1);
                break;
            }
            case 3:
            case 4: {  // any pixel, also far outside the board
                const int bytes = op % 10 == 3 ? 2 : 4;
                const std::int32_t x = leser.Zahl(bytes), y = leser.Zahl(bytes);
                art = TArt::Spielerklick;
                s.Steuerung.SpielFeldPaintBoxMouseDown(x, y);
                break;
            }
            case 5:
                if (Aktiv(f, E::AufgebenButton)) s.Steuerung.AufgebenButtonClick();
                break;
            case 6: {
                const int stufe = leser.Byte() % 2;  // Profi's turns are too slow to explore much
                if (Aktiv(f, E::AnfaengerMenuItem))
                    stufe == 0 ? s.Steuerung.AnfaengerMenuItemClick() : s.Steuerung.FortgeschrittenerMenuItemClick();
                break;
            }
            case 7:
            case 8: {  // one pending timer event of the computer's turn, the chosen one if several are
                const std::uint8_t wahl = leser.Byte();
                const TTimer timer[] = {TTimer::AlleZuegeTimer, TTimer::ZugwahlTimer, TTimer::CompZugEndeTimer};
                for (int i = 0; i < 3; ++i) {
                    const TTimer t = timer[(wahl + i) % 3];
                    if (f.Intervall(t) == 0) continue;
                    if (t == TTimer::AlleZuegeTimer) s.Steuerung.AlleZuegeTimerTimer();
                    if (t == TTimer::ZugwahlTimer) s.Steuerung.ZugwahlTimerTimer();
                    if (t == TTimer::CompZugEndeTimer) {
                        art = TArt::Computerzug;
                        s.Steuerung.CompZugEndeTimerTimer();
                    }
                    break;
                }
                break;
            }
            case 9:
                if (f.Eingeschaltet[TTimer::SpielZeitTimer]) s.Steuerung.SpielZeitTimerTimer();
                break;
        }

        // A new game: the start position, the score and the counts reset.
        if (art == TArt::Start) {
            TStellung start;
            Grundstellung(start);
            FUZZ_PRUEFEN(Gleich(z.Stellung, start));
            verfolgung.NeuesSpiel();
        } else if (!Gleich(z.Stellung, vorher.Stellung)) {
            // The board changes only by one move of the side to move, in a running game.
            FUZZ_PRUEFEN(art == TArt::Spielerklick || art == TArt::Computerzug);
            if (const char* fehler = verfolgung.Zug(vorher, z.Stellung, z.LetzterZug, art == TArt::Computerzug))
                FuzzFehlschlag(__FILE__, __LINE__, fehler);
        } else if (art != TArt::Start) {
            FUZZ_PRUEFEN(z.Figurenzahl == vorher.Figurenzahl);
        }

        // After the end nothing of the game changes any more.
        if (!vorher.SpielLaeuft && art != TArt::Start) {
            FUZZ_PRUEFEN(!z.SpielLaeuft);
            FUZZ_PRUEFEN(f.Label(TLabel::ZugLabel) == zugLabelVorher);
            FUZZ_PRUEFEN(f.Meldung() == meldungVorher);
            FUZZ_PRUEFEN(z.Spielbewertung == vorher.Spielbewertung);
        }

        FUZZ_PRUEFEN(z.Spielbewertung == verfolgung.Summe);
        if (f.Panels.count(TStatusPanel::Bewertung))
            FUZZ_PRUEFEN(f.Panels.at(TStatusPanel::Bewertung) == std::to_string(verfolgung.Summe));
        if (z.FigurenZeigen && !verfolgung.Unbewertet) FUZZ_PRUEFEN(z.Figurenzahl == Gezaehlt(z.Stellung));

        // At most one field marked, and exactly while a piece is selected.
        std::map<std::pair<int, int>, int> marken;
        for (const auto& m : f.Marken) marken[m] ^= 1;
        int markiert = 0;
        for (const auto& [feld, an] : marken) markiert += an;
        FUZZ_PRUEFEN(markiert == (z.ErsterKlick ? 1 : 0));
        FUZZ_PRUEFEN(!z.ErsterKlick || (z.SpielLaeuft && z.SpielerAmZug()));

        // Controls, cursor, timers and clocks match the game's state.
        if (z.FigurenZeigen) {
            for (E e : {E::SpielerStartButton, E::CompStartButton, E::AnfaengerMenuItem, E::FortgeschrittenerMenuItem,
                        E::ProfiMenuItem})
                FUZZ_PRUEFEN(Aktiv(f, e) == !z.SpielLaeuft);
            FUZZ_PRUEFEN(Aktiv(f, E::AufgebenButton) == z.SpielLaeuft);
            FUZZ_PRUEFEN(f.Eingeschaltet[TTimer::SpielZeitTimer] == z.SpielLaeuft);
            FUZZ_PRUEFEN(f.Label(TLabel::SpielerZeitLabel) == ZeitText(z.SpielerZeit));
        }
        const bool hand = z.SpielLaeuft && z.SpielerAmZug();
        FUZZ_PRUEFEN(f.Cursor == (hand ? TCursor::crHandPoint : TCursor::crDefault));
        if (!z.SpielLaeuft || z.SpielerAmZug())
            for (TTimer t : {TTimer::AlleZuegeTimer, TTimer::ZugwahlTimer, TTimer::CompZugEndeTimer})
                FUZZ_PRUEFEN(f.Intervall(t) == 0);
    }
    return 0;
}
