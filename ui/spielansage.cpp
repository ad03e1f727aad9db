#include "ui/spielansage.h"

#include "core/stellung.h"
#include "spiel/spiel.h"
#include "ui/ansage.h"
#include "ui/brett.h"
#include "ui/brettzugang.h"
#include "ui/figurtexte.h"

namespace {

QString Feld(TFeldNr feld) { return QString::fromStdString(Feldtext(feld.Zeile(), feld.Spalte())); }

// "Du ziehst mit dem kleinen Dreieck von C2 nach C3 und schlägst den großen Kreis."
QString Zugsatz(const TGespielterZug& zug) {
    const TFeldzug felder = AlsFeldzug(zug.Zug);
    const bool mensch = zug.Spieler == TSpieler::Mensch;
    QString satz = QStringLiteral("%1 %2 von %3 nach %4")
                       .arg(mensch ? QStringLiteral("Du ziehst") : QStringLiteral("Morvex zieht"),
                            MitDerFigur(zug.Figur), Feld(felder.Von), Feld(felder.Nach));
    if (zug.Grundlinienzug)
        satz += mensch ? QStringLiteral(" auf die Grundlinie von Morvex") : QStringLiteral(" auf deine Grundlinie");
    if (zug.Geschlagen)
        satz += QStringLiteral(" und %1 %2")
                    .arg(mensch ? QStringLiteral("schlägst") : QStringLiteral("schlägt"),
                         GeschlageneFigur(*zug.Geschlagen, !mensch));
    return satz + QLatin1Char('.');
}

}  // namespace

TSpielAnsage::TSpielAnsage(TAnsager& ansager, const TBrett& brett) : ansager_(ansager), brett_(brett) {}

void TSpielAnsage::MeldungGesetzt(const std::string& text) { meldung_ = QString::fromStdString(text); }

void TSpielAnsage::SpielBegonnen(TSeite spielerseite) {
    // The colour the player sees on the pieces and on the start button.
    const bool rotGruen = brett_.FigurRotGruen();
    const QString farbe = spielerseite == Weiss ? (rotGruen ? QStringLiteral("Grün") : QStringLiteral("Weiß"))
                                                : (rotGruen ? QStringLiteral("Rot") : QStringLiteral("Schwarz"));
    ansager_.Ansagen(spielerseite == Weiss
                         ? QStringLiteral("Neues Spiel. Du spielst %1 und ziehst zuerst.").arg(farbe)
                         : QStringLiteral("Neues Spiel. Du spielst %1, Morvex zieht zuerst.").arg(farbe));
}

void TSpielAnsage::ZugGespielt(const TGespielterZug& zug) { ansager_.Ansagen(Zugsatz(zug)); }

void TSpielAnsage::AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt) {
    if (ausgewaehlt) ansager_.Ansagen(FeldName(brett_, feld) + QStringLiteral(" gewählt."));
}

// A refused piece or move is said in the words of its message; a piece put back, as such.
void TSpielAnsage::EingabeVerworfen(TVerworfen wie) {
    ansager_.Ansagen(wie == TVerworfen::Abgelehnt ? meldung_ : QStringLiteral("Auswahl aufgehoben."));
}

void TSpielAnsage::SpielBeendet(TSpielende grund) { ansager_.Ansagen(QString::fromStdString(Endetext(grund))); }
