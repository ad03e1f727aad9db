/*
 * Turns the human's input and the computer's steps into changes of zustand_ and reports them to
 * the observer. A human move passes from FeldGewaehlt through the rule check to SpielerzugSpielen;
 * the computer's turn advances by calls of ComputerSchritt, with phase_ holding its place, until
 * ComputerzugSpielen. Both paths meet in ZugSpielen, whose Folge decides between the next turn and
 * SpielBeenden. The right to move is derived from SpielLaeuft and the side to move, so a change to
 * either must be followed by ZugrechtMelden.
 */
#include "spiel/spiel.h"

#include "core/bedrohung.h"
#include "core/stellung.h"
#include "core/zugpruefung.h"
#include "spiel/zugspielen.h"

namespace {

// In the order Starten, Aufgeben, StufeWaehlen: between games one may start or change the level,
// during a game only resign.
constexpr TAktionen Leerlauf{true, false, true};
constexpr TAktionen SpielLaeuft{false, true, false};

}  // namespace

TSpiel::TSpiel(TSpielBeobachter& beobachter, TUhr& uhr, TZufall& zufall)
    : beobachter_(beobachter), uhr_(uhr), zufall_(zufall) {
    // Room for far longer games than are ever played: recording a move allocates nothing.
    zustand_.Zuege.reserve(ZugReserve);
    // zugwahl_ keeps a bare pointer; helfer_ is declared before it and so is destroyed after it.
    zugwahl_.HelferSetzen(&helfer_);
}

TZugrecht TSpiel::Zugrecht() const {
    if (!zustand_.SpielLaeuft) return TZugrecht::Niemand;
    return zustand_.SpielerAmZug() ? TZugrecht::Mensch : TZugrecht::Computer;
}

void TSpiel::ZugrechtMelden() { beobachter_.ZugrechtGeaendert(Zugrecht()); }

void TSpiel::Vorstellen() {
    beobachter_.StufeGewaehlt(Stufe());
    beobachter_.AktionenGeaendert(zustand_.SpielLaeuft ? SpielLaeuft : Leerlauf);
    ZugrechtMelden();
    beobachter_.NichtsZuMelden();
}

// SpielLaeuft, the move list and the clocks stay as they are, so without a running game Zugrecht
// still answers Niemand. Resetting phase_ drops a computer turn listed for the old position.
void TSpiel::StellungVorgeben(const TStellung& stellung, TSeite amZug, std::int32_t spielbewertung) {
    zustand_.Stellung = stellung;
    zustand_.AmZug = amZug;
    zustand_.Spielbewertung = spielbewertung;
    zustand_.Figurenzahl = {0, 0};
    for (const TFigur& figur : stellung.Felder)
        if (figur.Besitzer != Leer) ++zustand_.Figurenzahl[figur.Besitzer];
    phase_ = TPhase::Auflisten;
    beobachter_.StellungGeaendert(zustand_.Stellung);
    ZugrechtMelden();
}

void TSpiel::Starten(TSeite spielerseite) {
    TSpielzustand& z = zustand_;
    Grundstellung(z.Stellung);
    z.Spielbewertung = 0;
    z.Figurenzahl = {12, 12};
    z.AmZug = Weiss;
    z.SpielGestartet = true;
    z.SpielLaeuft = true;
    z.Auswahl.reset();
    z.Zeit = {0, 0};
    // The first tick then counts from here and not from an earlier game.
    letzterTakt_ = uhr_.Millisekunden();
    z.Spielerseite = spielerseite;
    z.Zuege.clear();
    // A turn of an earlier game still under way is dropped with it.
    phase_ = TPhase::Auflisten;

    beobachter_.SpielBegonnen(spielerseite);
    beobachter_.UhrGeaendert(Weiss, 0);
    beobachter_.UhrGeaendert(Schwarz, 0);
    beobachter_.AktionenGeaendert(SpielLaeuft);
    beobachter_.NichtsZuMelden();
    beobachter_.BewertungGeaendert(0);
    beobachter_.StellungGeaendert(z.Stellung);
    ZugrechtMelden();
}

void TSpiel::SpielBeenden(TSpielende grund) {
    // A resignation can come while the computer values its candidates: its
    // turn ends with the game, so no move is played on the finished board.
    phase_ = TPhase::Auflisten;
    helfer_.Aufgeben();
    // Cleared before ZugrechtMelden, which would otherwise still name a side to move.
    zustand_.SpielLaeuft = false;
    beobachter_.AktionenGeaendert(Leerlauf);
    ZugrechtMelden();
    beobachter_.SpielBeendet(grund);
}

bool TSpiel::AuswahlLoesen() {
    if (!zustand_.Auswahl) return false;
    // Copied before the reset, because the report still needs the field.
    const TFeldNr feld = *zustand_.Auswahl;
    zustand_.Auswahl.reset();
    beobachter_.AuswahlGeaendert(feld, false);
    return true;
}

void TSpiel::AuswahlAufheben() {
    if (!zustand_.SpielLaeuft || !AuswahlLoesen()) return;
    beobachter_.EingabeVerworfen(TVerworfen::Abgelegt, TRegelbruch::Keiner);
}

