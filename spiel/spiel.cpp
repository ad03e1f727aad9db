#include "spiel/spiel.h"

#include "core/bedrohung.h"
#include "core/stellung.h"
#include "core/zugpruefung.h"
#include "engine/bewertung.h"

namespace {

constexpr TAktionen Leerlauf{true, false, true, false};
constexpr TAktionen SpielLaeuft{false, true, false, true};

}  // namespace

TSpiel::TSpiel(TSpielBeobachter& beobachter, TUhr& uhr, TZufall& zufall)
    : beobachter_(beobachter), uhr_(uhr), zufall_(zufall) {
    zugwahl_.StufeSetzen(stufe_);
}

TZugrecht TSpiel::Zugrecht() const {
    if (!zustand_.SpielLaeuft) return TZugrecht::Niemand;
    return zustand_.SpielerAmZug() ? TZugrecht::Mensch : TZugrecht::Computer;
}

void TSpiel::ZugrechtMelden() { beobachter_.ZugrechtGeaendert(Zugrecht()); }

void TSpiel::Vorstellen() {
    beobachter_.StufeGewaehlt(stufe_);
    beobachter_.AktionenGeaendert(zustand_.SpielLaeuft ? SpielLaeuft : Leerlauf);
    ZugrechtMelden();
    beobachter_.MeldungSetzen(Bannertext);
}

void TSpiel::StellungVorgeben(const TStellung& stellung, TSeite amZug, std::int32_t spielbewertung) {
    zustand_.Stellung = stellung;
    zustand_.AmZug = amZug;
    zustand_.Gegner = AndereSeite(amZug);
    zustand_.Spielbewertung = spielbewertung;
    zustand_.Figurenzahl = {0, 0};
    for (const auto& reihe : stellung.Felder)
        for (const TFigur& feld : reihe)
            if (feld.Besitzer != Leer) ++zustand_.Figurenzahl[feld.Besitzer];
    phase_ = TPhase::Auflisten;
    beobachter_.StellungGeaendert(zustand_.Stellung);
    ZugrechtMelden();
}

void TSpiel::Starten(TSeite spielerseite) {
    TSpielzustand& z = zustand_;
    Grundstellung(z.Stellung);
    z.Spielbewertung = 0;
    z.Zugzahl = 0;
    z.Figurenzahl = {12, 12};
    z.AmZug = Weiss;
    z.FigurenZeigen = true;
    z.SpielLaeuft = true;
    z.ErsterKlick = false;
    z.SpielerZeit = 0;
    z.ComputerZeit = 0;
    z.SpielerWeiss = spielerseite == Weiss;
    // A turn of an earlier game still under way is dropped with it.
    phase_ = TPhase::Auflisten;

    beobachter_.SpielBegonnen(spielerseite);
    beobachter_.UhrGeaendert(TSpieler::Mensch, 0);
    beobachter_.UhrGeaendert(TSpieler::Computer, 0);
    beobachter_.AktionenGeaendert(SpielLaeuft);
    beobachter_.MeldungSetzen(Bannertext);
    beobachter_.BewertungGeaendert(0);
    beobachter_.StellungGeaendert(z.Stellung);
    ZugrechtMelden();
}

void TSpiel::SpielBeenden(TSpielende grund) {
    // A resignation can come while the computer values its candidates: its
    // turn ends with the game, so no move is played on the finished board.
    phase_ = TPhase::Auflisten;
    zustand_.SpielLaeuft = false;
    beobachter_.AktionenGeaendert(Leerlauf);
    ZugrechtMelden();
    beobachter_.SpielBeendet(grund);
}

void TSpiel::AuswahlAufheben() {
    TSpielzustand& z = zustand_;
    if (!z.SpielLaeuft || !z.ErsterKlick) return;
    z.ErsterKlick = false;
    beobachter_.AuswahlGeaendert(z.KlickZug.VonZeile, z.KlickZug.VonSpalte, false);
    beobachter_.EingabeVerworfen();
}

