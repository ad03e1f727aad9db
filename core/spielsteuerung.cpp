/*
 * Turns window events into a game: clicks, timer ticks and menu choices change zustand_, and
 * results go out through fenster_. A human move takes two accepted clicks, is scored and applied,
 * and then wakes AlleZuegeTimer for the computer's turn. That timer and ZugwahlTimer pass their
 * events to zugwahl_, and CompZugEndeTimerTimer plays the move in LetzterZug. ZugSpielen carries
 * out a move for either side, so score, piece counts, board and display advance together. A game
 * ends through SpielBeenden; the handlers of the computer's turn test SpielLaeuft because an event
 * may still arrive afterwards.
 */
#include "core/spielsteuerung.h"

#include <algorithm>

#include "core/bedrohung.h"
#include "core/stellung.h"
#include "core/zugpruefung.h"
#include "engine/bewertung.h"

TSpielsteuerung::TSpielsteuerung(TFenster& fenster, TUhr& uhr, TZufall& zufall)
    : fenster_(fenster), uhr_(uhr), zufall_(zufall) {}

void TSpielsteuerung::FormCreate() {
    zustand_.FigurenZeigen = false;
    zugwahl_.StaerkeSetzen(Fortgeschrittener);
    zustand_.Figurenzahl = {12, 12};
    fenster_.LabelSetzen(TLabel::ZugLabel, "");
    fenster_.MeldungSetzen(Bannertext);
}

// SpielLaeuft, SpielerWeiss and a pending first click keep their values, so a game must have been
// started before, or clicks on the board are ignored. The score panel keeps its old number until
// the next move is scored.
void TSpielsteuerung::StellungVorgeben(const TStellung& stellung, TSeite amZug, std::int32_t spielbewertung) {
    zustand_.Stellung = stellung;
    zustand_.AmZug = amZug;
    zustand_.Gegner = AndereSeite(amZug);
    zustand_.Spielbewertung = spielbewertung;
    zustand_.Figurenzahl = {0, 0};
    for (const auto& reihe : stellung.Felder)
        for (const TFeld& feld : reihe)
            if (feld.Besitzer != Leer) ++zustand_.Figurenzahl[feld.Besitzer];
    fenster_.StellungZeichnen(zustand_.Stellung);
}

void TSpielsteuerung::BewertungZeigen() {
    fenster_.PanelSetzen(TStatusPanel::Bewertung, std::to_string(zustand_.Spielbewertung));
}

// The caller sets SpielerWeiss after this and only then has labels and board drawn, since their
// orientation depends on the human's side.
void TSpielsteuerung::NeuesSpiel(TStellung& stellung) {
    Grundstellung(stellung);
    zustand_.Spielbewertung = 0;
    zustand_.Zugzahl = 0;
    zustand_.Figurenzahl = {12, 12};
    zustand_.AmZug = Weiss;
    zustand_.FigurenZeigen = true;
    zustand_.SpielLaeuft = true;
    zustand_.ErsterKlick = false;
    zustand_.SpielerZeit = 0;
    zustand_.ComputerZeit = 0;
    ComputerzugAbbrechen();

    fenster_.LabelSetzen(TLabel::SpielerZeitLabel, ZeitText(0));
    fenster_.LabelSetzen(TLabel::ComputerZeitLabel, ZeitText(0));
    fenster_.LabelSetzen(TLabel::SpielerZugLabel, "");
    fenster_.LabelSetzen(TLabel::ZugLabel, "");
    SteuerelementeSchalten(true);
    fenster_.MeldungSetzen(Bannertext);
    fenster_.PanelSetzen(TStatusPanel::Bewertung, "0");
    fenster_.CursorSetzen(TCursor::crHandPoint);
}

