#include "ui/zugang/spielansage.h"

#include <utility>

#include "core/stellung.h"
#include "ui/partie/partie.h"
#include "ui/worte/meldungstexte.h"
#include "ui/worte/stufennamen.h"
#include "ui/worte/zugsaetze.h"
#include "ui/zugang/ansage.h"
#include "ui/zugang/brettzugang.h"

namespace {

// The start sentence ends with the level the game is played at.
QString MitStufe(const QString& satz, TStufe stufe) {
    return satz + QStringLiteral(" Spielstärke %1.").arg(Stufenname(stufe));
}

}  // namespace

QString Stufenname(TStufe stufe) { return QString::fromUtf8(StufenTitel(stufe)); }

TSpielAnsage::TSpielAnsage(TAnsager& ansager, const TPartie& partie) : ansager_(ansager), partie_(partie) {
    const TSpielSignale& signale = partie.Signale();
    warteTakt_.setSingleShot(true);
    warteTakt_.setInterval(AntwortWarteMs);
    QObject::connect(&warteTakt_, &QTimer::timeout, [this] { EigenenZugSagen(); });
    // The timer is this object's: its connections go with it.
    const QObject* kontext = &warteTakt_;
    QObject::connect(&signale, &TSpielSignale::SpielBegonnen, kontext, [this](TSeite s) { SpielBegonnen(s); });
    QObject::connect(&signale, &TSpielSignale::ZugGespielt, kontext,
                     [this](const TGespielterZug& zug) { ZugGespielt(zug); });
    QObject::connect(&signale, &TSpielSignale::AuswahlGeaendert, kontext,
                     [this](TFeldNr feld, bool ausgewaehlt) { AuswahlGeaendert(feld, ausgewaehlt); });
    QObject::connect(&signale, &TSpielSignale::EingabeVerworfen, kontext,
                     [this](TVerworfen wie, TRegelbruch bruch) { EingabeVerworfen(wie, bruch); });
    QObject::connect(&signale, &TSpielSignale::SpielBeendet, kontext,
                     [this](TSpielende grund) { SpielBeendet(grund); });
}

void TSpielAnsage::Sagen(const QString& text, TAnsageArt art, bool nachDemMalen) {
    if (!nachDemMalen && !nachDemMalen_.Wartet()) {
        ansager_.Ansagen(text, art);
        return;
    }
    nachDemMalen_.Einreihen([this, text, art] { ansager_.Ansagen(text, art); });
}

void TSpielAnsage::EigenenZugSagen() {
    warteTakt_.stop();
    Sagen(std::exchange(eigenerZug_, QString()), TAnsageArt::Zug);
}

void TSpielAnsage::SpielBegonnen(TSeite spielerseite) {
    EigenenZugSagen();
    ebenAbgelegt_ = false;
    // The colour the player sees on the pieces and on the start button.
    const bool bunt = partie_.Farbschema().Figuren == TFarbwahl::RotGruen;
    const QString farbe = spielerseite == Weiss ? (bunt ? QStringLiteral("Grün") : QStringLiteral("Weiß"))
                                                : (bunt ? QStringLiteral("Rot") : QStringLiteral("Schwarz"));
    Sagen(
        MitStufe(spielerseite == Weiss ? QStringLiteral("Neues Spiel. Du spielst %1 und ziehst zuerst.").arg(farbe)
                                       : QStringLiteral("Neues Spiel. Du spielst %1, Morvex zieht zuerst.").arg(farbe),
                 partie_.Stufe()),
        TAnsageArt::Spielbeginn);
}

// The own move waits a moment for the answer: the ear hears what Morvex did first, and the own move with it.
void TSpielAnsage::ZugGespielt(const TGespielterZug& zug) {
    ebenAbgelegt_ = false;
    const TSeite spielerseite = partie_.Zustand().Spielerseite;
    if (zug.Seite == spielerseite) {
        EigenenZugSagen();
        eigenerZug_ = Ansagesatz(zug, spielerseite);
        warteTakt_.start();
        return;
    }
    const QString eigener = std::exchange(eigenerZug_, QString());
    warteTakt_.stop();
    const QString antwort = Ansagesatz(zug, spielerseite);
    // Said once the board shows the move: the repaint asked for by it goes first.
    Sagen(eigener.isEmpty() ? antwort : antwort + QStringLiteral(" Dein Zug: ") + eigener, TAnsageArt::Zug, true);
}

void TSpielAnsage::AuswahlGeaendert(TFeldNr feld, bool ausgewaehlt) {
    EigenenZugSagen();
    ebenAbgelegt_ = !ausgewaehlt;
    if (ausgewaehlt && !auswahlStill_)
        Sagen(FeldName(partie_.Zustand(), partie_.Farbschema().Figuren, feld) + QStringLiteral(" gewählt."),
              TAnsageArt::Auswahl);
}

// A refused piece or move is said in the words of its message, and a refused move adds that the piece is no
// longer in hand; a piece put back, as such.
void TSpielAnsage::EingabeVerworfen(TVerworfen wie, TRegelbruch bruch) {
    EigenenZugSagen();
    const QString aufgehoben = QStringLiteral("Auswahl aufgehoben.");
    const QString meldung = QString::fromStdString(Regelsatz(bruch));
    if (wie == TVerworfen::Abgelehnt)
        Sagen(ebenAbgelegt_ ? meldung + QLatin1Char(' ') + aufgehoben : meldung, TAnsageArt::Ablehnung);
    else
        Sagen(aufgehoben, TAnsageArt::Auswahl);
    ebenAbgelegt_ = false;
}

// The status bar's words, and why.
void TSpielAnsage::SpielBeendet(TSpielende grund) {
    EigenenZugSagen();
    ebenAbgelegt_ = false;
    const QString warum = Endeerklaerung(grund, partie_.Zustand());
    const QString ende = QString::fromStdString(Endetext(grund));
    Sagen(warum.isEmpty() ? ende : ende + QLatin1Char(' ') + warum, TAnsageArt::Ende);
}
