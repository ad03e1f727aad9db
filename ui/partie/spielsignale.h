// What the game tells (TSpielBeobachter) as Qt signals of the same names and
// arguments, so that each part of the window listens for what concerns it:
// the labels, the board, its cells for screen readers, the announcer and the
// computer's turn. The game reports to Beobachter(); the receivers are called
// in the order they connected, all within the game's call.
#pragma once

#include <QObject>
#include <cstdint>

#include "spiel/spielbeobachter.h"

class TSpielSignale : public QObject {
    Q_OBJECT

public:
    explicit TSpielSignale(QObject* eltern = nullptr);

    // The observer to hand the game; it lives as long as this object.
    TSpielBeobachter& Beobachter() { return weiterleitung_; }

signals:
    void NichtsZuMelden();
    void SpielBegonnen(TSeite spielerseite);
    void StellungGeaendert(const TStellung& stellung);
    void ZugGespielt(const TGespielterZug& zug);
    void AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt);
    void EingabeVerworfen(TVerworfen wie, TRegelbruch bruch);
    void BewertungGeaendert(std::int32_t spielbewertung);
    void UhrGeaendert(TSeite seite, std::uint32_t millisekunden);
    void ZugrechtGeaendert(TZugrecht zugrecht);
    void AktionenGeaendert(TAktionen aktionen);
    void StufeGewaehlt(TStufe stufe);
    void ZuglisteUebergelaufen();
    void SpielBeendet(TSpielende grund);

private:
    // The signals' names are the observer's, so the observer is a member of its own.
    class TWeiterleitung : public TSpielBeobachter {
    public:
        explicit TWeiterleitung(TSpielSignale& signale) : s_(signale) {}
        void NichtsZuMelden() override;
        void SpielBegonnen(TSeite spielerseite) override;
        void StellungGeaendert(const TStellung& stellung) override;
        void ZugGespielt(const TGespielterZug& zug) override;
        void AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt) override;
        void EingabeVerworfen(TVerworfen wie, TRegelbruch bruch) override;
        void BewertungGeaendert(std::int32_t spielbewertung) override;
        void UhrGeaendert(TSeite seite, std::uint32_t millisekunden) override;
        void ZugrechtGeaendert(TZugrecht zugrecht) override;
        void AktionenGeaendert(TAktionen aktionen) override;
        void StufeGewaehlt(TStufe stufe) override;
        void ZuglisteUebergelaufen() override;
        void SpielBeendet(TSpielende grund) override;

    private:
        TSpielSignale& s_;
    };

    TWeiterleitung weiterleitung_{*this};
};
