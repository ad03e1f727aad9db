#include "ui/tests/affe_pruefung.h"

#include <QDir>

#include "core/notation.h"
#include "core/stellung.h"

namespace {

QString Text(const TStellung& stellung, TSeite amZug) {
    return QString::fromStdString(StellungSchreiben(stellung, amZug));
}

}  // namespace

TAffenPruefung::TAffenPruefung(TBrunicForm& form) : form_(form), vorher_(form.Zustand()) {
    zugLabelVorher_ = form_.ZugLabel->text();
    meldungVorher_ = form_.MeldungStatusBar->Panel(0)->text();
    connect(&form_, &TBrunicForm::ComputerSchrittGetan, this, [this](TComputerSchritt schritt) {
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
    const TSpielzustand& z = form_.Zustand();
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
    const TSpielzustand& z = form_.Zustand();
    const bool bewegt = !Gleich(z.Stellung, vorher_.Stellung);
    if (bewegt && quelle == TQuelle::Computerzug) ++Computerzuege;
    // A finished game's canvas may keep old colours or lose its pieces to a colour command: it is compared only
    // right after the move that ended the game. A candidate event draws nothing.
    if ((z.SpielLaeuft && quelle == TQuelle::Ereignis) || bewegt) Brett();
    vorher_ = z;
    zugLabelVorher_ = form_.ZugLabel->text();
    meldungVorher_ = form_.MeldungStatusBar->Panel(0)->text();
}

void TAffenPruefung::Uebergang(TQuelle quelle) {
    const TSpielzustand& z = form_.Zustand();
    const TSpielzustand& v = vorher_;
    if (z.SpielLaeuft && !v.SpielLaeuft) {
        // A new game: the start position, the score and the counts reset.
        AFFE_PRUEFEN(quelle != TQuelle::Computerzug);
        AFFE_PRUEFEN(Gleich(z.Stellung, Startstellung()));
        AFFE_PRUEFEN(z.Zugzahl == 0 && z.AmZug == Weiss);
        verfolgung_.NeuesSpiel();
        ++Spiele;
    } else if (!Gleich(z.Stellung, v.Stellung)) {
        // One move of the side to move, in a running game; the computer's only in its own event.
        const TZug zug = z.LetzterZug;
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
    if (z.FigurenZeigen) AFFE_PRUEFEN(z.Spielbewertung == verfolgung_.Summe);
}

void TAffenPruefung::Steuerung() {
    const TSpielzustand& z = form_.Zustand();
    // Before the first game the position is not set up and not shown.
    if (z.FigurenZeigen) {
        const TFigurenzahl gezaehlt = Gezaehlt(z.Stellung);
        AFFE_PRUEFEN(gezaehlt[Weiss] <= 12 && gezaehlt[Schwarz] <= 12);
        if (!verfolgung_.Unbewertet) AFFE_PRUEFEN(z.Figurenzahl == gezaehlt);
    }
    AFFE_PRUEFEN(!z.ErsterKlick || (z.SpielLaeuft && z.SpielerAmZug()));

    // No computer turn runs after the end or while the human is to move, and one always runs while the computer is.
    AFFE_PRUEFEN(form_.ComputerzugTakt->isActive() == (z.SpielLaeuft && !z.SpielerAmZug()));
    const bool hand = z.SpielLaeuft && z.SpielerAmZug();
    AFFE_PRUEFEN(form_.SpielFeldPaintBox->cursor().shape() == (hand ? Qt::PointingHandCursor : Qt::ArrowCursor));

    if (z.FigurenZeigen) {
        AFFE_PRUEFEN(form_.SpielerStartButton->isEnabled() == !z.SpielLaeuft);
        AFFE_PRUEFEN(form_.CompStartButton->isEnabled() == !z.SpielLaeuft);
        AFFE_PRUEFEN(form_.AufgebenButton->isEnabled() == z.SpielLaeuft);
        for (const QAction* stufe : {form_.AnfaengerMenuItem, form_.FortgeschrittenerMenuItem, form_.ProfiMenuItem})
            AFFE_PRUEFEN(stufe->isEnabled() == !z.SpielLaeuft);
        AFFE_PRUEFEN(form_.SpielerUhrTakt->isActive() == z.SpielLaeuft);
        AFFE_PRUEFEN(form_.SpielerZeitLabel->text() == QString::fromStdString(ZeitText(z.SpielerZeit)));
        AFFE_PRUEFEN(form_.ComputerZeitLabel->text() == QString::fromStdString(ZeitText(z.ComputerZeit)));
        AFFE_PRUEFEN(form_.MeldungStatusBar->Panel(1)->text() == QString::number(z.Spielbewertung));
        AFFE_PRUEFEN(form_.SpalteALabel->text() == (z.SpielerWeiss ? QStringLiteral("A") : QStringLiteral("F")));
        AFFE_PRUEFEN(form_.Zeile1Label->text() == (z.SpielerWeiss ? QStringLiteral("1") : QStringLiteral("6")));
    }
    AFFE_PRUEFEN(!form_.RemisButton->isEnabled());
    // One check mark in each radio group of the menus.
    AFFE_PRUEFEN(form_.AnfaengerMenuItem->isChecked() + form_.FortgeschrittenerMenuItem->isChecked() +
                     form_.ProfiMenuItem->isChecked() ==
                 1);
    AFFE_PRUEFEN(form_.SpielfeldschwarzweissMenuItem->isChecked() != form_.SpielfeldrotgruenMenuItem->isChecked());
    AFFE_PRUEFEN(form_.FigurenschwarzweissMenuItem->isChecked() != form_.FigurenrotgruenMenuItem->isChecked());
}

// The colours are the ones the menus show as chosen: a command that checks one scheme and draws another fails.
void TAffenPruefung::Brett() {
    const TSpielzustand& z = form_.Zustand();
    const TFeldFarben feld = form_.SpielfeldrotgruenMenuItem->isChecked() ? SpielfeldRotGruen : SpielfeldSchwarzWeiss;
    const TFigurFarben figur = form_.FigurenrotgruenMenuItem->isChecked() ? FigurenRotGruen : FigurenSchwarzWeiss;
    const QImage& ist = form_.SpielFeldPaintBox->Bild();
    const int feldGroesse = form_.Geometrie().FeldGroesse();
    const QImage& soll = vergleich_.Zeichnen(z, feldGroesse, feld, figur);
    ++Brettvergleiche;
    const QString proben = FeldProbenAbweichung(ist, z, feldGroesse, feld, figur);
    if (ist == soll && proben.isEmpty()) return;
    const QString pfad = QDir::temp().filePath(QStringLiteral("morvex-affe-"));
    ist.save(pfad + QStringLiteral("brett.png"));
    soll.save(pfad + QStringLiteral("soll.png"));
    Melden(QStringLiteral("the board's canvas is not the game's position (%1; saved as %2brett.png and %2soll.png)")
               .arg(proben.isEmpty() ? QStringLiteral("pixels differ") : proben, pfad));
}
