#include "engine/zugwahl.h"

#include "engine/suche.h"
#include "engine/zugerzeugung.h"

void TZugwahl::ZugBeginnen(const TZugwahlEingabe& eingabe) {
    stellung_ = TMaskenstellung(eingabe.Stellung);
    amZug_ = eingabe.AmZug;
    spielbewertung_ = eingabe.Spielbewertung;
    zugzahl_ = eingabe.Zugzahl;
    // Below -700 the opponent has a piece on the mover's base line: only
    // capturing it can save the game.
    if (spielbewertung_ < -Grundlinienschwelle)
        GrundlinienSchlaegeErzeugen(stellung_, amZug_, Kandidatenliste);
    else
        AlleZuegeErzeugen(stellung_, amZug_, Kandidatenliste);
    zaehler_ = {};
    genommen_ = 0;
    mitHelfern_ = helfer_ != nullptr && helfer_->Helfer() > 0;
    if (mitHelfern_) {
        const TSuchtiefen tiefen = Suchtiefen(stufe_);
        helfer_->Beginnen(stellung_, amZug_, static_cast<unsigned>(tiefen.Volltiefe),
                          static_cast<unsigned>(tiefen.Rechentiefe), Kandidatenliste);
    }
    uebergelaufen_ = Kandidatenliste.Verworfen != 0;
    BesteBewertung = -9999;
    kandidatBewertet_ = false;
}

TZugwahlSchritt TZugwahl::Schritt(TZufall& zufall) {
    uebergelaufen_ = false;
    if (!ListeNichtLeer(Kandidatenliste))
        // BesterZug still holds the previous turn's move when no candidate
        // was valued in this one; that move must never be played.
        return kandidatBewertet_ ? TZugwahlSchritt::ZugGewaehlt : TZugwahlSchritt::KeinZug;

    const TFeldzug kandidat = ZugHolen(Kandidatenliste);
    std::int32_t wert = 0;
    if (mitHelfern_) {
        const TKandidatenwert& bewertet = helfer_->Holen(genommen_);
        wert = bewertet.Wert;
        zaehler_ += bewertet.Zaehler;
        uebergelaufen_ = bewertet.Zaehler.Verworfen != 0;
    } else {
        const std::uint64_t verworfen = zaehler_.Verworfen;
        const TSuchtiefen tiefen = Suchtiefen(stufe_);
        wert = Suche(stellung_, kandidat, amZug_, static_cast<unsigned>(tiefen.Volltiefe),
                     static_cast<unsigned>(tiefen.Rechentiefe), zaehler_);
        uebergelaufen_ = zaehler_.Verworfen != verworfen;
    }
    ++genommen_;
    letzterWert_ = wert;
    if (wert > BesteBewertung) {
        BesteBewertung = wert;
        BesterZug = kandidat;
        kandidatBewertet_ = true;
    } else if (wert == BesteBewertung && (zugzahl_ < 50 || spielbewertung_ > -30) && zufall.Zufallszahl() < 0.3) {
        // Equal values are decided at random, except in a long game that
        // the mover is losing, where the first of them is kept.
        BesterZug = kandidat;
    }
    return TZugwahlSchritt::KandidatBewertet;
}

bool ZugWaehlen(TZugwahl& zugwahl, const TZugwahlEingabe& eingabe, TZufall& zufall, TFeldzug& zug) {
    zugwahl.ZugBeginnen(eingabe);
    TZugwahlSchritt schritt = TZugwahlSchritt::KandidatBewertet;
    while ((schritt = zugwahl.Schritt(zufall)) == TZugwahlSchritt::KandidatBewertet) {
    }
    if (schritt == TZugwahlSchritt::KeinZug) return false;
    zug = zugwahl.GewaehlterZug();
    return true;
}
