// morvex-zugwahlzeit: lets the computer play both sides of one game and
// measures every candidate event, the longest stretch the window is blocked.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/bedrohung.h"
#include "core/stellung.h"
#include "engine/bewertung.h"
#include "engine/zugwahl.h"

namespace {

// Only the timer intervals matter here; everything else the turn shows is dropped.
class TStillesFenster final : public TFenster {
public:
    void LabelSetzen(TLabel, const std::string&) override {}
    void PanelSetzen(TStatusPanel, const std::string&) override {}
    void Aktivieren(TSteuerelement, bool) override {}
    void HakenSetzen(TSteuerelement, bool) override {}
    void CursorSetzen(TCursor) override {}
    void TimerEinschalten(TTimer, bool) override {}
    void IntervallSetzen(TTimer timer, unsigned ms) override { intervalle_[static_cast<int>(timer)] = ms; }
    unsigned Intervall(TTimer timer) const override { return intervalle_[static_cast<int>(timer)]; }
    int FeldGroesse() const override { return 64; }
    void FeldMarkieren(int, int) override {}
    void ZugZeichnen(TSeite, TZug) override {}
    void StellungZeichnen(const TStellung&) override {}
    void BeschriftungSetzen() override {}

private:
    unsigned intervalle_[4] = {};
};

}  // namespace

int main(int argc, char** argv) {
    TSpielstaerke staerke = Profi;
    const char* name = "Profi";
    if (argc > 1) {
        const std::string_view stufe = argv[1];
        if (stufe == "anfaenger") staerke = Anfaenger, name = "Anfänger";
        else if (stufe == "fortgeschrittener") staerke = Fortgeschrittener, name = "Fortgeschrittener";
        else if (stufe != "profi") {
            std::fprintf(stderr, "usage: morvex-zugwahlzeit [anfaenger|fortgeschrittener|profi]\n");
            return 2;
        }
    }

    TStillesFenster fenster;
    TSystemUhr uhr;
    TSystemZufall zufall(1);
    TSpielzustand zustand;
    Grundstellung(zustand.Stellung);
    zustand.AmZug = Weiss;
    TZugwahl zugwahl;
    zugwahl.StaerkeSetzen(staerke);

    using Uhr = std::chrono::steady_clock;
    double summe = 0, laengste = 0;
    long ereignisse = 0;
    int halbzuege = 0;
    // Spielbewertung is kept from the view of the side to move, as the turn expects.
    for (; halbzuege < 200; ++halbzuege) {
        zugwahl.AlleZuegeTimerTimer(zustand, fenster, uhr);
        bool gewaehlt = true;
        while (fenster.Intervall(TTimer::ZugwahlTimer) > 0) {
            const auto beginn = Uhr::now();
            gewaehlt = zugwahl.ZugwahlTimerTimer(zustand, fenster, uhr, zufall);
            const double ms = std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count();
            summe += ms;
            laengste = std::max(laengste, ms);
            ++ereignisse;
        }
        if (!gewaehlt) break;
        fenster.IntervallSetzen(TTimer::CompZugEndeTimer, 0);
        const TZug zug = zustand.LetzterZug;
        const TSeite seite = zustand.AmZug, andere = AndereSeite(seite);
        const std::int32_t d = ZugBewerten(zustand.Stellung, seite, zug);
        if (zustand.Stellung(zug.NachZeile, zug.NachSpalte).Besitzer == andere) --zustand.Figurenzahl[andere];
        ZugAusfuehren(zustand.Stellung, zug);
        zustand.Spielbewertung = -(zustand.Spielbewertung + d);
        zustand.AmZug = andere;
        if (GewinnPruefen(zustand.Stellung, zug.NachZeile, zug.NachSpalte, seite, andere, zustand.Figurenzahl)) {
            ++halbzuege;
            break;
        }
    }
    std::printf("level %s: %d plies, %ld candidate events, average %.2f ms, longest %.2f ms\n", name, halbzuege,
                ereignisse, ereignisse ? summe / ereignisse : 0.0, laengste);
    return 0;
}
