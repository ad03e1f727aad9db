/*
 * Draws a game state onto a private canvas and checks a board picture by sampling two pixels per
 * field. A draw first puts the state, size and colours in place and then repaints; it skips all of
 * this when none of them changed. The sampling works out its expected colours from the state and
 * takes only the positions from the board's geometry, so it can disagree with the view.
 */
#include "ui/tests/vergleichsbrett.h"

#include <cstring>

#include "core/stellung.h"

TVergleichsbrett::TVergleichsbrett() : flaeche_(nullptr, QStringLiteral("Vergleichsbrett")) {
    TBrettansicht::TLabelreihe spalten{};
    TBrettansicht::TLabelreihe zeilen{};
    // Owned by the hidden canvas; the view sets their texts, nobody reads them.
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        spalten[i] = new QLabel(&flaeche_);
        zeilen[i] = new QLabel(&flaeche_);
    }
    ansicht_.emplace(flaeche_, spalten, zeilen, zustand_);
}

const QImage& TVergleichsbrett::Zeichnen(const TSpielzustand& zustand, int feldGroesse, TFeldFarben feldFarben,
                                         TFigurFarben figurFarben) {
    // The picture depends on these alone; most events change none of them.
    const TSpielzustand& z = zustand_;
    // gezeichnet_ is asked first: before the first draw the canvas holds no board, even if the
    // state equals the initial one. memcmp compares raw bytes, so a difference without meaning
    // costs only a needless repaint.
    if (gezeichnet_ && std::memcmp(&z.Stellung, &zustand.Stellung, sizeof z.Stellung) == 0 &&
        z.SpielerWeiss == zustand.SpielerWeiss && z.FigurenZeigen == zustand.FigurenZeigen &&
        z.SpielLaeuft == zustand.SpielLaeuft && z.ErsterKlick == zustand.ErsterKlick &&
        z.KlickZug == zustand.KlickZug && feldGroesse == ansicht_->FeldGroesse() &&
        feldFarben.Hell == ansicht_->Feldfarben().Hell && feldFarben.Dunkel == ansicht_->Feldfarben().Dunkel &&
        figurFarben.Weiss == ansicht_->Figurfarben().Weiss && figurFarben.Schwarz == ansicht_->Figurfarben().Schwarz)
        return flaeche_.Bild();
    gezeichnet_ = true;
    // The view gets the new state only through zustand_, so this must come before anything that
    // draws, the colour commands included.
    zustand_ = zustand;
    ansicht_->FeldGroesseSetzen(feldGroesse);
    flaeche_.resize(ansicht_->BrettKante(), ansicht_->BrettKante());
    // Each colour command draws the board: only a change of colours is passed on.
    if (feldFarben.Hell != ansicht_->Feldfarben().Hell || feldFarben.Dunkel != ansicht_->Feldfarben().Dunkel)
        ansicht_->SpielfeldFarbenWaehlen(feldFarben);
    if (figurFarben.Weiss != ansicht_->Figurfarben().Weiss || figurFarben.Schwarz != ansicht_->Figurfarben().Schwarz)
        ansicht_->FigurenFarbenWaehlen(figurFarben);
    // Needed even when the colours stayed the same: then no colour command has drawn the new
    // state.
    ansicht_->Neuzeichnen();
    return flaeche_.Bild();
}

QString FeldProbenAbweichung(const QImage& bild, const TSpielzustand& zustand, int feldGroesse, TFeldFarben feldFarben,
                             TFigurFarben figurFarben) {
    // The picture must have been drawn with this same field size and side, or the sample points
    // miss their fields.
    const TBrettGeometrie geometrie(feldGroesse, !zustand.SpielerWeiss);
    for (int zeile = 1; zeile <= Brettgroesse; ++zeile)
        for (int spalte = 1; spalte <= Brettgroesse; ++spalte) {
            const bool markiert =
                zustand.ErsterKlick && zustand.KlickZug.VonZeile == zeile && zustand.KlickZug.VonSpalte == spalte;
            // The marked field is expected inverted, its piece included: the XOR flips red, green
            // and blue and leaves alpha, so 0xFFFF0000 becomes 0xFF00FFFF.
            const QRgb maske = markiert ? 0x00FFFFFFu : 0u;
            // Field (1, 1) has the sum 2 and is dark, (1, 2) has 3 and is light.
            const QRgb feld = RgbAusFarbe((zeile + spalte) % 2 == 1 ? feldFarben.Hell : feldFarben.Dunkel) ^ maske;
            const TSeite besitzer = zustand.Stellung(zeile, spalte).Besitzer;
            // An occupied field must show its piece's colour whatever FigurenZeigen says, so the
            // picture has to be one with the pieces drawn.
            const QRgb mitte = besitzer == Leer
                                   ? feld
                                   : RgbAusFarbe(besitzer == Weiss ? figurFarben.Weiss : figurFarben.Schwarz) ^ maske;
            // Three pixels in from the corner: inside the field's outline, outside any piece.
            const QRgb eckeIst = bild.pixel(geometrie.Feldflaeche({zeile, spalte}).topLeft() + QPoint(2, 2));
            const QRgb mitteIst = bild.pixel(geometrie.Mitte({zeile, spalte}));
            if (eckeIst != feld || mitteIst != mitte)
                return QStringLiteral("field %1: corner #%2 (expected #%3), centre #%4 (expected #%5)")
                    .arg(QString::fromStdString(Feldtext(zeile, spalte)))
                    .arg(eckeIst & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                    .arg(feld & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                    .arg(mitteIst & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                    .arg(mitte & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
        }
    return {};
}
