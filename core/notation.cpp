/*
 * Converts positions to and from their one-line text form. StellungLesen walks the text once with
 * a single index and returns at the first broken rule, so the caller gets either a complete
 * position or a message saying where reading stopped. StellungSchreiben goes the other way; both
 * use the table Zeichen, which keeps their letters in agreement. Neither checks how many pieces a
 * side has.
 */
#include "core/notation.h"

#include <array>

namespace {

struct TFigurenzeichen {
    char Zeichen;
    TFigurenform Form;
    TFigurengroesse Groesse;
};

constexpr std::array<TFigurenzeichen, 6> Zeichen{{
    {'Q', Kreis, Gross},
    {'K', Kreis, Klein},
    {'R', Quadrat, Gross},
    {'W', Quadrat, Klein},
    {'B', Dreieck, Gross},
    {'F', Dreieck, Klein},
}};

char Grossbuchstabe(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Gueltig stays false and Wert stays all zero, which would read as a large circle of Weiss on
// every cell: test Gueltig before using Wert.
TLeseergebnis Fehler(std::string text) {
    TLeseergebnis ergebnis;
    ergebnis.Fehler = std::move(text);
    return ergebnis;
}

}  // namespace

TLeseergebnis StellungLesen(std::string_view text) {
    TNotationsStellung wert{};
    wert.Stellung.Felder.fill(TFigur{Kreis, Gross, Leer});

    std::size_t pos = 0;
    for (int zeile = 1; zeile <= Brettgroesse; ++zeile) {
        const std::string wo = "row " + std::to_string(zeile) + " (rank " + std::to_string(7 - zeile) + ")";
        int spalte = 1;
        for (; pos < text.size() && text[pos] != '/' && text[pos] != ' '; ++pos) {
            const char c = text[pos];
            const std::string zeichen = "'" + std::string(1, c) + "' at position " + std::to_string(pos + 1);
            // spalte is the next free column, so a full row ends at 7: in "2Q3" it goes from 1 to
            // 3, puts the circle there, moves to 4 and ends at 7.
            if (c >= '1' && c <= '6') {
                spalte += c - '0';
            } else {
                const TFigurenzeichen* figur = nullptr;
                for (const auto& z : Zeichen)
                    if (z.Zeichen == Grossbuchstabe(c)) figur = &z;
                if (figur == nullptr) return Fehler("unknown character " + zeichen + " in " + wo);
                // A seventh piece must not be stored: TFeldNr(1, 7) is number 6, the first field
                // of row 2, and in row 6 it would lie past the board. The test after the branch
                // then reports it.
                if (spalte <= Brettgroesse)
                    wert.Stellung[TFeldNr(zeile, spalte)] =
                        TFigur{figur->Form, figur->Groesse, Grossbuchstabe(c) == c ? Weiss : Schwarz};
                ++spalte;
            }
            if (spalte > Brettgroesse + 1) return Fehler(wo + " has more than 6 fields, at " + zeichen);
        }
        if (spalte != Brettgroesse + 1)
            return Fehler(wo + " has " + std::to_string(spalte - 1) + " fields instead of 6");
        if (zeile < Brettgroesse) {
            if (pos >= text.size() || text[pos] != '/')
                return Fehler("expected '/' after " + wo + " at position " + std::to_string(pos + 1));
            ++pos;
        }
    }
    if (pos >= text.size() || text[pos] != ' ')
        return Fehler("expected a blank and the side to move ('w' or 'b') at position " + std::to_string(pos + 1));
    ++pos;
    if (pos >= text.size() || (text[pos] != 'w' && text[pos] != 'b'))
        return Fehler("expected the side to move ('w' or 'b') at position " + std::to_string(pos + 1));
    wert.AmZug = text[pos] == 'w' ? Weiss : Schwarz;
    if (pos + 1 != text.size())
        return Fehler("unexpected text after the side to move at position " + std::to_string(pos + 2));

    TLeseergebnis ergebnis;
    ergebnis.Gueltig = true;
    ergebnis.Wert = wert;
    return ergebnis;
}

std::string StellungSchreiben(const TStellung& stellung, TSeite amZug) {
    std::string text;
    for (int zeile = 1; zeile <= Brettgroesse; ++zeile) {
        int leer = 0;
        for (int spalte = 1; spalte <= Brettgroesse; ++spalte) {
            const TFigur feld = stellung[TFeldNr(zeile, spalte)];
            if (feld.Besitzer == Leer) {
                ++leer;
                continue;
            }
            if (leer > 0) text += static_cast<char>('0' + leer);
            leer = 0;
            for (const auto& z : Zeichen)
                if (z.Form == feld.Form && z.Groesse == feld.Groesse)
                    text += feld.Besitzer == Weiss ? z.Zeichen : static_cast<char>(z.Zeichen - 'A' + 'a');
        }
        // A run of empty cells that reaches the row's end has no piece after it to write its
        // digit; an empty row becomes a single 6 here.
        if (leer > 0) text += static_cast<char>('0' + leer);
        if (zeile < Brettgroesse) text += '/';
    }
    text += amZug == Weiss ? " w" : " b";
    return text;
}
