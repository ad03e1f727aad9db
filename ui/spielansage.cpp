#include "ui/spielansage.h"

#include <utility>

#include "core/stellung.h"
#include "spiel/spiel.h"
#include "ui/ansage.h"
#include "ui/brett.h"
#include "ui/brettzugang.h"
#include "ui/stufennamen.h"
#include "ui/zugsaetze.h"

namespace {

// The start sentence ends with the level the game is played at.
QString MitStufe(const QString& satz, TStufe stufe) {
    return satz + QStringLiteral(" Spielstärke %1.").arg(Stufenname(stufe));
}

}  // namespace

QString Stufenname(TStufe stufe) { return QString::fromUtf8(StufenTitel(stufe)); }

TSpielAnsage::TSpielAnsage(TAnsager& ansager, const TBrett& brett) : ansager_(ansager), brett_(brett) {
    warteTakt_.setSingleShot(true);
    warteTakt_.setInterval(AntwortWarteMs);
    QObject::connect(&warteTakt_, &QTimer::timeout, [this] { EigenenZugSagen(); });
}

void TSpielAnsage::EigenenZugSagen() {
    warteTakt_.stop();
    ansager_.Ansagen(std::exchange(eigenerZug_, QString()));
}

void TSpielAnsage::MeldungGesetzt(const std::string& text) { meldung_ = QString::fromStdString(text); }

void TSpielAnsage::SpielBegonnen(TSeite spielerseite, TStufe stufe) {
    EigenenZugSagen();
    ebenAbgelegt_ = false;
    // The colour the player sees on the pieces and on the start button.
    const bool rotGruen = brett_.FigurRotGruen();
    const QString farbe = spielerseite == Weiss ? (rotGruen ? QStringLiteral("Grün") : QStringLiteral("Weiß"))
                                                : (rotGruen ? QStringLiteral("Rot") : QStringLiteral("Schwarz"));
    ansager_.Ansagen(MitStufe(spielerseite == Weiss
                                  ? QStringLiteral("Neues Spiel. Du spielst %1 und ziehst zuerst.").arg(farbe)
                                  : QStringLiteral("Neues Spiel. Du spielst %1, Morvex zieht zuerst.").arg(farbe),
                              stufe));
}

// The own move waits a moment for the answer: the ear hears what Morvex did first, and the own move with it.
void TSpielAnsage::ZugGespielt(const TGespielterZug& zug) {
    ebenAbgelegt_ = false;
    const TSeite spielerseite = brett_.Zustand().Spielerseite;
    if (zug.Seite == spielerseite) {
        EigenenZugSagen();
        eigenerZug_ = Ansagesatz(zug, spielerseite);
        warteTakt_.start();
        return;
    }
    const QString eigener = std::exchange(eigenerZug_, QString());
    warteTakt_.stop();
    const QString antwort = Ansagesatz(zug, spielerseite);
    ansager_.Ansagen(eigener.isEmpty() ? antwort : antwort + QStringLiteral(" Dein Zug: ") + eigener);
}

void TSpielAnsage::AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt) {
    EigenenZugSagen();
    ebenAbgelegt_ = !ausgewaehlt;
    if (ausgewaehlt) ansager_.Ansagen(FeldName(brett_, feld) + QStringLiteral(" gewählt."));
}

// A refused piece or move is said in the words of its message, and a refused move adds that the piece is no
// longer in hand; a piece put back, as such.
void TSpielAnsage::EingabeVerworfen(TVerworfen wie) {
    EigenenZugSagen();
    const QString aufgehoben = QStringLiteral("Auswahl aufgehoben.");
    if (wie == TVerworfen::Abgelehnt)
        ansager_.Ansagen(ebenAbgelegt_ ? meldung_ + QLatin1Char(' ') + aufgehoben : meldung_);
    else
        ansager_.Ansagen(aufgehoben);
    ebenAbgelegt_ = false;
}

// The status bar's words, and why.
void TSpielAnsage::SpielBeendet(TSpielende grund) {
    EigenenZugSagen();
    ebenAbgelegt_ = false;
    const QString warum = Endeerklaerung(grund, brett_.Zustand());
    const QString ende = QString::fromStdString(Endetext(grund));
    ansager_.Ansagen(warum.isEmpty() ? ende : ende + QLatin1Char(' ') + warum);
}
