/*
 * Builds German phrases for a piece from its size, shape and owner. The shape decides the gender,
 * and the gender together with the article before it decides the adjective's ending. Phrases
 * without an article share one strong ending, while those with an article choose their endings
 * themselves.
 */
#include "ui/worte/figurtexte.h"

namespace {

// "Kreis", "Quadrat", "Dreieck".
QString Formname(TFigurenform form) {
    // There is no default: a new shape needs its own case here, or its name comes out empty.
    switch (form) {
        case Kreis: return QStringLiteral("Kreis");
        case Quadrat: return QStringLiteral("Quadrat");
        case Dreieck: return QStringLiteral("Dreieck");
    }
    return {};
}

// The ending of an adjective before the piece's name without an article: "kleiner Kreis", "kleines Quadrat".
QString StarkeEndung(const TFigur& figur) { return figur.Form == Kreis ? QStringLiteral("er") : QStringLiteral("es"); }

}  // namespace

// A large Quadrat gives "groß" + "es" + " " + "Quadrat".
QString FigurOhneArtikel(const TFigur& figur) {
    return (figur.Groesse == Gross ? QStringLiteral("groß") : QStringLiteral("klein")) + StarkeEndung(figur) +
           QLatin1Char(' ') + Formname(figur.Form);
}

// One plural ending serves all three shapes: Kreise, Quadrate, Dreiecke.
QString ArtMehrzahl(const TFigur& figur) {
    return (figur.Groesse == Gross ? QStringLiteral("große ") : QStringLiteral("kleine ")) + Formname(figur.Form) +
           QLatin1Char('e');
}

// Both adjectives take the same ending, as in "roter großer Kreis". Every owner other than Weiss
// is named as black or red, so an empty field must not be passed in.
QString FigurBeschreibung(const TFigur& figur, TFarbwahl figurfarben) {
    const bool weiss = figur.Besitzer == Weiss;
    const QString farbe = figurfarben == TFarbwahl::RotGruen
                              ? (weiss ? QStringLiteral("grün") : QStringLiteral("rot"))
                              : (weiss ? QStringLiteral("weiß") : QStringLiteral("schwarz"));
    return farbe + StarkeEndung(figur) + QLatin1Char(' ') + FigurOhneArtikel(figur);
}

QString MitDerFigur(const TFigur& figur) {
    return QStringLiteral("mit dem %1 %2").arg(figur.Groesse == Gross ? "großen" : "kleinen", Formname(figur.Form));
}

QString GeschlageneFigur(const TFigur& figur, bool deine) {
    const bool gross = figur.Groesse == Gross;
    // Only the masculine accusative changes the article, and after "den" and "deinen" alike the
    // adjective ends in "en".
    if (figur.Form == Kreis)
        return QStringLiteral("%1 %2 Kreis").arg(deine ? "deinen" : "den", gross ? "großen" : "kleinen");
    // "dein" shows no gender, so the adjective must: "großes"; after "das" it is only "große".
    if (deine) return QStringLiteral("dein %1 %2").arg(gross ? "großes" : "kleines", Formname(figur.Form));
    return QStringLiteral("das %1 %2").arg(gross ? "große" : "kleine", Formname(figur.Form));
}

QString FigurAlsSubjekt(const TFigur& figur, bool deine) {
    // In the nominative "dein" has no ending for either gender, so the phrase without an article
    // fits behind it unchanged.
    if (deine) return QStringLiteral("dein ") + FigurOhneArtikel(figur);
    const QString groesse = figur.Groesse == Gross ? QStringLiteral("große") : QStringLiteral("kleine");
    return QStringLiteral("%1 %2 %3 von Morvex")
        .arg(figur.Form == Kreis ? QStringLiteral("der") : QStringLiteral("das"), groesse, Formname(figur.Form));
}

QString FigurPronomen(const TFigur& figur) {
    return figur.Form == Kreis ? QStringLiteral("ihn") : QStringLiteral("es");
}