void TSpielsteuerung::SteuerelementeSchalten(bool spielLaeuft) {
    fenster_.Aktivieren(TSteuerelement::CompStartButton, !spielLaeuft);
    fenster_.Aktivieren(TSteuerelement::SpielerStartButton, !spielLaeuft);
    fenster_.Aktivieren(TSteuerelement::AufgebenButton, spielLaeuft);
    fenster_.Aktivieren(TSteuerelement::AnfaengerMenuItem, !spielLaeuft);
    fenster_.Aktivieren(TSteuerelement::FortgeschrittenerMenuItem, !spielLaeuft);
    fenster_.Aktivieren(TSteuerelement::ProfiMenuItem, !spielLaeuft);
    fenster_.TimerEinschalten(TTimer::SpielZeitTimer, spielLaeuft);
}

void TSpielsteuerung::ComputerzugAbbrechen() {
    fenster_.IntervallSetzen(TTimer::AlleZuegeTimer, 0);
    fenster_.IntervallSetzen(TTimer::ZugwahlTimer, 0);
    fenster_.IntervallSetzen(TTimer::CompZugEndeTimer, 0);
}

void TSpielsteuerung::SpielBeenden() {
    // A resignation can come while the computer values its candidates: its
    // turn ends with the game, so no move is played on the finished board.
    ComputerzugAbbrechen();
    SteuerelementeSchalten(false);
    fenster_.CursorSetzen(TCursor::crDefault);
    zustand_.SpielLaeuft = false;
}

void TSpielsteuerung::SpielerStartButtonClick() {
    NeuesSpiel(zustand_.Stellung);
    zustand_.SpielerWeiss = true;
    fenster_.BeschriftungSetzen();
    fenster_.StellungZeichnen(zustand_.Stellung);
}

void TSpielsteuerung::CompStartButtonClick() {
    NeuesSpiel(zustand_.Stellung);
    // Weiss opens, so the computer moves first here: the hand cursor NeuesSpiel has set for the
    // human is taken back.
    fenster_.CursorSetzen(TCursor::crDefault);
    zustand_.SpielerWeiss = false;
    fenster_.BeschriftungSetzen();
    fenster_.StellungZeichnen(zustand_.Stellung);
    fenster_.IntervallSetzen(TTimer::AlleZuegeTimer, 1);
}

void TSpielsteuerung::AuswahlAufheben() {
    if (!zustand_.SpielLaeuft || !zustand_.ErsterKlick) return;
    fenster_.FeldMarkieren(zustand_.KlickZug.VonSpalte, zustand_.KlickZug.VonZeile);
    zustand_.ErsterKlick = false;
    fenster_.LabelSetzen(TLabel::SpielerZugLabel, "?? - ??");
}

void TSpielsteuerung::SpielFeldPaintBoxMouseDown(int x, int y) {
    if (!zustand_.SpielLaeuft || !zustand_.SpielerAmZug()) return;

    // The outermost pixel lines of the paint box belong to no field: they
    // count as the nearest border field, so no cell off the board is touched.
    const int feldGroesse = fenster_.FeldGroesse();
    // With fields of 50 pixels, x = 299 gives 299 / 50 + 1 = 6; x = 300 would give 7 and is
    // clamped to 6.
    int spalte = std::clamp(x / feldGroesse + 1, 1, Brettgroesse);
    int zeile = std::clamp(y / feldGroesse + 1, 1, Brettgroesse);
    // A human playing Schwarz sees the board turned by 180 degrees: a click in column 1, row 6 of
    // the window means column 6, row 1 of the position.
    if (!zustand_.SpielerWeiss) {
        spalte = 7 - spalte;
        zeile = 7 - zeile;
    }
    TZug& klick = zustand_.KlickZug;

    if (!zustand_.ErsterKlick) {
        klick.VonZeile = static_cast<std::uint8_t>(zeile);
        klick.VonSpalte = static_cast<std::uint8_t>(spalte);
        // The mark is drawn before the test. If the piece is refused, the second call takes it off
        // again, and ErsterKlick stays false, so the next click chooses anew.
        fenster_.FeldMarkieren(spalte, zeile);
        if (FigurPruefen(zustand_.Stellung, klick, zustand_.AmZug, fenster_)) {
            zustand_.ErsterKlick = true;
            fenster_.LabelSetzen(TLabel::SpielerZugLabel, Feldtext(zeile, spalte) + " - ??");
        } else {
            fenster_.FeldMarkieren(spalte, zeile);
            fenster_.LabelSetzen(TLabel::SpielerZugLabel, "?? - ??");
        }
        return;
    }

    // The selection ends here whatever the target: mark and ErsterKlick are cleared before the
    // test, so after a refused move the human must pick a piece again.
    fenster_.FeldMarkieren(klick.VonSpalte, klick.VonZeile);
    klick.NachZeile = static_cast<std::uint8_t>(zeile);
    klick.NachSpalte = static_cast<std::uint8_t>(spalte);
    zustand_.ErsterKlick = false;
    if (!ZugPruefen(zustand_.Stellung, klick, zustand_.AmZug, fenster_)) {
        fenster_.LabelSetzen(TLabel::SpielerZugLabel, "?? - ??");
        return;
    }
    SpielerzugSpielen();
}