void TSpiel::FeldGewaehlt(int zeile, int spalte) {
    TSpielzustand& z = zustand_;
    if (!z.SpielLaeuft || !z.SpielerAmZug() || !AufDemBrett(zeile, spalte)) return;
    TZug& klick = z.KlickZug;

    if (!z.ErsterKlick) {
        klick.VonZeile = static_cast<std::uint8_t>(zeile);
        klick.VonSpalte = static_cast<std::uint8_t>(spalte);
        if (FigurPruefen(z.Stellung, klick, z.AmZug, beobachter_)) {
            z.ErsterKlick = true;
            beobachter_.AuswahlGeaendert(zeile, spalte, true);
        } else {
            beobachter_.EingabeVerworfen();
        }
        return;
    }

    z.ErsterKlick = false;
    beobachter_.AuswahlGeaendert(klick.VonZeile, klick.VonSpalte, false);
    klick.NachZeile = static_cast<std::uint8_t>(zeile);
    klick.NachSpalte = static_cast<std::uint8_t>(spalte);
    if (!ZugPruefen(z.Stellung, klick, z.AmZug, beobachter_)) {
        beobachter_.EingabeVerworfen();
        return;
    }
    SpielerzugSpielen();
}

void TSpiel::SpielerzugSpielen() {
    TSpielzustand& z = zustand_;
    ++z.Zugzahl;
    z.LetzterZug = z.KlickZug;

    // The computer's piece on the human's base line had to be taken by a
    // move onto that line; the move is shown, but neither scored nor counted.
    if (z.Spielbewertung > Grundlinienschwelle && z.LetzterZug.NachZeile != Grundlinie(z.Spielerseite())) {
        beobachter_.MeldungSetzen("Du hast verloren! (nicht geklärter Grundlinienzug)");
        ZugAusfuehren(z.Stellung, z.LetzterZug);
        beobachter_.ZugGespielt({TSpieler::Mensch, z.AmZug, z.LetzterZug, false, false});
        SpielBeenden(TSpielende::GrundlinieNichtGeklaert);
        return;
    }

    if (ZugSpielen(TSpieler::Mensch)) {
        beobachter_.MeldungSetzen("Du hast gewonnen!");
        SpielBeenden(TSpielende::Gewonnen);
        return;
    }
    z.AmZug = z.Gegner;
    if (z.Spielbewertung > Grundlinienschwelle) {
        beobachter_.MeldungSetzen("Du hast verloren!");
        SpielBeenden(TSpielende::Verloren);
        return;
    }
    beobachter_.MeldungSetzen(Bannertext);
    ZugrechtMelden();
}

bool TSpiel::ZugSpielen(TSpieler spieler) {
    TSpielzustand& z = zustand_;
    // The score is the computer's: the human's gain is its loss.
    const int vorzeichen = spieler == TSpieler::Computer ? +1 : -1;
    z.Spielbewertung += vorzeichen * ZugBewerten(z.Stellung, z.AmZug, z.LetzterZug);
    beobachter_.BewertungGeaendert(z.Spielbewertung);
    const bool grundlinienzug = vorzeichen * z.Spielbewertung > Grundlinienschwelle;
    z.Gegner = AndereSeite(z.AmZug);
    const bool geschlagen = z.Stellung(z.LetzterZug.NachZeile, z.LetzterZug.NachSpalte).Besitzer == z.Gegner;
    if (geschlagen) --z.Figurenzahl[z.Gegner];
    ZugAusfuehren(z.Stellung, z.LetzterZug);
    beobachter_.ZugGespielt({spieler, z.AmZug, z.LetzterZug, geschlagen, grundlinienzug});
    return GewinnPruefen(z.Stellung, z.LetzterZug.NachZeile, z.LetzterZug.NachSpalte, z.AmZug, z.Gegner, z.Figurenzahl);
}

