/*
 * Moves a reading position through the game's move list and returns the ply there as a sentence,
 * or a sentence saying why there is none.
 */
#include "ui/partie/rueckblick.h"

#include <vector>

#include "ui/worte/zugsaetze.h"

QString TRueckblick::Lesen(const TSpielzustand& spiel, std::size_t i) {
    gelesen_ = i;
    return NummerierterZug(spiel, i);
}

QString TRueckblick::Zurueck(const TSpielzustand& spiel) {
    const std::vector<TGespielterZug>& zuege = spiel.Zuege;
    if (zuege.empty()) return QStringLiteral("Noch kein Zug in diesem Spiel.");
    // A shorter list than the last ply read: a game that began anew.
    if (gelesen_ && *gelesen_ >= zuege.size()) gelesen_.reset();
    if (!gelesen_) return Lesen(spiel, zuege.size() - 1);
    // At either end gelesen_ stays put, so turning round goes on from the ply next to it.
    if (*gelesen_ == 0) return QStringLiteral("Anfang des Spiels, Zug 1 war der erste.");
    return Lesen(spiel, *gelesen_ - 1);
}

QString TRueckblick::Vor(const TSpielzustand& spiel) {
    const std::vector<TGespielterZug>& zuege = spiel.Zuege;
    if (zuege.empty()) return QStringLiteral("Noch kein Zug in diesem Spiel.");
    if (gelesen_ && *gelesen_ >= zuege.size()) gelesen_.reset();
    if (!gelesen_) return Lesen(spiel, 0);
    // With 5 plies the last index is 4: 4 + 1 >= 5 ends the reading, and the message names ply 5.
    if (*gelesen_ + 1 >= zuege.size())
        return QStringLiteral("Ende des Spiels, Zug %1 ist der neueste.").arg(zuege.size());
    return Lesen(spiel, *gelesen_ + 1);
}