void TSpielsteuerung::SpielerzugSpielen() {
    TSpielzustand& z = zustand_;
    fenster_.CursorSetzen(TCursor::crDefault);
    ++z.Zugzahl;
    z.LetzterZug = z.KlickZug;

    // The computer's piece on the human's base line had to be taken by a move onto that line.
    if (z.Spielbewertung > Grundlinienschwelle && z.LetzterZug.NachZeile != Grundlinie(z.Spielerseite())) {
        // This branch bypasses ZugSpielen: the move is shown and applied, but score and piece
        // counts stay as they were.
        fenster_.MeldungSetzen("Du hast verloren! (nicht geklärter Grundlinienzug)");
        fenster_.LabelSetzen(TLabel::SpielerZugLabel, ZugText(z.LetzterZug, false, false));
        ZugAusfuehren(z.Stellung, z.LetzterZug);
        fenster_.ZugZeichnen(z.AmZug, z.LetzterZug);
        SpielBeenden();
        return;
    }

    if (ZugSpielen(-1, TLabel::SpielerZugLabel)) {
        fenster_.MeldungSetzen("Du hast gewonnen!");
        SpielBeenden();
        return;
    }
    z.AmZug = z.Gegner;
    // A move onto the base line passes the first test, but it must also have removed the piece
    // there. A score still above 700 means it did not.
    if (z.Spielbewertung > Grundlinienschwelle) {
        fenster_.MeldungSetzen("Du hast verloren!");
        SpielBeenden();
        return;
    }
    fenster_.MeldungSetzen(Bannertext);
    fenster_.IntervallSetzen(TTimer::AlleZuegeTimer, 1);
}

// The order matters. Value and capture are read while the target still holds its old piece, which
// ZugAusfuehren overwrites; GewinnPruefen needs the position after the move and the count already
// lowered, or the capture of a last piece would go unnoticed.
bool TSpielsteuerung::ZugSpielen(int vorzeichen, TLabel zuglabel) {
    TSpielzustand& z = zustand_;
    z.Spielbewertung += vorzeichen * ZugBewerten(z.Stellung, z.AmZug, z.LetzterZug);
    BewertungZeigen();
    // Turns the score to the mover's view: if a human move brings it to -1010, then -1 * -1010 =
    // 1010 is above 700 and the text gets its #.
    const bool grundlinienzug = vorzeichen * z.Spielbewertung > Grundlinienschwelle;
    z.Gegner = AndereSeite(z.AmZug);
    const bool geschlagen = z.Stellung(z.LetzterZug.NachZeile, z.LetzterZug.NachSpalte).Besitzer == z.Gegner;
    if (geschlagen) --z.Figurenzahl[z.Gegner];
    fenster_.LabelSetzen(zuglabel, ZugText(z.LetzterZug, geschlagen, grundlinienzug));
    ZugAusfuehren(z.Stellung, z.LetzterZug);
    fenster_.ZugZeichnen(z.AmZug, z.LetzterZug);
    return GewinnPruefen(z.Stellung, z.LetzterZug.NachZeile, z.LetzterZug.NachSpalte, z.AmZug, z.Gegner, z.Figurenzahl);
}

