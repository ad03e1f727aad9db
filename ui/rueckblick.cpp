/*
 * Keeps a single index for reading in both directions: Lesen sets it to the ply it returns, while
 * the answers at either end leave it alone, so a step the other way goes on from there.
 */
#include "ui/rueckblick.h"

#include "ui/zugsaetze.h"

QString TRueckblick::Lesen(const std::vector<TGespielterZug>& zuege, std::size_t i) {
    gelesen_ = i;
    return NummerierterZug(zuege, i);
}

QString TRueckblick::Zurueck(const std::vector<TGespielterZug>& zuege) {
    if (zuege.empty()) return QStringLiteral("Noch kein Zug in diesem Spiel.");
    // A shorter list than the last ply read: a game that began anew.
    if (gelesen_ && *gelesen_ >= zuege.size()) gelesen_.reset();
    if (!gelesen_) return Lesen(zuege, zuege.size() - 1);
    // Tested before the subtraction below: the index is unsigned, and 0 - 1 would wrap to a huge
    // value.
    if (*gelesen_ == 0) return QStringLiteral("Anfang des Spiels, Zug 1 war der erste.");
    return Lesen(zuege, *gelesen_ - 1);
}

QString TRueckblick::Vor(const std::vector<TGespielterZug>& zuege) {
    if (zuege.empty()) return QStringLiteral("Noch kein Zug in diesem Spiel.");
    if (gelesen_ && *gelesen_ >= zuege.size()) gelesen_.reset();
    if (!gelesen_) return Lesen(zuege, 0);
    if (*gelesen_ + 1 >= zuege.size())
        return QStringLiteral("Ende des Spiels, Zug %1 ist der neueste.").arg(zuege.size());
    return Lesen(zuege, *gelesen_ + 1);
}
