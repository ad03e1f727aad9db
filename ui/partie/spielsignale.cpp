/*
 * Turns each call the game makes on its observer into the Qt signal of the same name, with the
 * arguments unchanged. The forwarder keeps no state and decides nothing; it emits through s_, the
 * signal object. Emission happens inside the game's call, so directly connected receivers have run
 * before the game goes on, in the order they connected.
 */
#include "ui/partie/spielsignale.h"

TSpielSignale::TSpielSignale(QObject* eltern) : QObject(eltern) {}

// A new notification needs both its override here and a signal of matching arguments, or listeners
// never hear of it.
void TSpielSignale::TWeiterleitung::NichtsZuMelden() { emit s_.NichtsZuMelden(); }
void TSpielSignale::TWeiterleitung::SpielBegonnen(TSeite spielerseite) { emit s_.SpielBegonnen(spielerseite); }
void TSpielSignale::TWeiterleitung::StellungGeaendert(const TStellung& stellung) {
    emit s_.StellungGeaendert(stellung);
}
void TSpielSignale::TWeiterleitung::ZugGespielt(const TGespielterZug& zug) { emit s_.ZugGespielt(zug); }
void TSpielSignale::TWeiterleitung::AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt) {
    emit s_.AuswahlGeaendert(feld, ausgewaehlt);
}
void TSpielSignale::TWeiterleitung::EingabeVerworfen(TVerworfen wie, TRegelbruch bruch) {
    emit s_.EingabeVerworfen(wie, bruch);
}
void TSpielSignale::TWeiterleitung::BewertungGeaendert(std::int32_t spielbewertung) {
    emit s_.BewertungGeaendert(spielbewertung);
}
void TSpielSignale::TWeiterleitung::UhrGeaendert(TSeite seite, std::uint32_t millisekunden) {
    emit s_.UhrGeaendert(seite, millisekunden);
}
void TSpielSignale::TWeiterleitung::ZugrechtGeaendert(TZugrecht zugrecht) { emit s_.ZugrechtGeaendert(zugrecht); }
void TSpielSignale::TWeiterleitung::AktionenGeaendert(TAktionen aktionen) { emit s_.AktionenGeaendert(aktionen); }
void TSpielSignale::TWeiterleitung::StufeGewaehlt(TStufe stufe) { emit s_.StufeGewaehlt(stufe); }
void TSpielSignale::TWeiterleitung::ZuglisteUebergelaufen() { emit s_.ZuglisteUebergelaufen(); }
void TSpielSignale::TWeiterleitung::SpielBeendet(TSpielende grund) { emit s_.SpielBeendet(grund); }
