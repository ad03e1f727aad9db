/*
 * Turns the board's present state into German sentences to be spoken. The line sentences first
 * collect six fields in screen order and then pass them with a title to one common wording step.
 * The piece sentences scan the position by size, shape and field, and gather field names for the
 * chosen side. Nothing is kept between calls, and until a game has started the pieces in the
 * position are not read out.
 */
#include "ui/zugang/uebersicht.h"

#include <QStringList>
#include <array>

#include "core/stellung.h"
#include "ui/brett/brett.h"
#include "ui/worte/figurtexte.h"

namespace {

QString Feld(TFeldNr feld) { return QString::fromStdString(Feldtext(feld)); }

// The shape alone, in the plural or not: the size is said once for all its kinds.
QString Formwort(TFigurenform form, bool mehrzahl) {
    switch (form) {
        case Kreis: return mehrzahl ? QStringLiteral("Kreise") : QStringLiteral("Kreis");
        case Quadrat: return mehrzahl ? QStringLiteral("Quadrate") : QStringLiteral("Quadrat");
        // A triangle leaves the switch for the return below, so the function has a result on each
        // path.
        case Dreieck: break;
    }
    return mehrzahl ? QStringLiteral("Dreiecke") : QStringLiteral("Dreieck");
}

// "A", "B und C", "A, B und C".
QString Aufzaehlung(const QStringList& teile) {
    // Without this check an empty list would reach last(), and a single name would get a stray "
    // und " in front. Three names split into "A, B" and "C".
    if (teile.size() < 2) return teile.join(QString());
    return teile.mid(0, teile.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") + teile.last();
}

// The occupied fields of a line in the order given, each with its piece; the empty ones are summed up.
QString Linie(const TBrett& brett, const QString& titel, const std::array<TFeldNr, Brettgroesse>& felder) {
    const TSpielzustand& z = brett.Zustand();
    QStringList besetzt;
    for (TFeldNr feld : felder) {
        const TFigur& figur = z.Stellung[feld];
        // Before the start the fields count as empty whatever the position holds, so the line ends
        // as "Reihe 3 leer."
        if (z.SpielGestartet && figur.Besitzer != Leer)
            besetzt << Feld(feld) + QLatin1Char(' ') + FigurBeschreibung(figur, brett.Farbschema().Figuren);
    }
    if (besetzt.isEmpty()) return titel + QStringLiteral(" leer.");
    // The size is taken before the addition: with one to five occupied fields the rest is summed
    // up, with six nothing is left to sum up.
    if (besetzt.size() < Brettgroesse) besetzt << QStringLiteral("sonst leer");
    return titel + QStringLiteral(": ") + besetzt.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// The screen's row or column through feld as the player sees it, in steps of (dx, dy) from the end they start at.
std::array<TFeldNr, Brettgroesse> Bildschirmlinie(const TBrett& brett, TFeldNr feld, int dx, int dy) {
    const TBrettGeometrie geometrie = brett.Geometrie();
    std::array<TFeldNr, Brettgroesse> felder{};
    // Goes back a whole board length to reach the starting edge, which relies on Nachbar stopping
    // at the edge. For a column dy is -1, so this jump is +6 rows down the screen and the steps
    // then lead upwards.
    TFeldNr schritt = geometrie.Nachbar(feld, -dx * Brettgroesse, -dy * Brettgroesse);
    for (TFeldNr& platz : felder) {
        platz = schritt;
        schritt = geometrie.Nachbar(schritt, dx, dy);
    }
    return felder;
}

}  // namespace

QString Reihenuebersicht(const TBrett& brett, TFeldNr feld) {
    // The title comes from the field's own name, "3" out of "C3", while the order of the fields
    // comes from the screen.
    return Linie(brett, QStringLiteral("Reihe ") + Feld(feld).mid(1), Bildschirmlinie(brett, feld, 1, 0));
}

QString Spaltenuebersicht(const TBrett& brett, TFeldNr feld) {
    return Linie(brett, QStringLiteral("Spalte ") + Feld(feld).left(1), Bildschirmlinie(brett, feld, 0, -1));
}

QString Figurenuebersicht(const TBrett& brett, bool eigene) {
    const TSpielzustand& z = brett.Zustand();
    if (!z.SpielGestartet) return QStringLiteral("Noch kein Spiel, das Brett ist leer.");
    const TSeite seite = eigene ? z.Spielerseite : z.Computerseite();
    // Large before small, circles, squares, triangles; within a kind the fields in the order of their names.
    QStringList arten;
    int anzahl = 0;
    for (const TFigurengroesse groesse : {Gross, Klein})
        for (const TFigurenform form : {Kreis, Quadrat, Dreieck}) {
            // A sample piece that stands on no field; it only supplies the words for this kind.
            const TFigur art{form, groesse, seite};
            QStringList felder;
            for (int spalte = 1; spalte <= Brettgroesse; ++spalte)
                for (int zeile = Brettgroesse; zeile >= 1; --zeile) {
                    const TFigur& figur = z.Stellung[TFeldNr(zeile, spalte)];
                    if (figur.Besitzer == seite && figur.Form == form && figur.Groesse == groesse)
                        felder << Feld(TFeldNr(zeile, spalte));
                }
            if (felder.isEmpty()) continue;
            anzahl += static_cast<int>(felder.size());
            // The number picks the wording: one field gives "kleines Dreieck C2", two give "große
            // Kreise B1 und E1".
            arten << (felder.size() == 1 ? FigurOhneArtikel(art) : ArtMehrzahl(art)) + QLatin1Char(' ') +
                         Aufzaehlung(felder);
        }
    if (anzahl == 0)
        return eigene ? QStringLiteral("Du hast keine Figur mehr.") : QStringLiteral("Morvex hat keine Figur mehr.");
    // Lower case, since it follows "Du hast" or "Morvex hat".
    const QString zahl = anzahl == 1 ? QStringLiteral("eine Figur") : QStringLiteral("%1 Figuren").arg(anzahl);
    return (eigene ? QStringLiteral("Du hast ") : QStringLiteral("Morvex hat ")) + zahl + QStringLiteral(": ") +
           arten.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString Figurenkurz(const TBrett& brett, bool eigene) {
    const TSpielzustand& z = brett.Zustand();
    if (!z.SpielGestartet) return QStringLiteral("Noch kein Spiel, das Brett ist leer.");
    const TSeite seite = eigene ? z.Spielerseite : z.Computerseite();
    // The starting position to compare with; the game's own position stays untouched.
    TStellung start;
    Grundstellung(start);
    QStringList teile;
    int anzahl = 0;
    int inGrundstellung = 0;  // sizes whose six pieces all stand where they started
    for (const TFigurengroesse groesse : {Gross, Klein}) {
        QStringList arten;
        int zahl = 0;
        bool amStart = true;
        for (const TFigurenform form : {Kreis, Quadrat, Dreieck}) {
            QStringList felder;
            for (int spalte = 1; spalte <= Brettgroesse; ++spalte)
                for (int zeile = Brettgroesse; zeile >= 1; --zeile) {
                    const TFeldNr feld(zeile, spalte);
                    const TFigur& figur = z.Stellung[feld];
                    if (figur.Besitzer != seite || figur.Form != form || figur.Groesse != groesse) continue;
                    felder << Feld(feld);
                    const TFigur& dort = start[feld];
                    // Compares kind and owner, not the single piece: two large circles that have
                    // swapped places still count as unmoved, a circle on a square's starting field
                    // does not. One mismatch settles it for the whole size.
                    amStart = amStart && dort.Besitzer == seite && dort.Form == form && dort.Groesse == groesse;
                }
            if (felder.isEmpty()) continue;
            zahl += static_cast<int>(felder.size());
            arten << Formwort(form, felder.size() > 1) + QLatin1Char(' ') + felder.join(QLatin1Char(' '));
        }
        anzahl += zahl;
        // A size with no pieces left is dropped, otherwise "Groß: " would be spoken with nothing
        // after it.
        if (zahl == 0) continue;
        // Both conditions are needed: after one capture the other five may all stand where they
        // started, yet their fields must still be named. Brettgroesse serves here as the number of
        // pieces of one size, six.
        if (zahl == Brettgroesse && amStart) {
            ++inGrundstellung;
            teile << (groesse == Gross ? QStringLiteral("Große in Grundstellung")
                                       : QStringLiteral("Kleine in Grundstellung"));
        } else {
            teile << (groesse == Gross ? QStringLiteral("Groß: ") : QStringLiteral("Klein: ")) +
                         arten.join(QStringLiteral(", "));
        }
    }
    if (anzahl == 0)
        return eigene ? QStringLiteral("Du hast keine Figur mehr.") : QStringLiteral("Morvex hat keine Figur mehr.");
    const QString zahl = anzahl == 1 ? QStringLiteral("Eine Figur") : QStringLiteral("%1 Figuren").arg(anzahl);
    // Both sizes are complete only with 6 + 6 = 12 pieces. With 6 + 5 the counter is 1, and the
    // sentence below names the complete size and lists the other.
    if (inGrundstellung == 2) return zahl + QStringLiteral(", alle in Grundstellung.");
    return zahl + QStringLiteral(". ") + teile.join(QStringLiteral(". ")) + QLatin1Char('.');
}
