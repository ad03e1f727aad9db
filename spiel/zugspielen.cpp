/*
 * Plays a move on the game's state without checking the rules, so callers must pass a legal one,
 * and returns its consequence in Folge.
 */
#include "spiel/zugspielen.h"

#include "core/bedrohung.h"
#include "core/stellung.h"
#include "engine/bewertung.h"

TGespielterZug ZugSpielen(TSpielzustand& z, TFeldzug zug) {
    const TSeite seite = z.AmZug, andere = AndereSeite(seite);
    TGespielterZug gespielt{seite, zug, z.Stellung[zug.Von], std::nullopt, false, TZugfolge::Weiter};
    z.AmZug = andere;

    // Judged by the score before the move: at -750, a move ending elsewhere than the base line
    // changes board and move list, but neither score nor piece counts.
    if (z.Bewertung(seite) < -Grundlinienschwelle && zug.Nach.Zeile() != Grundlinie(seite)) {
        gespielt.Folge = TZugfolge::GrundlinieNichtGeklaert;
        ZugAusfuehren(z.Stellung, zug);
        z.Zuege.push_back(gespielt);
        return gespielt;
    }

    z.BewertungAddieren(seite, ZugBewerten(z.Stellung, seite, zug));
    gespielt.Grundlinienzug = z.Bewertung(seite) > Grundlinienschwelle;
    // Refers into the board, so the captured piece must be copied before ZugAusfuehren changes it.
    const TFigur& ziel = z.Stellung[zug.Nach];
    if (ziel.Besitzer == andere) {
        gespielt.Geschlagen = ziel;
        --z.Figurenzahl[andere];
    }
    ZugAusfuehren(z.Stellung, zug);
    if (GewinnPruefen(z.Stellung, zug.Nach, seite, andere, z.Figurenzahl))
        gespielt.Folge = TZugfolge::Gewonnen;
    else if (z.Bewertung(seite) < -Grundlinienschwelle)
        gespielt.Folge = TZugfolge::GrundlinieBesetzt;
    z.Zuege.push_back(gespielt);
    return gespielt;
}

TZugwahlEingabe ZugwahlEingabe(const TSpielzustand& z) {
    // The score is turned to the mover's view: a Spielbewertung of 40 becomes -40 when the human
    // is to move.
    return {z.Stellung, z.AmZug, z.Bewertung(z.AmZug), z.Zugzahl(AndereSeite(z.AmZug))};
}
