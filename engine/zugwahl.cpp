#include "engine/zugwahl.h"

#include "engine/suche.h"
#include "engine/zugerzeugung.h"

void TZugwahl::StufeSetzen(TStufe stufe) {
    Rechentiefe = Suchtiefen(stufe).Rechentiefe;
    Volltiefe = Suchtiefen(stufe).Volltiefe;
}

void TZugwahl::ZugBeginnen(const TZugwahlEingabe& lage, TMeldungsZiel& meldung) {
    // Below -700 the opponent has a piece on the mover's base line: only
    // capturing it can save the game.
    if (lage.Spielbewertung < -Grundlinienschwelle)
        GrundlinienSchlaegeErzeugen(lage.Stellung, lage.AmZug, Kandidatenliste);
    else
        AlleZuegeErzeugen(lage.Stellung, lage.AmZug, Kandidatenliste, meldung);
    BesteBewertung = -9999;
    kandidatBewertet_ = false;
}

TZugwahlSchritt TZugwahl::Schritt(const TZugwahlEingabe& lage, TZufall& zufall, TMeldungsZiel& meldung) {
    if (!ListeNichtLeer(Kandidatenliste))
        // BesterZug still holds the previous turn's move when no candidate
        // was valued in this one; that move must never be played.
        return kandidatBewertet_ ? TZugwahlSchritt::ZugGewaehlt : TZugwahlSchritt::KeinZug;

    const TFeldzug kandidat = ZugHolen(Kandidatenliste);
    const std::int32_t wert = Suche(lage.Stellung, kandidat, lage.AmZug, static_cast<unsigned>(Volltiefe),
                                    static_cast<unsigned>(Rechentiefe), meldung);
    if (wert > BesteBewertung) {
        BesteBewertung = wert;
        BesterZug = kandidat;
        kandidatBewertet_ = true;
    } else if (wert == BesteBewertung && (lage.Zugzahl < 50 || lage.Spielbewertung > -30) &&
               zufall.Zufallszahl() < 0.3) {
        // Equal values are decided at random, except in a long game that
        // the mover is losing, where the first of them is kept.
        BesterZug = kandidat;
    }
    return TZugwahlSchritt::KandidatBewertet;
}

bool ZugWaehlen(TZugwahl& zugwahl, const TZugwahlEingabe& lage, TZufall& zufall, TMeldungsZiel& meldung, TZug& zug) {
    zugwahl.ZugBeginnen(lage, meldung);
    TZugwahlSchritt schritt = TZugwahlSchritt::KandidatBewertet;
    while ((schritt = zugwahl.Schritt(lage, zufall, meldung)) == TZugwahlSchritt::KandidatBewertet) {
    }
    if (schritt == TZugwahlSchritt::KeinZug) return false;
    zug = zugwahl.GewaehlterZug();
    return true;
}
