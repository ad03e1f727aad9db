// The pieces in German words, for whatever speaks of them: the board's cells
// for screen readers and the game's announcements. Kreis is masculine,
// Quadrat and Dreieck neuter.
#pragma once

#include <QString>

#include "core/typen.h"
#include "ui/worte/farbschema.h"

// "weißer kleiner Kreis", "schwarzes großes Dreieck", ...; with the red and
// green pieces the colour words follow the pieces.
QString FigurBeschreibung(const TFigur& figur, TFarbwahl figurfarben);

// "mit dem kleinen Dreieck": the dative ends alike for all three shapes.
QString MitDerFigur(const TFigur& figur);

// The captured piece as object: "deinen großen Kreis", "dein kleines
// Quadrat", "den großen Kreis", "das kleine Quadrat".
QString GeschlageneFigur(const TFigur& figur, bool deine);

// As a subject, the human's or the computer's: "dein kleiner Kreis", "das große Quadrat von Morvex".
QString FigurAlsSubjekt(const TFigur& figur, bool deine);

// Without an article, as a subject: "kleiner Kreis", "großes Quadrat".
QString FigurOhneArtikel(const TFigur& figur);

// The kind in the plural, without an article: "große Kreise", "kleine Quadrate".
QString ArtMehrzahl(const TFigur& figur);

// The pronoun that stands for the piece as object: "ihn" for a Kreis, "es" otherwise.
QString FigurPronomen(const TFigur& figur);
