/*
 * Looks up board keys in the key table and joins the table's help words into one running text.
 */
#include "ui/worte/tasten.h"

const TTaste* Brettaste(Qt::Key taste) {
    for (const TTaste& t : Tasten)
        if (t.Ort == TTastenort::Brett && t.Taste.key() == taste) return &t;
    return nullptr;
}

QString Tastenhilfe() {
    QString hilfe;
    for (const TTaste& t : Tasten) {
        const QString worte = QString::fromUtf8(t.Hilfe);
        if (worte.isEmpty()) continue;
        // "R liest die Reihe" is followed by a comma, "S die Spalte." only by a space.
        if (!hilfe.isEmpty()) hilfe += hilfe.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(", ");
        hilfe += worte;
    }
    return hilfe;
}

QString Brettbeschreibung() {
    return QStringLiteral("Pfeiltasten wählen ein Feld, Eingabe nimmt oder zieht eine Figur. F1 nennt alle Tasten.");
}
