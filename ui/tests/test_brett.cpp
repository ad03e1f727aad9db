// The board at F = 64: the golden pictures of every reachable state, fields,
// grid, pieces, orientation, mark and the piece shapes, read back pixel by
// pixel, and the fields that mouse buttons choose.
#include <QScreen>
#include <QtTest>

#include "core/notation.h"
#include "core/stellung.h"
#include "ui/brett/brett.h"
#include "ui/brett/figurmaler.h"
#include "ui/tests/goldbilder.h"

namespace {

// Expected colours are compared as whole QRgb values, alpha included, so a painted pixel must also
// be opaque to match. An expected value of 0 stands for a pixel that nothing was painted on.
constexpr QRgb Rgb(TFarbe farbe) { return RgbAusFarbe(farbe); }
constexpr QRgb RgbSchwarz = Rgb(FarbeSchwarz);
constexpr QRgb RgbWeiss = Rgb(FarbeWeiss);
constexpr QRgb Dunkel = Rgb(SpielfeldSchwarzWeiss.Dunkel);
constexpr QRgb Hell = Rgb(SpielfeldSchwarzWeiss.Hell);
// The red and green values are written out as numbers, so changing the scheme's own constants
// makes these tests fail. Dunkel and Hell above are read from SpielfeldSchwarzWeiss and would
// follow such a change.
constexpr QRgb Gruen = qRgb(0, 128, 0);
constexpr QRgb Rot = qRgb(176, 0, 0);
constexpr QRgb FigurGruen = qRgb(0, 176, 0);
constexpr QRgb FigurRot = qRgb(255, 0, 0);

struct TPixel {
    int x;
    int y;
    QRgb farbe;
};
using TPixelliste = std::vector<TPixel>;

// An unreadable notation ends the whole run through qFatal, so a typing error in a data row cannot
// pass as an empty board. Only the position is handed on; the rest of the parsed value is dropped.
TStellung Stellung(const char* notation) {
    const TLeseergebnis ergebnis = StellungLesen(notation);
    if (!ergebnis.Gueltig) qFatal("%s", ergebnis.Fehler.c_str());
    return ergebnis.Wert.Stellung;
}

// The image comes in by value, so the caller's picture stays as it was. The XOR flips red, green
// and blue and leaves alpha alone: 0xFF000000 becomes 0xFFFFFFFF, and a second pass would bring it
// back. QRect's right() and bottom() are still inside the rectangle, hence the <=.
QImage Invertiert(QImage bild, QRect feld) {
    for (int y = feld.top(); y <= feld.bottom(); ++y)
        for (int x = feld.left(); x <= feld.right(); ++x) bild.setPixel(x, y, bild.pixel(x, y) ^ 0x00FFFFFFu);
    return bild;
}

// The field rectangle of screen position (x, y) as pixels: ((x-1)F+1 .. xF-1).
QRect Feldpixel(int x, int y) {
    // Example: position (3, 5) gives x 129..191 and y 257..319, 63 pixels each way. The frame
    // lines at multiples of 64 stay outside, so a mark must not touch them.
    return QRect(QPoint((x - 1) * 64 + 1, (y - 1) * 64 + 1), QPoint(x * 64 - 1, y * 64 - 1));
}

// The kinds of redraw that a mark has to survive, used as a column in MarkeUeberstehtNeuzeichnen.
enum class TNeuzeichnen { Malereignis, Spielfeldfarben, Figurenfarben };
enum class TForm { Rechteck, Ellipse, Dreieck };

// Returns an empty string when the pictures are equal, else the first difference, searched row by
// row from the top. The sizes are compared first, so that the loops never read outside the
// expected picture.
QString Abweichung(const QImage& ist, const QImage& soll) {
    if (ist.size() != soll.size()) return QStringLiteral("size %1x%2").arg(ist.width()).arg(ist.height());
    for (int y = 0; y < ist.height(); ++y)
        for (int x = 0; x < ist.width(); ++x)
            if (ist.pixel(x, y) != soll.pixel(x, y))
                return QStringLiteral("(%1,%2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(ist.pixel(x, y), 8, 16)
                    .arg(soll.pixel(x, y), 8, 16);
    return {};
}

}  // namespace

// QTest::addColumn and QFETCH carry values through the meta-type system. The declarations stand
// outside the unnamed namespace because the macro specialises a template of Qt's.
Q_DECLARE_METATYPE(TPixelliste)
Q_DECLARE_METATYPE(TNeuzeichnen)
Q_DECLARE_METATYPE(TForm)

class TestBrett : public QObject {
    Q_OBJECT

