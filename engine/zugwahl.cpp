#include "engine/zugwahl.h"

#include "core/stellung.h"
#include "engine/suche.h"
#include "engine/zugerzeugung.h"

namespace {

// The computer's clock counts only the time spent inside its own handlers.
void RechenzeitBuchen(TSpielzustand& zustand, TFenster& fenster, TTageszeit beginn, TTageszeit ende) {
    zustand.ComputerZeit += static_cast<std::uint32_t>(ZeitDifferenz(beginn, ende));
    fenster.LabelSetzen(TLabel::ComputerZeitLabel, ZeitText(zustand.ComputerZeit));
}

}  // namespace

void TZugwahl::StaerkeSetzen(TSpielstaerke staerke) {
    Rechentiefe = staerke.Rechentiefe;
    Volltiefe = staerke.Volltiefe;
}

void TZugwahl::AlleZuegeTimerTimer(TSpielzustand& zustand, TFenster& fenster, TUhr& uhr) {
    const TTageszeit beginn = uhr.Jetzt();
    fenster.IntervallSetzen(TTimer::AlleZuegeTimer, 0);
    fenster.IntervallSetzen(TTimer::ZugwahlTimer, 1);
    // Below -700 the human has a piece on the computer's base line: only
    // capturing it can save the game.
    if (zustand.Spielbewertung < -Grundlinienschwelle)
        GrundlinienSchlaegeErzeugen(zustand.Stellung, zustand.AmZug, Kandidatenliste);
    else
        AlleZuegeErzeugen(zustand.Stellung, zustand.AmZug, Kandidatenliste, fenster);
    BesteBewertung = -9999;
    kandidatBewertet_ = false;
    RechenzeitBuchen(zustand, fenster, beginn, uhr.Jetzt());
}

bool TZugwahl::ZugwahlTimerTimer(TSpielzustand& zustand, TFenster& fenster, TUhr& uhr, TZufall& zufall) {
    const TTageszeit beginn = uhr.Jetzt();
    bool zugGewaehlt = true;
    if (ListeNichtLeer(Kandidatenliste)) {
        const TFeldzug kandidat = ZugHolen(Kandidatenliste);
        const std::int32_t wert = Suche(zustand.Stellung, kandidat, zustand.AmZug, static_cast<unsigned>(Volltiefe),
                                        static_cast<unsigned>(Rechentiefe), fenster);
        if (wert > BesteBewertung) {
            BesteBewertung = wert;
            BesterZug = kandidat;
            kandidatBewertet_ = true;
        } else if (wert == BesteBewertung && (zustand.Zugzahl < 50 || zustand.Spielbewertung > -30) &&
                   zufall.Zufallszahl() < 0.3) {
            // Equal values are decided at random, except in a long game that
            // the computer is losing, where the first of them is kept.
            BesterZug = kandidat;
        }
    } else {
        fenster.IntervallSetzen(TTimer::ZugwahlTimer, 0);
        // BesterZug still holds the previous turn's move when no candidate
        // was valued in this one; that move must never be played.
        zugGewaehlt = kandidatBewertet_;
        if (zugGewaehlt) {
            fenster.IntervallSetzen(TTimer::CompZugEndeTimer, 1);
            zustand.LetzterZug = AlsZug(BesterZug);
        }
    }
    RechenzeitBuchen(zustand, fenster, beginn, uhr.Jetzt());
    return zugGewaehlt;
}