void TSpielsteuerung::CompZugEndeTimerTimer() {
    // The timer fires again at its interval until that is 0; without this, the next tick would run
    // ZugSpielen on the same LetzterZug.
    fenster_.IntervallSetzen(TTimer::CompZugEndeTimer, 0);
    // An event already queued when the game ended must not move.
    if (!zustand_.SpielLaeuft) return;
    TSpielzustand& z = zustand_;
    const bool gewonnen = ZugSpielen(+1, TLabel::ZugLabel);
    z.AmZug = z.Gegner;
    // A computer piece on the human's base line that can still be captured does not end the game
    // here; SpielerzugSpielen decides with the human's next move.
    if (gewonnen) {
        fenster_.MeldungSetzen("Du hast verloren!!");
        SpielBeenden();
    } else {
        fenster_.CursorSetzen(TCursor::crHandPoint);
    }
}

void TSpielsteuerung::AufgebenButtonClick() {
    // A piece selected when resigning would never see its second click: unmark it now.
    if (zustand_.ErsterKlick) {
        fenster_.FeldMarkieren(zustand_.KlickZug.VonSpalte, zustand_.KlickZug.VonZeile);
        zustand_.ErsterKlick = false;
    }
    fenster_.MeldungSetzen("Du hast aufgegeben!");
    SpielBeenden();
}

void TSpielsteuerung::SpielZeitTimerTimer() {
    // Each tick adds the nominal interval, so the clock lags when long events delay the ticks.
    zustand_.SpielerZeit += fenster_.Intervall(TTimer::SpielZeitTimer);
    fenster_.LabelSetzen(TLabel::SpielerZeitLabel, ZeitText(zustand_.SpielerZeit));
}

void TSpielsteuerung::AlleZuegeTimerTimer() {
    if (!zustand_.SpielLaeuft) {
        ComputerzugAbbrechen();
        return;
    }
    zugwahl_.AlleZuegeTimerTimer(zustand_, fenster_, uhr_);
}

void TSpielsteuerung::ZugwahlTimerTimer() {
    if (!zustand_.SpielLaeuft) {
        ComputerzugAbbrechen();
        return;
    }
    // False means the computer has no move, which counts as a win for the human.
    if (zugwahl_.ZugwahlTimerTimer(zustand_, fenster_, uhr_, zufall_)) return;
    fenster_.MeldungSetzen(KeinZugText);
    SpielBeenden();
}

void TSpielsteuerung::StaerkeWaehlen(TSpielstaerke staerke, TSteuerelement menuepunkt) {
    zugwahl_.StaerkeSetzen(staerke);
    for (TSteuerelement punkt :
         {TSteuerelement::AnfaengerMenuItem, TSteuerelement::FortgeschrittenerMenuItem, TSteuerelement::ProfiMenuItem})
        fenster_.HakenSetzen(punkt, punkt == menuepunkt);
}

void TSpielsteuerung::AnfaengerMenuItemClick() { StaerkeWaehlen(Anfaenger, TSteuerelement::AnfaengerMenuItem); }

void TSpielsteuerung::FortgeschrittenerMenuItemClick() {
    StaerkeWaehlen(Fortgeschrittener, TSteuerelement::FortgeschrittenerMenuItem);
}

void TSpielsteuerung::ProfiMenuItemClick() { StaerkeWaehlen(Profi, TSteuerelement::ProfiMenuItem); }