    TSpielzustand zustand_;
    // The tests write to zustand_ and farbschema_ directly and the board paints from them. Both
    // are declared before panel_, so they are destroyed after it and outlive the board.
    TFarbschema farbschema_;
    std::unique_ptr<QWidget> panel_;
    // Not owned here: the board gets panel_ as its parent and goes with it. Each init() sets the
    // pointer anew.
    TBrett* brett_ = nullptr;

    // Takes one picture for the whole list, so all its pixels come from the same painting. The
    // first wrong pixel ends the check and is reported with its place and both colours in hex.
    void Pruefen(const TPixelliste& pixel) {
        const QImage bild = brett_->Bild();
        for (const TPixel& p : pixel) {
            const QRgb ist = bild.pixel(p.x, p.y);
            QVERIFY2(ist == p.farbe, qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                                                    .arg(p.x)
                                                    .arg(p.y)
                                                    .arg(ist, 8, 16)
                                                    .arg(p.farbe, 8, 16)));
        }
    }

    // A game in progress on the given position.
    void SpielLaeuft(const TStellung& stellung, bool spielerWeiss) {
        // Two flags are set because they mean different things to the board: SpielGestartet makes
        // the pieces visible, while SpielLaeuft can go back to false with the pieces still
        // standing, as FarbbefehleZeichnenNeu does.
        zustand_.Stellung = stellung;
        zustand_.Spielerseite = spielerWeiss ? Weiss : Schwarz;
        zustand_.SpielLaeuft = true;
        zustand_.SpielGestartet = true;
        // The update comes last, when position, side and flags already fit together.
        brett_->AllesAktualisieren();
    }

    // The colour scheme, as the "Farbwahl" commands change it.
    void FarbenSetzen(TFarbwahl felder, TFarbwahl figuren) {
        // The scheme is replaced as a whole, so a caller has to name both choices even to change
        // one. The board is told afterwards, when the new colours can be read.
        farbschema_ = {felder, figuren};
        brett_->FarbenAktualisieren();
    }
    static TFarbwahl Wahl(bool bunt) { return bunt ? TFarbwahl::RotGruen : TFarbwahl::SchwarzWeiss; }

    // The game's selection, as the main window repaints it.
    void AuswahlSetzen(std::optional<TFeldNr> feld) {
        // The old selection has to be saved before it is overwritten, or its cell could no longer
        // be refreshed. Going from (5, 3) to nullopt refreshes only (5, 3); going from one cell to
        // another refreshes both, after the state has changed.
        const std::optional<TFeldNr> alt = zustand_.Auswahl;
        zustand_.Auswahl = feld;
        if (alt) brett_->FelderAktualisieren({*alt});
        if (feld) brett_->FelderAktualisieren({*feld});
    }

private slots:
    // QtTest runs init() before each data row, so no position, colour or selection carries over
    // from one row to the next.
    void init() {
        zustand_ = TSpielzustand{};
        farbschema_ = TFarbschema{};
        panel_ = std::make_unique<QWidget>();
        brett_ = new TBrett(panel_.get(), zustand_, farbschema_);
        // The pixel numbers in the tables and in Feldpixel() hold for F = 64 only. The board is
        // then 6 * 64 + 2 = 386 pixels wide and high, with coordinates 0..385.
        brett_->FeldGroesseSetzen(64);
    }

