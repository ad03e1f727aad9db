// A recording stand-in for whoever shows the game, a clock and a random
// source that tests control, and a driver that runs the computer's turn
// step by step. The stand-in keeps what the main window would show (the
// move labels, the clocks, the score and the message) in the game's terms.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/notation.h"
#include "core/stellung.h"
#include "spiel/spiel.h"
#include "spiel/texte.h"
#include "tests/uhr_zufall_attrappen.h"

// The message as the game gives it: nothing yet, the banner, or how the game ended.
struct TBanner {
    friend bool operator==(TBanner, TBanner) = default;
};
using TMeldung = std::variant<std::monostate, TBanner, TSpielende>;
inline const TMeldung Banner = TBanner{};
inline TMeldung Ende(TSpielende grund) { return grund; }

class TAnzeigeAttrappe : public TSpielBeobachter {
public:
    std::string SpielerZug;  // the human's move while it is entered, then as played
    std::string ComputerZug;
    std::string SpielerZeit = "00:00";
    std::string ComputerZeit = "00:00";
    std::optional<std::string> Bewertung;     // empty until the first game
    std::vector<TMeldung> Meldungen;          // every message in the order given
    std::vector<std::pair<int, int>> Marken;  // (spalte, zeile) of every mark set or removed
    std::vector<TGespielterZug> Zuege;
    int StellungenGezeichnet = 0;
    TSeite Spielerseite = Weiss;  // as the last game began: whose moves and clock are the human's
    int SpieleBegonnen = 0;
    TAktionen Aktionen;
    TZugrecht Zugrecht = TZugrecht::Niemand;
    std::vector<TStufe> Stufen;  // every level chosen
    std::vector<TSpielende> Enden;
    std::vector<TVerworfen> Verworfen;
    std::vector<TRegelbruch> Regelbrueche;  // the rule of every refusal
    int Ueberlaeufe = 0;                    // full move lists reported

    void NichtsZuMelden() override { Meldungen.emplace_back(TBanner{}); }
    void SpielBegonnen(TSeite spielerseite) override {
        Spielerseite = spielerseite;
        ++SpieleBegonnen;
        SpielerZug.clear();
        ComputerZug.clear();
    }
    void StellungGeaendert(const TStellung&) override { ++StellungenGezeichnet; }
    void ZugGespielt(const TGespielterZug& zug) override {
        Zuege.push_back(zug);
        (zug.Seite == Spielerseite ? SpielerZug : ComputerZug) = ZugAlsText(zug);
    }
    void AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt) override {
        Marken.emplace_back(feld.Spalte(), feld.Zeile());
        if (ausgewaehlt) SpielerZug = EingabeText(feld);
    }
    void EingabeVerworfen(TVerworfen wie, TRegelbruch bruch) override {
        Verworfen.push_back(wie);
        if (wie == TVerworfen::Abgelehnt) Regelbrueche.push_back(bruch);
        SpielerZug = EingabeLeerText;
    }
    void BewertungGeaendert(std::int32_t spielbewertung) override { Bewertung = std::to_string(spielbewertung); }
    void UhrGeaendert(TSeite seite, std::uint32_t ms) override {
        (seite == Spielerseite ? SpielerZeit : ComputerZeit) = ZeitText(ms);
    }
    void ZugrechtGeaendert(TZugrecht zugrecht) override { Zugrecht = zugrecht; }
    void AktionenGeaendert(TAktionen aktionen) override { Aktionen = aktionen; }
    void StufeGewaehlt(TStufe stufe) override { Stufen.push_back(stufe); }
    void ZuglisteUebergelaufen() override { ++Ueberlaeufe; }
    void SpielBeendet(TSpielende grund) override {
        Enden.push_back(grund);
        Meldungen.emplace_back(grund);
    }

    TMeldung Meldung() const { return Meldungen.empty() ? TMeldung{} : Meldungen.back(); }
    TRegelbruch Regelbruch() const { return Regelbrueche.empty() ? TRegelbruch::Keiner : Regelbrueche.back(); }
    std::vector<TFeldzug> GezeichneteZuege() const {
        std::vector<TFeldzug> zuege;
        for (const TGespielterZug& z : Zuege) zuege.push_back(z.Zug);
        return zuege;
    }
};

// A game wired to the stand-ins, driven as the main window drives it: the
// computer's steps run one after the other while it is to move.
struct TSpielAufbau {
    TAnzeigeAttrappe Anzeige;
    TUhrAttrappe Uhr;
    TZufallAttrappe Zufall;
    TSpiel Spiel{Anzeige, Uhr, Zufall};
    TComputerSchritt LetzterSchritt = TComputerSchritt::Keiner;

    TSpielAufbau() { Spiel.Vorstellen(); }

    // One step of the computer's turn; false when the computer is not to move.
    bool EinEreignis() {
        if (Anzeige.Zugrecht != TZugrecht::Computer) return false;
        LetzterSchritt = Spiel.ComputerSchritt();
        return true;
    }

    void ComputerZiehenLassen() {
        for (int i = 0; i < 1000 && EinEreignis(); ++i) {
        }
        ASSERT_FALSE(EinEreignis()) << "the computer's turn did not end";
    }

    // Far off the board too: the game must ignore those.
    void Klicken(int zeile, int spalte) {
        Spiel.FeldGewaehlt(AufDemBrett(zeile, spalte) ? TFeldNr(zeile, spalte) : TFeldNr(255));
    }

    void Ziehen(TFeldzug zug) {
        Spiel.FeldGewaehlt(zug.Von);
        Spiel.FeldGewaehlt(zug.Nach);
    }

    // Starts a game and continues it from the given position; the side to
    // move there moves next, the computer when tests drive its steps.
    void SpielAb(std::string_view notation, std::int32_t spielbewertung = 0, bool spielerWeiss = true) {
        Spiel.Starten(spielerWeiss ? Weiss : Schwarz);
        const TLeseergebnis gelesen = StellungLesen(notation);
        ASSERT_TRUE(gelesen.Gueltig) << gelesen.Fehler;
        Spiel.StellungVorgeben(gelesen.Wert.Stellung, gelesen.Wert.AmZug, spielbewertung);
    }
};
