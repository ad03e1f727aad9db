// The main window's side of screen reading: the clocks change without a word,
// the board says its keys, and one key speaks both clocks and the score.
#include <QShortcut>

#include "ui/brunicform.h"
#include "ui/stilleanzeige.h"

void TBrunicForm::ZugangEinrichten() {
    // The clocks are read on demand; ten changes a second would drown every announcement.
    AnzeigeStillSchalten(*SpielerZeitLabel);
    AnzeigeStillSchalten(*ComputerZeitLabel);
    Brett->setAccessibleDescription(
        QStringLiteral("Pfeiltasten, Pos1, Ende, Bild auf und Bild ab wählen ein Feld, Eingabe oder Leertaste "
                       "nimmt die Figur oder zieht sie, Escape legt sie zurück, Z sagt die Zeiten und die "
                       "Bewertung."));
    auto* zeitenTaste = new QShortcut(QKeySequence(Qt::Key_Z), this);
    zeitenTaste->setObjectName(QStringLiteral("ZeitenTaste"));
    connect(zeitenTaste, &QShortcut::activated, this, &TBrunicForm::ZeitenAnsagen);
}

void TBrunicForm::ZeitenAnsagen() {
    QString text = QStringLiteral("Spieler %1, Computer %2").arg(SpielerZeitLabel->text(), ComputerZeitLabel->text());
    const QString bewertung = MeldungStatusBar->Panel(BewertungPanel)->text();
    if (!bewertung.isEmpty()) text += QStringLiteral(", Bewertung %1").arg(bewertung);
    Ansager.Ansagen(text);
}
