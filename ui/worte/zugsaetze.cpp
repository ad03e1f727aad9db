/*
 * Turns recorded plies and a game's final position into German sentences. Comparing a ply's side
 * with the human's side decides whether it is told as "Du" or as Morvex. Zugsatz builds the full
 * wording, which the read-back functions number and join, or extend with the base-line warning;
 * Ansagesatz picks a shorter wording for a ply just played. Endeerklaerung works from the position
 * instead and searches a base line for the piece that decided the game. Nothing is kept between
 * calls.
 */
#include "ui/worte/zugsaetze.h"

#include <QStringList>
#include <optional>

#include "core/stellung.h"
#include "ui/worte/figurtexte.h"

namespace {

QString Feld(TFeldNr feld) { return QString::fromStdString(Feldtext(feld)); }

// The first piece of seite on the base line of the other side, which it has reached.
std::optional<TFeldNr> FigurAufGrundlinie(const TSpielzustand& z, TSeite seite) {
    // Columns count from 1 upwards, so with two such pieces the one in the lower column is named.
    const int zeile = Zielreihe(seite);
    for (int spalte = 1; spalte <= Brettgroesse; ++spalte)
        if (z.Stellung[TFeldNr(zeile, spalte)].Besitzer == seite) return TFeldNr(zeile, spalte);
    return std::nullopt;
}

// "dein kleiner Kreis auf C6", "der große Kreis von Morvex auf A1", capitalised as a sentence's start.
QString SteherAm(const TSpielzustand& z, TFeldNr feld) {
    const TFigur& figur = z.Stellung[feld];
    QString text = FigurAlsSubjekt(figur, figur.Besitzer == z.Spielerseite) + QStringLiteral(" auf ") + Feld(feld);
    // The literal " auf " keeps the string from being empty, so index 0 exists.
    text[0] = text[0].toUpper();
    return text;
}

QString KeinZugBisher() { return QStringLiteral("Noch kein Zug in diesem Spiel."); }

// An empty consequence returns the sentence unchanged, so no blank is left hanging at its end.
QString MitFolge(const QString& satz, const TGespielterZug& zug, TSeite spielerseite) {
    const QString folge = Grundliniensatz(zug, spielerseite);
    return folge.isEmpty() ? satz : satz + QLatin1Char(' ') + folge;
}

// "A2 nach B3, du schlägst das kleine Dreieck.", "A5 nach A6, Grundlinie von Morvex."
QString EigenerKurzsatz(const TGespielterZug& zug) {
    QString satz = Feld(zug.Zug.Von) + QStringLiteral(" nach ") + Feld(zug.Zug.Nach);
    // The flag says whether the captured piece is the human's: false here, true in Antwortsatz.
    if (zug.Geschlagen) satz += QStringLiteral(", du schlägst ") + GeschlageneFigur(*zug.Geschlagen, false);
    if (zug.Grundlinienzug) satz += QStringLiteral(", Grundlinie von Morvex");
    return satz + QLatin1Char('.');
}

// "Morvex: B3 nach A2, kleines Dreieck.", "Morvex schlägt deinen kleinen Kreis: ...", "Morvex auf deiner
// Grundlinie und schlägt dein großes Quadrat: ..."
QString Antwortsatz(const TGespielterZug& zug, TSeite spielerseite) {
    QString vorn = QStringLiteral("Morvex");
    if (zug.Grundlinienzug) vorn += QStringLiteral(" auf deiner Grundlinie");
    // "und" is needed only between two parts. A capture alone gives "Morvex schlägt ...:", a
    // base-line move alone "Morvex auf deiner Grundlinie:".
    if (zug.Grundlinienzug && zug.Geschlagen) vorn += QStringLiteral(" und");
    if (zug.Geschlagen) vorn += QStringLiteral(" schlägt ") + GeschlageneFigur(*zug.Geschlagen, true);
    return MitFolge(vorn + QStringLiteral(": ") + Feld(zug.Zug.Von) + QStringLiteral(" nach ") + Feld(zug.Zug.Nach) +
                        QStringLiteral(", ") + FigurOhneArtikel(zug.Figur) + QLatin1Char('.'),
                    zug, spielerseite);
}

}  // namespace

// i counts from 0 and must be below Zuege.size(), as it is not checked here; i = 2 is read as "Zug
// 3".
QString NummerierterZug(const TSpielzustand& spiel, std::size_t i) {
    return QStringLiteral("Zug %1: %2").arg(i + 1).arg(Zugsatz(spiel.Zuege[i], spiel.Spielerseite));
}

// Only the computer's branch goes through MitFolge, so the player's own base-line move is
// announced without the warning that LetzterZugVoll would add.
QString Ansagesatz(const TGespielterZug& zug, TSeite spielerseite) {
    return zug.Seite == spielerseite ? EigenerKurzsatz(zug) : Antwortsatz(zug, spielerseite);
}

QString LetzterZugVoll(const TSpielzustand& spiel) {
    // back() on an empty vector is undefined, so the empty game must be answered first.
    if (spiel.Zuege.empty()) return KeinZugBisher();
    return MitFolge(Zugsatz(spiel.Zuege.back(), spiel.Spielerseite), spiel.Zuege.back(), spiel.Spielerseite);
}