void TSpiel::ComputerzugSpielen() {
    TSpielzustand& z = zustand_;
    const bool gewonnen = ZugSpielen(TSpieler::Computer);
    z.AmZug = z.Gegner;
    if (gewonnen) {
        beobachter_.MeldungSetzen("Du hast verloren!!");
        SpielBeenden(TSpielende::ComputerGewinnt);
    } else {
        ZugrechtMelden();
    }
}

void TSpiel::Aufgeben() {
    TSpielzustand& z = zustand_;
    if (!z.SpielLaeuft) return;
    // A piece selected when resigning would never see its second click: unmark it now.
    if (z.ErsterKlick) {
        z.ErsterKlick = false;
        beobachter_.AuswahlGeaendert(z.KlickZug.VonZeile, z.KlickZug.VonSpalte, false);
    }
    beobachter_.MeldungSetzen("Du hast aufgegeben!");
    SpielBeenden(TSpielende::Aufgegeben);
}

void TSpiel::UhrTakt() {
    if (!zustand_.SpielLaeuft) return;
    // Each tick adds the nominal period, so the clock lags when long events delay the ticks.
    zustand_.SpielerZeit += UhrTaktMs;
    beobachter_.UhrGeaendert(TSpieler::Mensch, zustand_.SpielerZeit);
}

void TSpiel::StufeWaehlen(TStufe stufe) {
    if (zustand_.SpielLaeuft) return;
    stufe_ = stufe;
    zugwahl_.StufeSetzen(stufe);
    beobachter_.StufeGewaehlt(stufe);
}

TZugwahlEingabe TSpiel::Lage() const {
    const TSpielzustand& z = zustand_;
    return {z.Stellung, z.AmZug, z.Spielbewertung, z.Zugzahl};
}

void TSpiel::RechenzeitBuchen(TTageszeit beginn) {
    zustand_.ComputerZeit += static_cast<std::uint32_t>(ZeitDifferenz(beginn, uhr_.Jetzt()));
    beobachter_.UhrGeaendert(TSpieler::Computer, zustand_.ComputerZeit);
}

TComputerSchritt TSpiel::ComputerSchritt() {
    if (Zugrecht() != TZugrecht::Computer) return TComputerSchritt::Keiner;
    switch (phase_) {
        case TPhase::Auflisten: {
            const TTageszeit beginn = uhr_.Jetzt();
            zugwahl_.ZugBeginnen(Lage());
            if (zugwahl_.Uebergelaufen()) beobachter_.MeldungSetzen(UeberlaufMeldung);
            phase_ = TPhase::Bewerten;
            RechenzeitBuchen(beginn);
            return TComputerSchritt::KandidatenGelistet;
        }
        case TPhase::Bewerten: {
            const TTageszeit beginn = uhr_.Jetzt();
            const TZugwahlSchritt schritt = zugwahl_.Schritt(zufall_);
            if (zugwahl_.Uebergelaufen()) beobachter_.MeldungSetzen(UeberlaufMeldung);
            if (schritt == TZugwahlSchritt::ZugGewaehlt) {
                zustand_.LetzterZug = zugwahl_.GewaehlterZug();
                phase_ = TPhase::Ausspielen;
            }
            RechenzeitBuchen(beginn);
            if (schritt == TZugwahlSchritt::KandidatBewertet) return TComputerSchritt::KandidatBewertet;
            if (schritt == TZugwahlSchritt::ZugGewaehlt) return TComputerSchritt::ZugGewaehlt;
            beobachter_.MeldungSetzen(KeinZugText);
            SpielBeenden(TSpielende::ComputerOhneZug);
            return TComputerSchritt::KeinZug;
        }
        case TPhase::Ausspielen:
            phase_ = TPhase::Auflisten;
            ComputerzugSpielen();
            return TComputerSchritt::ZugGespielt;
    }
    return TComputerSchritt::Keiner;
}
