/*
 * Turns the values that the game and the rule check report into fixed German messages. Each value
 * maps to one text, and an empty string means there is nothing to say. The spoken form is derived
 * from the displayed one, so a changed wording reaches both.
 */
#include "ui/worte/meldungstexte.h"

std::string Bannertext() { return "Morvex – Brunic gegen den Computer"; }

std::string Endetext(TSpielende grund) {
    // Without a default, a value that has no case falls through to the empty text below.
    switch (grund) {
        case TSpielende::Gewonnen: return "Du hast gewonnen!";
        case TSpielende::Verloren: return "Du hast verloren!";
        case TSpielende::GrundlinieNichtGeklaert: return "Du hast verloren! (nicht geklärter Grundlinienzug)";
        case TSpielende::ComputerGewinnt: return "Du hast verloren!!";
        case TSpielende::Aufgegeben: return "Du hast aufgegeben!";
        case TSpielende::ComputerOhneZug: return "Morvex kann nicht mehr ziehen. Du hast gewonnen!";
    }
    return {};
}

std::string Regeltext(TRegelbruch bruch) {
    switch (bruch) {
        case TRegelbruch::Keiner: return {};
        case TRegelbruch::FremdeFigur: return "Es dürfen nur eigene Figuren bewegt werden";
        case TRegelbruch::EigeneFigurGeschlagen: return "Eine eigene Figur kann nicht geschlagen werden";
        case TRegelbruch::KreisRichtung: return "Kreise können nur diagonal oder gerade ziehen.";
        case TRegelbruch::QuadratRichtung: return "Quadrate können nur gerade ziehen.";
        case TRegelbruch::DreieckRichtung: return "Dreiecke können nur diagonal ziehen.";
        case TRegelbruch::ZuWeit: return "Kleine Figuren dürfen nur 1 Feld weit ziehen!";
        case TRegelbruch::ZugwegBesetzt: return "Zugweg nicht frei!";
    }
    // An unhandled value reads like Keiner, so a new rule breach needs its own case above.
    return {};
}

std::string Regelsatz(TRegelbruch bruch) {
    std::string satz = Regeltext(bruch);
    // The empty check must come first, since back() needs a character; it also keeps Keiner from
    // becoming a lone full stop. "Zugweg nicht frei!" stays as it is, "... bewegt werden" gains a
    // full stop.
    if (!satz.empty() && satz.back() != '.' && satz.back() != '!') satz += '.';
    return satz;
}

std::string Ueberlauftext() { return "Stapelüberlauf - bitte Meldung an der Autor!"; }