void TSpiel::FeldGewaehlt(TFeldNr feld) {
    TSpielzustand& z = zustand_;
    if (!z.SpielLaeuft || !z.SpielerAmZug() || feld.Nr >= Brettgroesse * Brettgroesse) return;

    if (!z.Auswahl) {
        const TRegelbruch bruch = FigurPruefen(z.Stellung, feld, z.AmZug);
        if (bruch == TRegelbruch::Keiner) {
            z.Auswahl = feld;
            beobachter_.AuswahlGeaendert(feld, true);
        } else {
            beobachter_.EingabeVerworfen(TVerworfen::Abgelehnt, bruch);
        }
        return;
    }

    const TFeldNr von = *z.Auswahl;
    // The selection goes before the move is checked, so a refused target also costs the picked-up
    // piece and the human begins again with the first field.
    AuswahlLoesen();
    const TFeldzug zug{von, feld};
    if (const TRegelbruch bruch = ZugPruefen(z.Stellung, zug, z.AmZug); bruch != TRegelbruch::Keiner) {
        beobachter_.EingabeVerworfen(TVerworfen::Abgelehnt, bruch);
        return;
    }
    SpielerzugSpielen(zug);
}

// Reports a played move: the score when it was scored, then the move.
void TSpiel::ZugMelden(const TGespielterZug& gespielt) {
    if (gespielt.Folge != TZugfolge::GrundlinieNichtGeklaert) beobachter_.BewertungGeaendert(zustand_.Spielbewertung);
    beobachter_.ZugGespielt(gespielt);
}

void TSpiel::SpielerzugSpielen(TFeldzug zug) {
    const TGespielterZug gespielt = ZugSpielen(zustand_, zug);
    ZugMelden(gespielt);
    // Each ending returns at once, so NichtsZuMelden goes out only when the game continues.
    switch (gespielt.Folge) {
        case TZugfolge::GrundlinieNichtGeklaert: SpielBeenden(TSpielende::GrundlinieNichtGeklaert); return;
        case TZugfolge::Gewonnen: SpielBeenden(TSpielende::Gewonnen); return;
        case TZugfolge::GrundlinieBesetzt: SpielBeenden(TSpielende::Verloren); return;
        case TZugfolge::Weiter: break;
    }
    beobachter_.NichtsZuMelden();
    ZugrechtMelden();
}

void TSpiel::ComputerzugSpielen() {
    const TGespielterZug gespielt = ZugSpielen(zustand_, zugwahl_.GewaehlterZug());
    ZugMelden(gespielt);
    // With a score below the base-line threshold the candidates were captures on that line only;
    // had there been none, the turn would have ended as ComputerOhneZug before this point.
    if (gespielt.Folge == TZugfolge::Gewonnen)
        SpielBeenden(TSpielende::ComputerGewinnt);
    else
        ZugrechtMelden();
}

void TSpiel::Aufgeben() {
    TSpielzustand& z = zustand_;
    if (!z.SpielLaeuft) return;
    // A piece selected when resigning would never see its second field: unmark it now.
    AuswahlLoesen();
    SpielBeenden(TSpielende::Aufgegeben);
}

void TSpiel::UhrTakt() {
    if (!zustand_.SpielLaeuft) return;
    const TSeite seite = zustand_.Spielerseite;
    const std::int64_t jetzt = uhr_.Millisekunden();
    // Adds the time gone by, whoever is to move: ticks at 100, 250 and 300 ms after the start add
    // 100, 150 and 50.
    zustand_.Zeit[seite] += static_cast<std::uint32_t>(jetzt - letzterTakt_);
    letzterTakt_ = jetzt;
    beobachter_.UhrGeaendert(seite, zustand_.Zeit[seite]);
}

void TSpiel::StufeWaehlen(TStufe stufe) {
    if (zustand_.SpielLaeuft) return;
    zugwahl_.StufeSetzen(stufe);
    beobachter_.StufeGewaehlt(stufe);
}

void TSpiel::RechenzeitBuchen(std::int64_t beginn) {
    const TSeite seite = zustand_.Computerseite();
    zustand_.Zeit[seite] += static_cast<std::uint32_t>(uhr_.Millisekunden() - beginn);
    beobachter_.UhrGeaendert(seite, zustand_.Zeit[seite]);
}

// Three candidates take six calls: one lists them, three value one each, one finds the list empty
// and settles the choice, and one plays it.
TComputerSchritt TSpiel::ComputerSchritt() {
    if (Zugrecht() != TZugrecht::Computer) return TComputerSchritt::Keiner;
    switch (phase_) {
        case TPhase::Auflisten: {
            const std::int64_t beginn = uhr_.Millisekunden();
            // The turn works on a copy of the position taken here, so whoever replaces the board
            // in between must also reset phase_.
            zugwahl_.ZugBeginnen(ZugwahlEingabe(zustand_));
            if (zugwahl_.Uebergelaufen()) beobachter_.ZuglisteUebergelaufen();
            phase_ = TPhase::Bewerten;
            RechenzeitBuchen(beginn);
            return TComputerSchritt::KandidatenGelistet;
        }
        case TPhase::Bewerten: {
            const std::int64_t beginn = uhr_.Millisekunden();
            const TZugwahlSchritt schritt = zugwahl_.Schritt(zufall_);
            if (zugwahl_.Uebergelaufen()) beobachter_.ZuglisteUebergelaufen();
            if (schritt == TZugwahlSchritt::ZugGewaehlt) phase_ = TPhase::Ausspielen;
            // Booked before the branch that may end the game, so this step's time is reported
            // ahead of SpielBeendet.
            RechenzeitBuchen(beginn);
            if (schritt == TZugwahlSchritt::KandidatBewertet) return TComputerSchritt::KandidatBewertet;
            if (schritt == TZugwahlSchritt::ZugGewaehlt) return TComputerSchritt::ZugGewaehlt;
            SpielBeenden(TSpielende::ComputerOhneZug);
            return TComputerSchritt::KeinZug;
        }
        case TPhase::Ausspielen:
            // Without this the computer's next turn would play the old choice again instead of
            // listing anew.
            phase_ = TPhase::Auflisten;
            ComputerzugSpielen();
            return TComputerSchritt::ZugGespielt;
    }
    return TComputerSchritt::Keiner;
}
