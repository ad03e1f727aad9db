#include "ui/spielansage.h"

#include "core/stellung.h"
#include "spiel/spiel.h"
#include "ui/ansage.h"
#include "ui/brett.h"
#include "ui/brettzugang.h"

namespace {

QString Form(const TFigur& figur) {
    switch (figur.Form) {
        case Kreis: return QStringLiteral("Kreis");
        case Quadrat: return QStringLiteral("Quadrat");
        case Dreieck: return QStringLiteral("Dreieck");
    }
    return {};
}

// "mit dem kleinen Dreieck": the dative ends alike for all three shapes.
QString MitDer(const TFigur& figur) {
    return QStringLiteral("mit dem %1 %2").arg(figur.Groesse == Gross ? "großen" : "kleinen", Form(figur));
}

// The captured piece as object: "deinen großen Kreis", "dein kleines Quadrat", "den großen Kreis", "das kleine
// Quadrat". Kreis is masculine, Quadrat and Dreieck neuter.
QString Geschlagene(const TFigur& figur, bool deine) {
    const bool gross = figur.Groesse == Gross;
    if (figur.Form == Kreis)
        return QStringLiteral("%1 %2 Kreis").arg(deine ? "deinen" : "den", gross ? "großen" : "kleinen");
    if (deine) return QStringLiteral("dein %1 %2").arg(gross ? "großes" : "kleines", Form(figur));
    return QStringLiteral("das %1 %2").arg(gross ? "große" : "kleine", Form(figur));
}

QString Feld(int zeile, int spalte) { return QString::fromStdString(Feldtext(zeile, spalte)); }

// The start sentence ends with the level the game is played at.
QString MitStufe(const QString& satz, TStufe stufe) {
    return satz + QStringLiteral(" Spielstärke %1.").arg(Stufenname(stufe));
}

}  // namespace

QString Stufenname(TStufe stufe) {
    switch (stufe) {
        case TStufe::Anfaenger: return QStringLiteral("Anfänger");
        case TStufe::Fortgeschrittener: return QStringLiteral("Fortgeschrittener");
        case TStufe::Profi: return QStringLiteral("Profi");
    }
    return {};
}

TSpielAnsage::TSpielAnsage(TAnsager& ansager, const TBrett& brett) : ansager_(ansager), brett_(brett) {}

void TSpielAnsage::MeldungGesetzt(const std::string& text) {
    // The banner comes back after every move and at each start: it is no news.
    meldung_ = text == Bannertext ? QString() : QString::fromStdString(text);
}

void TSpielAnsage::SpielBegonnen(TSeite spielerseite, TStufe stufe) {
    meldung_.clear();
    abgelegt_ = false;
    // The colour the player sees on the pieces and on the start button.
    const bool rotGruen = brett_.FigurRotGruen();
    const QString farbe = spielerseite == Weiss ? (rotGruen ? QStringLiteral("Grün") : QStringLiteral("Weiß"))
                                                : (rotGruen ? QStringLiteral("Rot") : QStringLiteral("Schwarz"));
    ansager_.Ansagen(MitStufe(spielerseite == Weiss
                                  ? QStringLiteral("Neues Spiel. Du spielst %1 und ziehst zuerst.").arg(farbe)
                                  : QStringLiteral("Neues Spiel. Du spielst %1, Morvex zieht zuerst.").arg(farbe),
                              stufe));
}

void TSpielAnsage::StellungGeaendert(const TStellung& stellung) { vorher_ = stellung; }

void TSpielAnsage::ZugGespielt(const TGespielterZug& zug) {
    abgelegt_ = false;
    ansager_.Ansagen(Zugsatz(zug));
    vorher_ = brett_.Zustand().Stellung;
}

QString TSpielAnsage::Zugsatz(const TGespielterZug& zug) const {
    const TZug& z = zug.Zug;
    const bool mensch = zug.Spieler == TSpieler::Mensch;
    QString satz = QStringLiteral("%1 %2 von %3 nach %4")
                       .arg(mensch ? QStringLiteral("Du ziehst") : QStringLiteral("Morvex zieht"),
                            MitDer(brett_.Zustand().Stellung(z.NachZeile, z.NachSpalte)), Feld(z.VonZeile, z.VonSpalte),
                            Feld(z.NachZeile, z.NachSpalte));
    if (zug.Grundlinienzug)
        satz += mensch ? QStringLiteral(" auf die Grundlinie von Morvex") : QStringLiteral(" auf deine Grundlinie");
    if (zug.Geschlagen)
        satz += QStringLiteral(" und %1 %2")
                    .arg(mensch ? QStringLiteral("schlägst") : QStringLiteral("schlägt"),
                         Geschlagene(vorher_(z.NachZeile, z.NachSpalte), !mensch));
    return satz + QLatin1Char('.');
}

void TSpielAnsage::AuswahlGeaendert(int zeile, int spalte, bool ausgewaehlt) {
    meldung_.clear();
    abgelegt_ = !ausgewaehlt;
    if (ausgewaehlt) ansager_.Ansagen(FeldName(brett_, {zeile, spalte}) + QStringLiteral(" gewählt."));
}

// A refused piece or move is said in the words of its message; a piece put back without one, as such.
void TSpielAnsage::EingabeVerworfen() {
    if (!meldung_.isEmpty())
        ansager_.Ansagen(meldung_);
    else if (abgelegt_)
        ansager_.Ansagen(QStringLiteral("Auswahl aufgehoben."));
    meldung_.clear();
    abgelegt_ = false;
}

// Every end of a game has set its message just before.
void TSpielAnsage::SpielBeendet() {
    ansager_.Ansagen(meldung_);
    meldung_.clear();
    abgelegt_ = false;
}
