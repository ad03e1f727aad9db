#include "engine/abtausch.h"

#include <array>

#include "core/stellung.h"
#include "engine/aufrufzaehler.h"
#include "engine/bewertung.h"

namespace {

// The nearest piece on each of the eight rays of a target field: everything
// the capture questions about that field need. A recapture empties the
// capturer's field, which was the nearest on its ray, so only that ray is
// looked at again.
class TZielfeld {
public:
    TZielfeld(const TStellung& stellung, int ziel, TMaske belegt) : stellung_(stellung), ziel_(ziel), belegt_(belegt) {
        for (int richtung = 1; richtung <= 8; ++richtung) naechste_[richtung] = NaechstesBelegtes(ziel, richtung, belegt);
    }

    // The two capturers of seite that RueckschlagSuchen names, judged in
    // ray order; false when seite has none.
    bool Schlaeger(TSeite seite, int& billigster, int& bestplatziert) const {
        bool gefunden = false;
        std::int32_t geringstesMaterial = 999;
        std::int32_t besterGewinn = 0;
        for (int richtung = 1; richtung <= 8; ++richtung) {
            if (!Schlaegt(richtung, seite)) continue;
            const int feld = naechste_[richtung];
            const TFeld figur = Figur(feld);
            const std::int32_t material = Materialwert(figur.Form, figur.Groesse);
            if (material < geringstesMaterial) {
                geringstesMaterial = material;
                billigster = feld;
            }
            const std::int32_t gewinn = Lagewert(figur.Form, figur.Groesse, seite, ZeileVon(ziel_), SpalteVon(ziel_)) -
                                        Lagewert(figur.Form, figur.Groesse, seite, ZeileVon(feld), SpalteVon(feld));
            if (!gefunden || gewinn > besterGewinn) {
                besterGewinn = gewinn;
                bestplatziert = feld;
            }
            gefunden = true;
        }
        return gefunden;
    }

    bool Bedroht(TSeite seite) const {
        for (int richtung = 1; richtung <= 8; ++richtung)
            if (Schlaegt(richtung, seite)) return true;
        return false;
    }

    // The piece on feld has moved onto the target.
    void Entfernen(int feld) {
        belegt_ &= ~FeldBit(feld);
        for (int richtung = 1; richtung <= 8; ++richtung)
            if (naechste_[richtung] == feld) naechste_[richtung] = NaechstesBelegtes(ziel_, richtung, belegt_);
    }

    const TFeld& Figur(int feld) const { return stellung_.Felder[feld / Brettgroesse][feld % Brettgroesse]; }

private:
    // Whether the nearest piece on the ray belongs to seite, moves along the
    // ray and reaches the target from where it stands.
    bool Schlaegt(int richtung, TSeite seite) const {
        const int feld = naechste_[richtung];
        if (feld < 0) return false;
        const TFeld& figur = Figur(feld);
        return figur.Besitzer == seite && ZiehtEntlang(figur.Form, richtung) &&
               (figur.Groesse == Gross || (Nachbarn[ziel_] & FeldBit(feld)) != 0);
    }

    const TStellung& stellung_;
    int ziel_;
    TMaske belegt_;
    std::array<int, 9> naechste_{};
};

TSchlagfeld AlsSchlagfeld(int feld) {
    return {static_cast<std::uint8_t>(ZeileVon(feld)), static_cast<std::uint8_t>(SpalteVon(feld))};
}

// The score of a capture on the target for seite: the figure moves from
// feld, the victim is the other side's piece that moved there last.
std::int32_t RueckschlagBewerten(TFeld figur, TFeld opfer, TSeite seite, int feld, int ziel) {
    const int zeile = ZeileVon(ziel), spalte = SpalteVon(ziel);
    return Lagewert(figur.Form, figur.Groesse, seite, zeile, spalte) -
           Lagewert(figur.Form, figur.Groesse, seite, ZeileVon(feld), SpalteVon(feld)) +
           Materialwert(opfer.Form, opfer.Groesse) + Lagewert(opfer.Form, opfer.Groesse, AndereSeite(seite), zeile, spalte);
}

}  // namespace

void RueckschlagSuchen(const TStellung& stellung, int zeile, int spalte, TSeite seite, TSchlagfeld& billigster,
                       TSchlagfeld& bestplatziert) {
    bestplatziert.Zeile = 0;
    const TZielfeld ziel(stellung, FeldNummer(zeile, spalte), BelegungAus(stellung).Alle());
    int billig = -1, best = -1;
    if (!ziel.Schlaeger(seite, billig, best)) return;
    billigster = AlsSchlagfeld(billig);
    bestplatziert = AlsSchlagfeld(best);
}

std::int32_t AbtauschWert(const TStellung& stellung, int vonZeile, int vonSpalte, int nachZeile, int nachSpalte,
                          TSeite seite) {
    return AbtauschWert(stellung, BelegungAus(stellung).Alle(), FeldNummer(vonZeile, vonSpalte),
                        FeldNummer(nachZeile, nachSpalte), seite);
}

// The recapture chain on one field, played out on the ray table instead of
// on copies of the position: each side in turn takes with its chosen piece
// until one has no capturer left. The values are then folded back from the
// last capture, each side taking the exchange only while it pays.
std::int32_t AbtauschWert(const TStellung& stellung, TMaske belegt, int von, int nach, TSeite seite) {
    // One step per capture on the field; at most one per piece on its eight rays.
    std::array<std::int32_t, 4 * Brettgroesse> werte;
    werte[0] = ZugBewerten(stellung, seite, ZeileVon(von), SpalteVon(von), ZeileVon(nach), SpalteVon(nach));
    TZielfeld ziel(stellung, nach, belegt & ~FeldBit(von));
    TFeld aufDemZiel = ziel.Figur(von);
    TSeite zuletzt = seite;
    int schritte = 1;
    for (;;) {
        const TSeite schlagende = AndereSeite(zuletzt);
        int billigster = -1, bestplatziert = -1;
        if (!ziel.Schlaeger(schlagende, billigster, bestplatziert)) break;
        // If the side that moved last could take back, the other side risks only its cheapest piece.
        const int feld = ziel.Bedroht(zuletzt) ? billigster : bestplatziert;
        const TFeld figur = ziel.Figur(feld);
        werte[schritte++] = RueckschlagBewerten(figur, aufDemZiel, schlagende, feld, nach);
        ziel.Entfernen(feld);
        aufDemZiel = figur;
        zuletzt = schlagende;
    }
    Aufrufzaehler.AbtauschWert += static_cast<std::uint64_t>(schritte);

    std::int32_t ergebnis = werte[schritte - 1];
    for (int i = schritte - 2; i >= 0; --i) {
        ergebnis = werte[i] - ergebnis;
        if (ergebnis < 0) ergebnis = 0;
    }
    return ergebnis;
}
