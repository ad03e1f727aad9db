#include "ui/tests/affe_pruefung.h"

#include <QCoreApplication>
#include <QDir>
#include <QScreen>

#include "core/notation.h"
#include "core/stellung.h"

namespace {

QString Text(const TStellung& stellung, TSeite amZug) {
    return QString::fromStdString(StellungSchreiben(stellung, amZug));
}

// A sampling that needs no drawing code: the colour three pixels in from each
// field's corner (inside its outline, outside any piece) must be the field's,
// the one at its centre the piece's; a marked field's inverted. The corner of
// the focus field shows the focus frame while it is visible. Returns the first
// field that disagrees, as text; empty when all agree.
QString FeldProbenAbweichung(const QImage& bild, const TSpielzustand& zustand, int feldGroesse, TFeldFarben feldFarben,
                             TFigurFarben figurFarben, std::optional<TFeldNr> rahmen) {
    const int f = feldGroesse;
    for (int zeile = 1; zeile <= Brettgroesse; ++zeile)
        for (int spalte = 1; spalte <= Brettgroesse; ++spalte) {
            // Screen column and row from the left and top: the board is turned for Schwarz.
            const int x = zustand.Spielerseite == Weiss ? spalte : 7 - spalte;
            const int y = zustand.Spielerseite == Weiss ? zeile : 7 - zeile;
            const bool markiert = zustand.SpielLaeuft && zustand.Auswahl == TFeldNr(zeile, spalte);
            const QRgb maske = markiert ? 0x00FFFFFFu : 0u;
            const QRgb feld =
                rahmen == TFeldNr(zeile, spalte)
                    ? qRgb(255, 0, 255)
                    : RgbAusFarbe((zeile + spalte) % 2 == 1 ? feldFarben.Hell : feldFarben.Dunkel) ^ maske;
            const TSeite besitzer = zustand.SpielGestartet ? zustand.Stellung[TFeldNr(zeile, spalte)].Besitzer : Leer;
            const QRgb mitte =
                besitzer == Leer ? RgbAusFarbe((zeile + spalte) % 2 == 1 ? feldFarben.Hell : feldFarben.Dunkel) ^ maske
                                 : RgbAusFarbe(besitzer == Weiss ? figurFarben.Weiss : figurFarben.Schwarz) ^ maske;
            const QRgb eckeIst = bild.pixel((x - 1) * f + 3, (y - 1) * f + 3);
            const QRgb mitteIst = bild.pixel(x * f - f / 2, y * f - f / 2);
            if (eckeIst != feld || mitteIst != mitte)
                return QStringLiteral("field %1: corner #%2 (expected #%3), centre #%4 (expected #%5)")
                    .arg(QString::fromStdString(Feldtext(TFeldNr(zeile, spalte))))
                    .arg(eckeIst & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                    .arg(feld & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                    .arg(mitteIst & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                    .arg(mitte & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
        }
    return {};
}

}  // namespace

TAffenPruefung::TAffenPruefung(const TPartie& partie, TBrunicForm& form)
    : partie_(partie), form_(form), vorher_(partie.Zustand()) {
    zugLabelVorher_ = form_.ZugLabel->text();
    meldungVorher_ = form_.MeldungStatusBar->Panel(0)->text();
    connect(&partie_, &TPartie::ComputerSchrittGetan, this, [this](TComputerSchritt schritt) {
        Nachsehen(schritt == TComputerSchritt::ZugGespielt ? TQuelle::Computerzug : TQuelle::Kandidat);
    });
}

bool TAffenPruefung::Pruefen(const QString& ereignis) {
    ereignis_ = ereignis;
    Nachsehen(TQuelle::Ereignis);
    return fehler_.isEmpty();
}

void TAffenPruefung::Melden(const QString& text) {
    if (!fehler_.isEmpty()) return;
    const TSpielzustand& z = partie_.Zustand();
    const QString wo = quelle_ == TQuelle::Ereignis      ? QStringLiteral("after ")
                       : quelle_ == TQuelle::Computerzug ? QStringLiteral("in the computer's move that followed ")
                                                         : QStringLiteral("in a candidate event that followed ");
    fehler_ = QStringLiteral("%1\n  %2%3\n  position before: %4\n  position now: %5")
                  .arg(text, wo, ereignis_, Text(vorher_.Stellung, vorher_.AmZug), Text(z.Stellung, z.AmZug));
}

#define AFFE_PRUEFEN(bedingung)                                                \
    do {                                                                       \
        if (!(bedingung)) Melden(QStringLiteral("check failed: " #bedingung)); \
    } while (0)

void TAffenPruefung::Nachsehen(TQuelle quelle) {
    if (!fehler_.isEmpty()) return;
    quelle_ = quelle;
    Uebergang(quelle);
    Steuerung();
    const TSpielzustand& z = partie_.Zustand();
    const bool bewegt = !Gleich(z.Stellung, vorher_.Stellung);
    if (bewegt && quelle == TQuelle::Computerzug) ++Computerzuege;
    // A candidate event changes nothing that the board shows.
    if (quelle != TQuelle::Kandidat) Brett();
    vorher_ = z;
    zugLabelVorher_ = form_.ZugLabel->text();
    meldungVorher_ = form_.MeldungStatusBar->Panel(0)->text();
}

void TAffenPruefung::Uebergang(TQuelle quelle) {
    const TSpielzustand& z = partie_.Zustand();
    const TSpielzustand& v = vorher_;
    if (z.SpielLaeuft && !v.SpielLaeuft) {
        // A new game: the start position, the score and the counts reset.
        AFFE_PRUEFEN(quelle != TQuelle::Computerzug);
        AFFE_PRUEFEN(Gleich(z.Stellung, Startstellung()));
        AFFE_PRUEFEN(z.Zuege.empty() && z.AmZug == Weiss);
        verfolgung_.NeuesSpiel();
        ++Spiele;
    } else if (!Gleich(z.Stellung, v.Stellung)) {
        // One move of the side to move, in a running game; the computer's only in its own event.
        const TFeldzug zug = z.LetzterZug();
        const bool computer = quelle == TQuelle::Computerzug;
        if (const char* fehler = verfolgung_.Zug(v, z.Stellung, zug, computer)) Melden(QString::fromUtf8(fehler));
        // The mover's label shows the move, with the marks of a capture or a base-line move after it.
        const QLabel* label = computer ? form_.ZugLabel : form_.SpielerZugLabel;
        AFFE_PRUEFEN(label->text().startsWith(QString::fromStdString(ZugText(zug, false, false))));
        if (!computer) ++Spielerzuege;
    } else {
        AFFE_PRUEFEN(z.Figurenzahl == v.Figurenzahl);
    }
    if (v.SpielLaeuft && !z.SpielLaeuft) ++Enden[form_.MeldungStatusBar->Panel(0)->text()];
    // After the end nothing of the game changes: no move, no new text in the move label or the message.
    if (!v.SpielLaeuft && !z.SpielLaeuft) {
        AFFE_PRUEFEN(z.Spielbewertung == v.Spielbewertung);
        AFFE_PRUEFEN(form_.ZugLabel->text() == zugLabelVorher_);
        AFFE_PRUEFEN(form_.MeldungStatusBar->Panel(0)->text() == meldungVorher_);
    }
    if (z.SpielGestartet) AFFE_PRUEFEN(z.Spielbewertung == verfolgung_.Summe);
}

void TAffenPruefung::Steuerung() {
    const TSpielzustand& z = partie_.Zustand();
    // Before the first game the position is not set up and not shown.
    if (z.SpielGestartet) {
        const TFigurenzahl gezaehlt = Gezaehlt(z.Stellung);
        AFFE_PRUEFEN(gezaehlt[Weiss] <= 12 && gezaehlt[Schwarz] <= 12);
        if (!verfolgung_.Unbewertet) AFFE_PRUEFEN(z.Figurenzahl == gezaehlt);
    }
    AFFE_PRUEFEN(!z.Auswahl.has_value() || (z.SpielLaeuft && z.SpielerAmZug()));

    // No computer turn runs after the end or while the human is to move, and one always runs while the computer is.
    AFFE_PRUEFEN(partie_.ComputerzugTakt().isActive() == (z.SpielLaeuft && !z.SpielerAmZug()));
    const bool hand = z.SpielLaeuft && z.SpielerAmZug();
    AFFE_PRUEFEN(form_.Brett->cursor().shape() == (hand ? Qt::PointingHandCursor : Qt::ArrowCursor));

    if (z.SpielGestartet) {
        AFFE_PRUEFEN(form_.SpielerStartButton->isEnabled() == !z.SpielLaeuft);
        AFFE_PRUEFEN(form_.CompStartButton->isEnabled() == !z.SpielLaeuft);
        AFFE_PRUEFEN(form_.AufgebenButton->isEnabled() == z.SpielLaeuft);
        for (const QAction* stufe :
             {form_.StufenMenuItem(TStufe::Anfaenger), form_.StufenMenuItem(TStufe::Fortgeschrittener),
              form_.StufenMenuItem(TStufe::Profi)})
            AFFE_PRUEFEN(stufe->isEnabled() == !z.SpielLaeuft);
        AFFE_PRUEFEN(partie_.SpielerUhrTakt().isActive() == z.SpielLaeuft);
        AFFE_PRUEFEN(form_.SpielerZeitLabel->text() == QString::fromStdString(ZeitText(z.Zeit[z.Spielerseite])));
        AFFE_PRUEFEN(form_.ComputerZeitLabel->text() == QString::fromStdString(ZeitText(z.Zeit[z.Computerseite()])));
        AFFE_PRUEFEN(form_.MeldungStatusBar->Panel(1)->text() == QString::number(z.Spielbewertung));
        AFFE_PRUEFEN(form_.SpaltenLabels[0]->text() ==
                     (z.Spielerseite == Weiss ? QStringLiteral("A") : QStringLiteral("F")));
        AFFE_PRUEFEN(form_.ZeilenLabels[0]->text() ==
                     (z.Spielerseite == Weiss ? QStringLiteral("1") : QStringLiteral("6")));
    }
    AFFE_PRUEFEN(!form_.RemisButton->isEnabled());
    // One check mark in each radio group of the menus.
    AFFE_PRUEFEN(form_.StufenMenuItem(TStufe::Anfaenger)->isChecked() +
                     form_.StufenMenuItem(TStufe::Fortgeschrittener)->isChecked() +
                     form_.StufenMenuItem(TStufe::Profi)->isChecked() ==
                 1);
    AFFE_PRUEFEN(form_.SpielfeldschwarzweissMenuItem->isChecked() != form_.SpielfeldrotgruenMenuItem->isChecked());
    AFFE_PRUEFEN(form_.FigurenschwarzweissMenuItem->isChecked() != form_.FigurenrotgruenMenuItem->isChecked());
}

// The colours are the ones the menus show as chosen, the orientation and the
// mark follow the game's state: a command that checks one scheme and paints
// another fails, and so does a change of state that the screen does not show.
void TAffenPruefung::Brett() {
    const TSpielzustand& z = partie_.Zustand();
    const TBrett& brett = *form_.Brett;
    const auto wahl = [](const QAction* bunt) {
        return bunt->isChecked() ? TFarbwahl::RotGruen : TFarbwahl::SchwarzWeiss;
    };
    vergleichszustand_ = z;
    vergleichsfarben_ = {wahl(form_.SpielfeldrotgruenMenuItem), wahl(form_.FigurenrotgruenMenuItem)};
    vergleich_.FeldGroesseSetzen(form_.Geometrie().FeldGroesse());
    vergleich_.FarbenAktualisieren();
    // The focus frame is the board's own state, taken over.
    vergleich_.FokusfeldSetzen(brett.Fokusfeld());
    const bool rahmen = brett.RahmenSichtbar();
    QImage soll = vergleich_.Bild(rahmen);
    // What the screen shows: the paints that wait in the loop are done, then the window's pixels are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const QPoint ecke = brett.mapTo(brett.window(), QPoint(0, 0));
    const int kante = Brettgroesse * form_.Geometrie().FeldGroesse() + 1;
    const QImage ist = brett.screen()
                           ->grabWindow(brett.window()->winId(), ecke.x(), ecke.y(), kante, kante)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
    soll = soll.copy(0, 0, kante, kante);
    ++Brettvergleiche;
    const QString proben =
        FeldProbenAbweichung(ist, z, form_.Geometrie().FeldGroesse(), vergleich_.Feldfarben(), vergleich_.Figurfarben(),
                             rahmen ? std::optional<TFeldNr>(brett.Fokusfeld()) : std::nullopt);
    if (ist == soll && proben.isEmpty()) return;
    const QString pfad = QDir::temp().filePath(QStringLiteral("morvex-affe-"));
    ist.save(pfad + QStringLiteral("brett.png"));
    soll.save(pfad + QStringLiteral("soll.png"));
    Melden(
        QStringLiteral("the board on the screen is not the game's position (%1; saved as %2brett.png and %2soll.png)")
            .arg(proben.isEmpty() ? QStringLiteral("pixels differ") : proben, pfad));
}