    // Every reachable state shows exactly the pixels the board showed before it was painted from the state.
    void Goldbilder_data() {
        // A row carries only the index into Goldzustaende; the entry's name serves as row name
        // and, in Goldbilder(), as the name of its picture file.
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Goldzustaende.size(); ++i)
            QTest::newRow(Goldzustaende[i].Name) << static_cast<int>(i);
    }

    void Goldbilder() {
        QFETCH(int, index);
        const TGoldzustand& g = Goldzustaende[static_cast<std::size_t>(index)];
        // The pixel ratio belongs to the screen, so the panel is moved to a screen that has the
        // wanted one. If there is none, the comparison after the loop fails before a picture of
        // the wrong scale is judged.
        for (QScreen* s : QGuiApplication::screens())
            if (s->devicePixelRatio() == g.Verhaeltnis) panel_->setScreen(s);
        QCOMPARE(brett_->devicePixelRatioF(), g.Verhaeltnis);
        zustand_.Spielerseite = g.SpielerWeiss ? Weiss : Schwarz;
        zustand_.SpielLaeuft = g.SpielLaeuft;
        // An entry without a notation keeps the position from init() and leaves SpielGestartet
        // unset, which gives the board before a game.
        if (g.Stellung) {
            zustand_.Stellung = Stellung(g.Stellung);
            zustand_.SpielGestartet = true;
        }
        brett_->AllesAktualisieren();
        FarbenSetzen(Wahl(g.FeldRotGruen), Wahl(g.FigurRotGruen));
        // Turns a field name into row and column. "C2" gives row 7 - 2 = 5 and column 'C' - 'A' +
        // 1 = 3, so TFeldNr(5, 3). Rows are numbered from the top, the digits in the name from the
        // bottom.
        if (g.Auswahl) AuswahlSetzen(TFeldNr(7 - (g.Auswahl[1] - '0'), g.Auswahl[0] - 'A' + 1));
        // GOLDBILDER is joined to the text by the preprocessor and therefore has to be a string
        // literal.
        const QImage soll(QStringLiteral(GOLDBILDER "/%1.png").arg(QLatin1String(g.Name)));
        // A picture that cannot be loaded is null. Caught here, it is not reported as a difference
        // in size.
        QVERIFY(!soll.isNull());
        const QString abweichung = Abweichung(brett_->Bild(), soll.convertToFormat(QImage::Format_ARGB32));
        QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
    }

    void FigurgroessenRundenZurGeradenZahl_data() {
        // The halves are the point of this table: 8.5 becomes 8 and 25.5 becomes 26, both the even
        // neighbour. Rounding halves up would give 9 in the second row, cutting off would give 25
        // in the third.
        QTest::addColumn<int>("feldGroesse");
        QTest::addColumn<int>("gross");
        QTest::addColumn<int>("klein");
        QTest::newRow("F 64") << 64 << 54 << 38;
        QTest::newRow("F 10: 8.5 goes down to 8") << 10 << 8 << 6;
        QTest::newRow("F 30: 25.5 goes up to 26") << 30 << 26 << 18;
    }

    void FigurgroessenRundenZurGeradenZahl() {
        QFETCH(int, feldGroesse);
        QFETCH(int, gross);
        QFETCH(int, klein);
        brett_->FeldGroesseSetzen(feldGroesse);
        QCOMPARE(Durchmesser(feldGroesse, Gross), gross);
        QCOMPARE(Durchmesser(feldGroesse, Klein), klein);
        // Six fields and two more pixels: F = 10 gives 62, F = 30 gives 182.
        QCOMPARE(brett_->size(), QSize(6 * feldGroesse + 2, 6 * feldGroesse + 2));
    }

    void LeeresBrett_data() {
        QTest::addColumn<bool>("spielerWeiss");
        QTest::addColumn<bool>("bunt");  // red and green, else black and white
        QTest::addColumn<TPixelliste>("pixel");
        // Two orientations times two colour schemes make four rows. The side does not enter the
        // expected pixels, so a board whose pattern changed when turned would fail.
        for (bool spielerWeiss : {true, false}) {
            const char* seite = spielerWeiss ? "upright" : "turned";
            for (auto [name, farben, dunkel, hell] :
                 {std::tuple{"schwarz / weiss", false, Dunkel, Hell}, std::tuple{"rot / grün", true, Gruen, Rot}}) {
                // Frame lines lie at multiples of 64, the last one at 6 * 64 = 384.
                const TPixelliste rahmen{
                    {0, 0, RgbSchwarz}, {384, 200, RgbSchwarz}, {200, 384, RgbSchwarz}, {384, 384, RgbSchwarz}};
                // Column and row 385 belong to the widget but lie beyond the last frame line; they
                // have to stay transparent.
                const TPixelliste nieGezeichnet{{385, 100, 0}, {100, 385, 0}};
                // A field's outline, the uncovered frame line, the next field's outline.
                const TPixelliste gitter{{63, 32, RgbSchwarz}, {64, 32, RgbSchwarz}, {65, 32, RgbSchwarz},
                                         {32, 64, RgbSchwarz}, {1, 1, RgbSchwarz},   {62, 32, dunkel},
                                         {2, 2, dunkel},       {66, 32, hell}};
                // Screen fields (1,1) and (6,6) even, (2,1) and (1,6) odd: the parity of
                // row + column survives the half turn, so both orientations look alike.
                const TPixelliste felder{{32, 32, dunkel}, {352, 352, dunkel}, {96, 32, hell}, {32, 352, hell}};
                TPixelliste pixel = rahmen;
                // The groups are joined into one list, since a data row has a single pixel column.
                for (const TPixelliste& teil : {nieGezeichnet, gitter, felder})
                    pixel.insert(pixel.end(), teil.begin(), teil.end());
                QTest::addRow("%s, %s", seite, name) << spielerWeiss << farben << pixel;
            }
        }
    }

    void LeeresBrett() {
        QFETCH(bool, spielerWeiss);
        QFETCH(bool, bunt);
        QFETCH(TPixelliste, pixel);
        zustand_.Spielerseite = spielerWeiss ? Weiss : Schwarz;
        brett_->AllesAktualisieren();
        // No game has started, so no piece is visible and the piece colours can stay at black and
        // white in all rows.
        FarbenSetzen(Wahl(bunt), TFarbwahl::SchwarzWeiss);
        Pruefen(pixel);
    }

    void Figuren_data() {
        // In these notations an upper-case letter is a Weiss piece, a lower-case one a Schwarz
        // piece, and a digit skips that many empty cells. Rows are listed from row 1, so
        // "6/6/6/4Q1/6/6" puts a piece on row 4, column 5.
        QTest::addColumn<QString>("notation");
        QTest::addColumn<bool>("spielerWeiss");
        QTest::addColumn<bool>("bunt");  // red and green, else black and white
        QTest::addColumn<TPixelliste>("pixel");
        // Cell (1,1), upright: field (1,1,64,64), centre (32,32); h = 27 (Gross) or 19 (Klein).
        QTest::newRow("Gross Kreis Weiss: box (5,5,58,58)")
            << "Q5/6/6/6/6/6 w" << true << false
            << TPixelliste{{5, 32, RgbSchwarz}, {4, 32, Dunkel},   {57, 32, RgbSchwarz}, {58, 32, Dunkel},
                           {32, 5, RgbSchwarz}, {32, 4, Dunkel},   {32, 57, RgbSchwarz}, {32, 58, Dunkel},
                           {32, 32, RgbWeiss},  {6, 32, RgbWeiss}, {6, 6, Dunkel}};
        // The box follows from the centre: 32 - 19 = 13 and 32 + 19 - 1 = 50. The right and lower
        // edges are not painted, so the outline's last pixel is 49 and 50 already shows the field.
        QTest::newRow("Klein Kreis Schwarz: box (13,13,50,50)")
            << "k5/6/6/6/6/6 w" << true << false
            << TPixelliste{{13, 31, RgbWeiss}, {12, 31, Dunkel}, {49, 31, RgbWeiss},  {50, 31, Dunkel},
                           {31, 13, RgbWeiss}, {31, 12, Dunkel}, {31, 31, RgbSchwarz}};
        QTest::newRow("Gross Quadrat Schwarz: box (5,5,58,58)")
            << "r5/6/6/6/6/6 w" << true << false
            << TPixelliste{{5, 5, RgbWeiss}, {57, 57, RgbWeiss}, {57, 5, RgbWeiss},    {4, 5, Dunkel},
                           {58, 57, Dunkel}, {57, 58, Dunkel},   {30, 30, RgbSchwarz}, {6, 6, RgbSchwarz}};
        QTest::newRow("Klein Quadrat Weiss: box (13,13,50,50)")
            << "W5/6/6/6/6/6 w" << true << false
            << TPixelliste{
                   {13, 13, RgbSchwarz}, {49, 49, RgbSchwarz}, {12, 13, Dunkel}, {50, 49, Dunkel}, {20, 20, RgbWeiss}};
        // A triangle's corners are painted themselves, so its base lies on row 58, one pixel
        // further than a circle or square in the same box reaches. (6, 50) lies inside the box but
        // outside the slanted side.
        QTest::newRow("Gross Dreieck Weiss: (5,58) (58,58) (32,5)")
            << "B5/6/6/6/6/6 w" << true << false
            << TPixelliste{{5, 58, RgbSchwarz}, {58, 58, RgbSchwarz}, {32, 5, RgbSchwarz}, {32, 4, Dunkel},
                           {32, 59, Dunkel},    {4, 58, Dunkel},      {6, 50, Dunkel},     {32, 40, RgbWeiss}};
        QTest::newRow("Klein Dreieck Schwarz: (13,50) (50,50) (32,13)")
            << "f5/6/6/6/6/6 w" << true << false
            << TPixelliste{{13, 50, RgbWeiss}, {50, 50, RgbWeiss}, {32, 13, RgbWeiss},
                           {32, 12, Dunkel},   {32, 51, Dunkel},   {32, 40, RgbSchwarz}};
        // Cell (4,5) upright is screen (5,4), centre (288,224); turned it is screen (2,3), centre (96,160).
        QTest::newRow("Gross Kreis on (4,5), upright")
            << "6/6/6/4Q1/6/6 w" << true << false
            << TPixelliste{{261, 224, RgbSchwarz}, {260, 224, Hell}, {288, 224, RgbWeiss}, {96, 160, Hell}};
        // The half turn takes cell (row, column) to screen position (7 - column, 7 - row), here
        // (2, 3). The left outline is at 96 - 27 = 69. The last pixel checks that nothing stands
        // at the upright place.
        QTest::newRow("Gross Kreis on (4,5), turned")
            << "6/6/6/4Q1/6/6 w" << false << false
            << TPixelliste{{69, 160, RgbSchwarz}, {68, 160, Hell}, {96, 160, RgbWeiss}, {288, 224, Hell}};
        // Cell (6,6) is the top-left field of the turned board; a triangle still points up.
        QTest::newRow("Gross Dreieck Schwarz on (6,6), turned")
            << "6/6/6/6/6/5b w" << false << false
            << TPixelliste{{32, 5, RgbWeiss}, {5, 58, RgbWeiss},    {58, 58, RgbWeiss},
                           {32, 4, Dunkel},   {32, 40, RgbSchwarz}, {32, 59, Dunkel}};
        // The second piece is small and stands on cell (1, 2) with its centre at x = 96, so its
        // left outline is at 96 - 19 = 77.
        QTest::newRow("rot / grün: Weiss green in red, Schwarz red in green")
            << "Qk4/6/6/6/6/6 w" << true << true
            << TPixelliste{{5, 32, FigurRot}, {32, 32, FigurGruen}, {77, 31, FigurGruen}, {96, 31, FigurRot}};
    }

    void Figuren() {
        QFETCH(QString, notation);
        QFETCH(bool, spielerWeiss);
        QFETCH(bool, bunt);
        QFETCH(TPixelliste, pixel);
        SpielLaeuft(Stellung(qPrintable(notation)), spielerWeiss);
        FarbenSetzen(TFarbwahl::SchwarzWeiss, Wahl(bunt));
        Pruefen(pixel);
    }

    void FeldMarkierenInvertiertJedesPixelDesFeldes_data() {
        QTest::addColumn<bool>("spielerWeiss");
        QTest::addColumn<QRect>("feld");
        // Cell (5,3), a small Weiss circle: screen (3,5) upright, (4,2) turned.
        QTest::newRow("upright") << true << Feldpixel(3, 5);
        // 7 - 3 = 4 and 7 - 5 = 2.
        QTest::newRow("turned") << false << Feldpixel(4, 2);
    }

    void FeldMarkierenInvertiertJedesPixelDesFeldes() {
        QFETCH(bool, spielerWeiss);
        QFETCH(QRect, feld);
        SpielLaeuft(Stellung(StartNotation.data()), spielerWeiss);
        const QImage vorher = brett_->Bild();

        AuswahlSetzen(TFeldNr(5, 3));
        // Whole pictures are compared, so a mark that spilled over the field's edge or missed a
        // pixel would show.
        QCOMPARE(brett_->Bild(), Invertiert(vorher, feld));
        AuswahlSetzen(std::nullopt);
        QCOMPARE(brett_->Bild(), vorher);
    }

    void ZugZeichnenLeertDasVonfeldUndErsetztDasZiel() {
        SpielLaeuft(Stellung("Q5/k5/6/6/6/6 w"), true);
        Pruefen({{32, 96, RgbSchwarz}});

        const TFeldzug zug{TFeldNr(1, 1), TFeldNr(2, 1)};
        // Only the position changes here and no update is requested: Bild() has to show the state
        // as it is at the time of the call.
        ZugAusfuehren(zustand_.Stellung, zug);
        // The from-field is empty, the taken small circle gone under the large one.
        Pruefen({{32, 32, Dunkel}, {5, 32, Dunkel}, {32, 96, RgbWeiss}, {5, 96, RgbSchwarz}, {4, 96, Hell}});
    }

    // Every colour command repaints the position in the new colours, during a game and after it.
    void FarbbefehleZeichnenNeu_data() {
        QTest::addColumn<bool>("spielLaeuft");
        QTest::addColumn<bool>("spielfeld");  // else the piece command
        QTest::addColumn<TPixelliste>("pixel");
        // Cell (1,1) holds a large Weiss circle: centre (32,32), outline (5,32).
        QTest::newRow("Spielfeld, game over") << false << true << TPixelliste{{32, 32, RgbWeiss}, {4, 32, Gruen}};
        QTest::newRow("Figuren, game over") << false << false << TPixelliste{{32, 32, FigurGruen}, {5, 32, FigurRot}};
        QTest::newRow("Spielfeld, game running") << true << true << TPixelliste{{32, 32, RgbWeiss}, {4, 32, Gruen}};
        QTest::newRow("Figuren, game running") << true << false << TPixelliste{{32, 32, FigurGruen}, {5, 32, FigurRot}};
    }

    void FarbbefehleZeichnenNeu() {
        QFETCH(bool, spielLaeuft);
        QFETCH(bool, spielfeld);
        QFETCH(TPixelliste, pixel);
        SpielLaeuft(Stellung("Q5/6/6/6/6/6 w"), true);
        // SpielLaeuft() has just set the flag to true, so it is overwritten for the rows where the
        // game is over. SpielGestartet stays set, and the pieces remain visible.
        zustand_.SpielLaeuft = spielLaeuft;
        // Exactly one of the two schemes turns red and green, the other stays black and white.
        FarbenSetzen(Wahl(spielfeld), Wahl(!spielfeld));
        Pruefen(pixel);
        // Looks at both schemes in each row: the one that was not changed must keep its colours.
        // (4, 32) is the field pixel just left of the piece's outline at x = 5.
        Pruefen({{32, 32, spielfeld ? RgbWeiss : FigurGruen}, {4, 32, spielfeld ? Gruen : Dunkel}});
    }

    void MalereignisZeichnetBrettOderStellung() {
        zustand_.Spielerseite = true ? Weiss : Schwarz;
        zustand_.Spielerseite = false ? Schwarz : Weiss;
        brett_->AllesAktualisieren();
        zustand_.Stellung = Stellung(StartNotation.data());
        // The position is filled but no game has started, so the field shows without its piece.
        Pruefen({{32, 32, Dunkel}});
        // This flag alone brings the pieces out, with no update call in between; the start
        // position has a Schwarz piece on cell (1, 1).
        zustand_.SpielGestartet = true;
        Pruefen({{32, 32, RgbSchwarz}});
    }

    // The mark belongs to the board, not to a picture: a repaint or a colour
    // command keeps it, and dropping the selection gives the picture without it.
    void MarkeUeberstehtNeuzeichnen_data() {
        QTest::addColumn<TNeuzeichnen>("neuzeichnen");
        QTest::addColumn<bool>("spielerWeiss");
        QTest::newRow("paint event, upright") << TNeuzeichnen::Malereignis << true;
        QTest::newRow("paint event, turned") << TNeuzeichnen::Malereignis << false;
        QTest::newRow("Spielfeld command") << TNeuzeichnen::Spielfeldfarben << true;
        QTest::newRow("Figuren command") << TNeuzeichnen::Figurenfarben << true;
    }

    void MarkeUeberstehtNeuzeichnen() {
        QFETCH(TNeuzeichnen, neuzeichnen);
        QFETCH(bool, spielerWeiss);
        SpielLaeuft(Stellung(StartNotation.data()), spielerWeiss);
        // Taken before the selection, as the reference for the marked picture and for the one
        // after the mark is dropped.
        const QImage ohneMarke = brett_->Bild();
        const QRect feld = spielerWeiss ? Feldpixel(3, 5) : Feldpixel(4, 2);

        AuswahlSetzen(TFeldNr(5, 3));
        switch (neuzeichnen) {
            case TNeuzeichnen::Malereignis: brett_->repaint(); break;
            // To the other scheme and back.
            case TNeuzeichnen::Spielfeldfarben:
                // The scheme has to end where it began, or the picture could not be compared with
                // ohneMarke.
                FarbenSetzen(TFarbwahl::RotGruen, TFarbwahl::SchwarzWeiss);
                FarbenSetzen(TFarbwahl::SchwarzWeiss, TFarbwahl::SchwarzWeiss);
                break;
            case TNeuzeichnen::Figurenfarben:
                FarbenSetzen(TFarbwahl::SchwarzWeiss, TFarbwahl::RotGruen);
                FarbenSetzen(TFarbwahl::SchwarzWeiss, TFarbwahl::SchwarzWeiss);
                break;
        }
        // The field must be inverted exactly once. A lost mark and one applied twice would both
        // give the plain picture and fail here.
        QCOMPARE(brett_->Bild(), Invertiert(ohneMarke, feld));

        AuswahlSetzen(std::nullopt);
        QCOMPARE(brett_->Bild(), ohneMarke);
    }

    // The piece shapes' pixels at ratio 1, in the box (5, 5, 58, 58), corner to corner.
    void FormenBelegenIhreRandpixel_data() {
        // Stift and Pinsel have to equal the outline and brush colours that
        // FormenBelegenIhreRandpixel() passes to BrettfigurMalen.
        constexpr QRgb Stift = qRgb(255, 0, 0);
        constexpr QRgb Pinsel = qRgb(0, 0, 176);
        constexpr QRgb Nie = 0;  // never drawn: transparent
        QTest::addColumn<TForm>("form");
        QTest::addColumn<TPixelliste>("pixel");
        // Pixels 5..57, outline on the border, inside in the brush colour.
        QTest::newRow("Quadrat") << TForm::Rechteck
                                 << TPixelliste{{5, 5, Stift},  {57, 57, Stift}, {5, 30, Stift},  {57, 30, Stift},
                                                {30, 5, Stift}, {30, 57, Stift}, {6, 30, Pinsel}, {56, 56, Pinsel},
                                                {4, 30, Nie},   {58, 30, Nie},   {30, 4, Nie},    {30, 58, Nie}};
        QTest::newRow("Kreis") << TForm::Ellipse
                               << TPixelliste{{5, 31, Stift},   {57, 31, Stift}, {31, 5, Stift}, {31, 57, Stift},
                                              {31, 31, Pinsel}, {6, 31, Pinsel}, {4, 31, Nie},   {58, 31, Nie},
                                              {31, 4, Nie},     {31, 58, Nie},   {5, 5, Nie},    {57, 57, Nie}};
        // Corners (5,58), (58,58), (32,5): every corner pixel is part of the outline.
        QTest::newRow("Dreieck") << TForm::Dreieck
                                 << TPixelliste{{5, 58, Stift},   {58, 58, Stift},  {32, 5, Stift}, {30, 58, Stift},
                                                {32, 40, Pinsel}, {32, 57, Pinsel}, {4, 58, Nie},   {59, 58, Nie},
                                                {32, 4, Nie},     {32, 59, Nie},    {6, 50, Nie},   {57, 50, Nie}};
    }

    void FormenBelegenIhreRandpixel() {
        QFETCH(TForm, form);
        QFETCH(TPixelliste, pixel);
        QImage bild(80, 80, QImage::Format_ARGB32);
        // A new QImage has undefined contents. Filled with transparent, its untouched pixels read
        // 0, the value the table calls Nie.
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        const TFigurenform figur = form == TForm::Rechteck ? Quadrat : form == TForm::Ellipse ? Kreis : Dreieck;
        BrettfigurMalen(maler, figur, TFigurbox<int>{5, 5, 58, 58}, QColor(qRgb(0, 0, 176)), QColor(qRgb(255, 0, 0)));
        // Painting is finished before the pixels are read.
        maler.end();
        for (const TPixel& p : pixel)
            QVERIFY2(bild.pixel(p.x, p.y) == p.farbe, qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                                                                     .arg(p.x)
                                                                     .arg(p.y)
                                                                     .arg(bild.pixel(p.x, p.y), 8, 16)
                                                                     .arg(p.farbe, 8, 16)));
    }

    // Every mouse button chooses the field under the pointer, by the orientation.
    void MausdruckWaehltFeldJederTaste_data() {
        QTest::addColumn<Qt::MouseButton>("taste");
        QTest::addColumn<bool>("gedreht");
        QTest::newRow("links") << Qt::LeftButton << false;
        QTest::newRow("rechts") << Qt::RightButton << false;
        QTest::newRow("Mitte, turned") << Qt::MiddleButton << true;
    }

    void MausdruckWaehltFeldJederTaste() {
        QFETCH(Qt::MouseButton, taste);
        QFETCH(bool, gedreht);
        // The orientation follows from the player's side: Schwarz turns the board.
        zustand_.Spielerseite = gedreht ? Schwarz : Weiss;
        brett_->AllesAktualisieren();
        // The spy has to listen before the click, since it records only signals sent after it was
        // created.
        QSignalSpy spion(brett_, &TBrett::FeldGewaehlt);
        // The last pixel column of screen field (1, 2) and the first pixel row of it.
        QTest::mouseClick(brett_, taste, Qt::NoModifier, QPoint(63, 64));
        // One click chooses one field: a second signal, for example on release, would fail here.
        QCOMPARE(spion.count(), 1);
        const TFeldNr feld = spion.at(0).at(0).value<TFeldNr>();
        // x = 63 still belongs to column 1 and y = 64 already to row 2, which gives cell (2, 1).
        // Turned, the same point is (7 - 2, 7 - 1) = (5, 6).
        QCOMPARE(feld, gedreht ? TFeldNr(5, 6) : TFeldNr(2, 1));
    }
};

QTEST_MAIN(TestBrett)
#include "test_brett.moc"