QString Zugsatz(const TGespielterZug& zug, TSeite spielerseite) {
    const bool mensch = zug.Seite == spielerseite;
    QString satz = QStringLiteral("%1 %2 von %3 nach %4")
                       .arg(mensch ? QStringLiteral("Du ziehst") : QStringLiteral("Morvex zieht"),
                            MitDerFigur(zug.Figur), Feld(zug.Zug.Von), Feld(zug.Zug.Nach));
    if (zug.Grundlinienzug)
        satz += mensch ? QStringLiteral(" auf die Grundlinie von Morvex") : QStringLiteral(" auf deine Grundlinie");
    // The mover always takes the other side's piece, hence !mensch: when Morvex captures, the
    // piece is told as the human's.
    if (zug.Geschlagen)
        satz += QStringLiteral(" und %1 %2")
                    .arg(mensch ? QStringLiteral("schlägst") : QStringLiteral("schlägt"),
                         GeschlageneFigur(*zug.Geschlagen, !mensch));
    return satz + QLatin1Char('.');
}

QString Grundliniensatz(const TGespielterZug& zug, TSeite spielerseite) {
    // The warning makes sense only while the game goes on. A base-line move that already decided
    // it has another Folge and yields an empty string, which MitFolge takes as nothing to add.
    if (!zug.Grundlinienzug || zug.Folge != TZugfolge::Weiter) return {};
    const QString pronomen = FigurPronomen(zug.Figur);
    if (zug.Seite != spielerseite) return QStringLiteral("Schlage %1 sofort, sonst hast du verloren.").arg(pronomen);
    return QStringLiteral("Morvex muss %1 sofort schlagen, sonst hast du gewonnen.").arg(pronomen);
}

QString LetzteZuege(const TSpielzustand& spiel) {
    const std::vector<TGespielterZug>& zuege = spiel.Zuege;
    if (zuege.empty()) return KeinZugBisher();
    QStringList saetze{QStringLiteral("Letzte Züge, der neueste zuerst.")};
    // bis is the lowest index to read. With 7 plies it is 3, giving "Zug 7" down to "Zug 4"; with
    // 2 plies the comparison prevents an unsigned subtraction below zero.
    const std::size_t bis = zuege.size() > LetzteZuegeAnzahl ? zuege.size() - LetzteZuegeAnzahl : 0;
    // The test uses the old i and the body the decremented one, so the loop starts at size - 1 and
    // still includes index 0 without needing a negative value.
    for (std::size_t i = zuege.size(); i-- > bis;) saetze << NummerierterZug(spiel, i);
    return saetze.join(QLatin1Char(' '));
}

QString GanzesSpiel(const TSpielzustand& spiel) {
    const std::vector<TGespielterZug>& zuege = spiel.Zuege;
    if (zuege.empty()) return KeinZugBisher();
    QStringList saetze{QStringLiteral("Alle %1 Züge von Anfang an.").arg(zuege.size())};
    for (std::size_t i = 0; i < zuege.size(); ++i) saetze << NummerierterZug(spiel, i);
    return saetze.join(QLatin1Char(' '));
}

QString Endeerklaerung(TSpielende grund, const TSpielzustand& z) {
    const TSeite mensch = z.Spielerseite, computer = z.Computerseite();
    switch (grund) {
        case TSpielende::Gewonnen:
        case TSpielende::ComputerGewinnt: {
            const TSeite sieger = grund == TSpielende::Gewonnen ? mensch : computer;
            // The loser having no piece explains the win alone, so it is tested before the base
            // line is searched. If neither reason fits the position, the result is empty and the
            // caller has to cope with that.
            if (z.Figurenzahl[AndereSeite(sieger)] == 0)
                return sieger == mensch ? QStringLiteral("Morvex hat keine Figur mehr.")
                                        : QStringLiteral("Du hast keine Figur mehr.");
            if (const auto feld = FigurAufGrundlinie(z, sieger))
                return SteherAm(z, *feld) +
                       (sieger == mensch ? QStringLiteral(" steht auf der Grundlinie von Morvex")
                                         : QStringLiteral(" steht auf deiner Grundlinie")) +
                       QStringLiteral(" und kann nicht geschlagen werden.");
            return {};
        }
        // Both reasons concern a computer piece on the human's base line and differ in tense and
        // wording.
        case TSpielende::GrundlinieNichtGeklaert:
        case TSpielende::Verloren: {
            const auto feld = FigurAufGrundlinie(z, computer);
            // If no such piece is found in z, a general subject and the matching feminine pronoun
            // "sie" keep the sentence whole.
            const QString steher = feld ? SteherAm(z, *feld) : QStringLiteral("Eine Figur von Morvex");
            const QString pronomen = feld ? FigurPronomen(z.Stellung[*feld]) : QStringLiteral("sie");
            if (grund == TSpielende::GrundlinieNichtGeklaert)
                return steher + QStringLiteral(" stand auf deiner Grundlinie, und du hast %1 nicht sofort geschlagen.")
                                    .arg(pronomen);
            return steher +
                   QStringLiteral(" steht noch auf deiner Grundlinie: dein Zug dorthin hat %1 nicht geschlagen.")
                       .arg(pronomen);
        }
        // Having no move can mean that a human piece on the computer's base line cannot be
        // captured, which is the more telling reason and is tried first.
        case TSpielende::ComputerOhneZug:
            if (const auto feld = FigurAufGrundlinie(z, mensch))
                return SteherAm(z, *feld) +
                       QStringLiteral(" steht auf der Grundlinie von Morvex, und Morvex kann %1 nicht schlagen.")
                           .arg(FigurPronomen(z.Stellung[*feld]));
            return QStringLiteral("Keine Figur von Morvex kann ziehen.");
        case TSpielende::Aufgegeben: return QStringLiteral("Damit hat Morvex das Spiel gewonnen.");
    }
    // A grund that matches no case gets an empty sentence.
    return {};
}
