// The board view at F = 64: fields, grid, pieces, orientation, mark, labels
// and the redraws of the colour commands, read back pixel by pixel.
#include <QtTest>

#include "core/notation.h"
#include "core/stellung.h"
#include "ui/brettansicht.h"

namespace {

constexpr QRgb Rgb(TFarbe farbe) { return RgbAusFarbe(farbe); }
// The trailing underscore keeps the pixel colours apart from the sides: plain Weiss is the side
// passed to ZugZeichnen.
constexpr QRgb Schwarz_ = Rgb(clBlack);
constexpr QRgb Weiss_ = Rgb(clWhite);
constexpr QRgb Dunkel = Rgb(SpielfeldSchwarzWeiss.Dunkel);
constexpr QRgb Hell = Rgb(SpielfeldSchwarzWeiss.Hell);
// These four are written out as numbers and do not follow the scheme constants, so a changed red
// or green in a scheme fails the tests.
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

// A notation that cannot be read stops the run with the parser's message, so no test goes on with
// a position it did not ask for.
TStellung Stellung(const char* notation) {
    const TLeseergebnis ergebnis = StellungLesen(notation);
    if (!ergebnis.Gueltig) qFatal("%s", ergebnis.Fehler.c_str());
    return ergebnis.Wert.Stellung;
}

// Works on its own copy of the picture. Each colour channel c becomes 255 - c while alpha stays,
// so inverting twice gives the first picture again; FeldMarkieren is held to the same rule.
QImage Invertiert(QImage bild, QRect feld) {
    for (int y = feld.top(); y <= feld.bottom(); ++y)
        for (int x = feld.left(); x <= feld.right(); ++x) bild.setPixel(x, y, bild.pixel(x, y) ^ 0x00FFFFFFu);
    return bild;
}

// The field rectangle of screen position (x, y) as pixels: ((x-1)F+1 .. xF-1).
QRect Feldpixel(int x, int y) {
    // For (4, 2) this is x 193..255 and y 65..127. Both corner points belong to the QRect, and the
    // frame lines at 192, 256, 64 and 128 do not.
    return QRect(QPoint((x - 1) * 64 + 1, (y - 1) * 64 + 1), QPoint(x * 64 - 1, y * 64 - 1));
}

enum class TNeuzeichnen { Malereignis, Spielfeldfarben, Figurenfarben };

}  // namespace

// Needed for types that travel through QtTest's data tables, and placed after the unnamed
// namespace because the macro has to stand at global scope.
Q_DECLARE_METATYPE(TPixelliste)
Q_DECLARE_METATYPE(TFeldFarben)
Q_DECLARE_METATYPE(TFigurFarben)
Q_DECLARE_METATYPE(TNeuzeichnen)

class TestBrettansicht : public QObject {
    Q_OBJECT

    TSpielzustand zustand;
    // The drawing area and the labels are created with this panel as their parent, so the plain
    // pointers below are not deleted by the test.
    std::unique_ptr<QWidget> panel;
    TZeichenflaeche* flaeche = nullptr;
    TBrettansicht::TLabelreihe spalten{};
    TBrettansicht::TLabelreihe zeilen{};
    // Declared last and so destroyed first when the test object goes, before the panel and the
    // state that the view was given.
    std::unique_ptr<TBrettansicht> ansicht;

    // Reads what was last drawn on the area and triggers no drawing itself. A test that changes
    // the state has to call a drawing method of the view before it checks.
    void Pruefen(const TPixelliste& pixel) {
        for (const TPixel& p : pixel) {
            const QRgb ist = flaeche->Bild().pixel(p.x, p.y);
            QVERIFY2(ist == p.farbe, qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                                                    .arg(p.x)
                                                    .arg(p.y)
                                                    .arg(ist, 8, 16)
                                                    .arg(p.farbe, 8, 16)));
        }
    }

    // A game in progress on the given position.
    void SpielLaeuft(const TStellung& stellung, bool spielerWeiss) {
        // Sets the state only. Callers follow with StellungZeichnen, since the area keeps its old
        // picture until the view draws.
        zustand.Stellung = stellung;
        zustand.SpielerWeiss = spielerWeiss;
        zustand.SpielLaeuft = true;
        // Lets Neuzeichnen show the pieces. It is separate from SpielLaeuft, so the position stays
        // visible once a game has ended.
        zustand.FigurenZeigen = true;
    }

private slots:
    void init() {
        zustand = TSpielzustand{};
        panel = std::make_unique<QWidget>();
        flaeche = new TZeichenflaeche(panel.get(), QStringLiteral("SpielFeldPaintBox"));
        // 6 * 64 + 2 = 386, the value of BrettKante() for F = 64. The coordinates run from 0 to
        // 385.
        flaeche->resize(386, 386);
        // The labels start in the upright order, A to F and 1 to 6; BeschriftungSetzen rewrites
        // their texts for the player's side.
        for (std::size_t i = 0; i < Brettgroesse; ++i) {
            spalten[i] = new QLabel(QString(QChar('A' + static_cast<int>(i))), panel.get());
            zeilen[i] = new QLabel(QString::number(i + 1), panel.get());
        }
        ansicht = std::make_unique<TBrettansicht>(*flaeche, spalten, zeilen, zustand);
        // The pixel tables and Feldpixel() assume this field size; only the rounding test chooses
        // another.
        ansicht->FeldGroesseSetzen(64);
    }

    void FigurgroessenRundenZurGeradenZahl_data() {
        // Halves go to the even neighbour: 8.5 to 8, but 25.5 to 26. A change to plain rounding up
        // would break the F 10 row, which would then give 9.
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
        ansicht->FeldGroesseSetzen(feldGroesse);
        QCOMPARE(ansicht->GrossDurchmesser(), gross);
        QCOMPARE(ansicht->KleinDurchmesser(), klein);
        // Six fields and two more pixels, so 62 for F = 10 and 182 for F = 30.
        QCOMPARE(ansicht->BrettKante(), 6 * feldGroesse + 2);
    }

    void LeeresBrett_data() {
        QTest::addColumn<bool>("spielerWeiss");
        QTest::addColumn<TFeldFarben>("farben");
        QTest::addColumn<TPixelliste>("pixel");
        // Both orientations get the same expected pixels, since only the player's side differs
        // between them.
        for (bool spielerWeiss : {true, false}) {
            const char* seite = spielerWeiss ? "upright" : "turned";
            for (auto [name, farben, dunkel, hell] :
                 {std::tuple{"schwarz / weiss", SpielfeldSchwarzWeiss, Dunkel, Hell},
                  std::tuple{"rot / grün", SpielfeldRotGruen, Gruen, Rot}}) {
                const TPixelliste rahmen{
                    {0, 0, Schwarz_}, {384, 200, Schwarz_}, {200, 384, Schwarz_}, {384, 384, Schwarz_}};
                // The last column and row lie past the frame line at 384 and are never painted, so
                // they read 0, fully transparent.
                const TPixelliste nieGezeichnet{{385, 100, 0}, {100, 385, 0}};
                // A field's outline, the uncovered frame line, the next field's outline.
                const TPixelliste gitter{{63, 32, Schwarz_}, {64, 32, Schwarz_}, {65, 32, Schwarz_}, {32, 64, Schwarz_},
                                         {1, 1, Schwarz_},   {62, 32, dunkel},   {2, 2, dunkel},     {66, 32, hell}};
                // Screen fields (1,1) and (6,6) even, (2,1) and (1,6) odd: the parity of
                // row + column survives the half turn, so both orientations look alike.
                const TPixelliste felder{{32, 32, dunkel}, {352, 352, dunkel}, {96, 32, hell}, {32, 352, hell}};
                // Frame, unpainted edge, grid and field centres are joined here because a row
                // holds one pixel list.
                TPixelliste pixel = rahmen;
                for (const TPixelliste& teil : {nieGezeichnet, gitter, felder})
                    pixel.insert(pixel.end(), teil.begin(), teil.end());
                QTest::addRow("%s, %s", seite, name) << spielerWeiss << farben << pixel;
            }
        }
    }

    void LeeresBrett() {
        QFETCH(bool, spielerWeiss);
        QFETCH(TFeldFarben, farben);
        QFETCH(TPixelliste, pixel);
        zustand.SpielerWeiss = spielerWeiss;
        // With no game running, choosing the field colours draws the empty board, so no further
        // drawing call is needed before the check.
        ansicht->SpielfeldFarbenWaehlen(farben);
        Pruefen(pixel);
    }

    void Figuren_data() {
        // Letters in upper case stand for Weiss and in lower case for Schwarz in these rows;
        // digits count empty cells. The first group is row 1, which is the top of the upright
        // board.
        QTest::addColumn<QString>("notation");
        QTest::addColumn<bool>("spielerWeiss");
        QTest::addColumn<TFigurFarben>("farben");
        QTest::addColumn<TPixelliste>("pixel");
        // Cell (1,1), upright: field (1,1,64,64), centre (32,32); h = 27 (Gross) or 19 (Klein).
        QTest::newRow("Gross Kreis Weiss: box (5,5,58,58)")
            << "Q5/6/6/6/6/6 w" << true << FigurenSchwarzWeiss
            << TPixelliste{{5, 32, Schwarz_}, {4, 32, Dunkel}, {57, 32, Schwarz_}, {58, 32, Dunkel},
                           {32, 5, Schwarz_}, {32, 4, Dunkel}, {32, 57, Schwarz_}, {32, 58, Dunkel},
                           {32, 32, Weiss_},  {6, 32, Weiss_}, {6, 6, Dunkel}};
        // With h = 19 the box starts at 32 - 19 = 13 and ends at 32 + 19 - 1 = 50. Its end is
        // exclusive for circles and squares: 49 is outline, 50 is field.
        QTest::newRow("Klein Kreis Schwarz: box (13,13,50,50)")
            << "k5/6/6/6/6/6 w" << true << FigurenSchwarzWeiss
            << TPixelliste{{13, 31, Weiss_}, {12, 31, Dunkel}, {49, 31, Weiss_},  {50, 31, Dunkel},
                           {31, 13, Weiss_}, {31, 12, Dunkel}, {31, 31, Schwarz_}};
        QTest::newRow("Gross Quadrat Schwarz: box (5,5,58,58)")
            << "r5/6/6/6/6/6 w" << true << FigurenSchwarzWeiss
            << TPixelliste{{5, 5, Weiss_},   {57, 57, Weiss_}, {57, 5, Weiss_},    {4, 5, Dunkel},
                           {58, 57, Dunkel}, {57, 58, Dunkel}, {30, 30, Schwarz_}, {6, 6, Schwarz_}};
        QTest::newRow("Klein Quadrat Weiss: box (13,13,50,50)")
            << "W5/6/6/6/6/6 w" << true << FigurenSchwarzWeiss
            << TPixelliste{
                   {13, 13, Schwarz_}, {49, 49, Schwarz_}, {12, 13, Dunkel}, {50, 49, Dunkel}, {20, 20, Weiss_}};
        // Here the box's end is painted: the lower corners lie on (5, 58) and (58, 58), and row 59
        // is the first one below the triangle.
        QTest::newRow("Gross Dreieck Weiss: (5,58) (58,58) (32,5)")
            << "B5/6/6/6/6/6 w" << true << FigurenSchwarzWeiss
            << TPixelliste{{5, 58, Schwarz_}, {58, 58, Schwarz_}, {32, 5, Schwarz_}, {32, 4, Dunkel},
                           {32, 59, Dunkel},  {4, 58, Dunkel},    {6, 50, Dunkel},   {32, 40, Weiss_}};
        QTest::newRow("Klein Dreieck Schwarz: (13,50) (50,50) (32,13)")
            << "f5/6/6/6/6/6 w" << true << FigurenSchwarzWeiss
            << TPixelliste{{13, 50, Weiss_}, {50, 50, Weiss_}, {32, 13, Weiss_},
                           {32, 12, Dunkel}, {32, 51, Dunkel}, {32, 40, Schwarz_}};
        // Cell (4,5) upright is screen (5,4), centre (288,224); turned it is screen (2,3), centre (96,160).
        QTest::newRow("Gross Kreis on (4,5), upright")
            << "6/6/6/4Q1/6/6 w" << true << FigurenSchwarzWeiss
            << TPixelliste{{261, 224, Schwarz_}, {260, 224, Hell}, {288, 224, Weiss_}, {96, 160, Hell}};
        // Turned, column 5 becomes 7 - 5 = 2 and row 4 becomes 7 - 4 = 3. The centre is (64 + 32,
        // 128 + 32) = (96, 160), and the upright place (288, 224) must be empty.
        QTest::newRow("Gross Kreis on (4,5), turned")
            << "6/6/6/4Q1/6/6 w" << false << FigurenSchwarzWeiss
            << TPixelliste{{69, 160, Schwarz_}, {68, 160, Hell}, {96, 160, Weiss_}, {288, 224, Hell}};
        // Cell (6,6) is the top-left field of the turned board; a triangle still points up.
        QTest::newRow("Gross Dreieck Schwarz on (6,6), turned")
            << "6/6/6/6/6/5b w" << false << FigurenSchwarzWeiss
            << TPixelliste{{32, 5, Weiss_}, {5, 58, Weiss_},    {58, 58, Weiss_},
                           {32, 4, Dunkel}, {32, 40, Schwarz_}, {32, 59, Dunkel}};
        QTest::newRow("rot / grün: Weiss green in red, Schwarz red in green")
            << "Qk4/6/6/6/6/6 w" << true << FigurenRotGruen
            << TPixelliste{{5, 32, FigurRot}, {32, 32, FigurGruen}, {77, 31, FigurGruen}, {96, 31, FigurRot}};
    }

    void Figuren() {
        QFETCH(QString, notation);
        QFETCH(bool, spielerWeiss);
        QFETCH(TFigurFarben, farben);
        QFETCH(TPixelliste, pixel);
        SpielLaeuft(Stellung(qPrintable(notation)), spielerWeiss);
        // The colours are chosen before the position is drawn, so that StellungZeichnen uses them.
        ansicht->FigurenFarbenWaehlen(farben);
        ansicht->StellungZeichnen(zustand.Stellung);
        Pruefen(pixel);
    }

    void FeldMarkierenInvertiertJedesPixelDesFeldes_data() {
        QTest::addColumn<bool>("spielerWeiss");
        QTest::addColumn<QRect>("feld");
        // Cell (5,3), a small Weiss circle: screen (3,5) upright, (4,2) turned.
        QTest::newRow("upright") << true << Feldpixel(3, 5);
        QTest::newRow("turned") << false << Feldpixel(4, 2);
    }

    void FeldMarkierenInvertiertJedesPixelDesFeldes() {
        QFETCH(bool, spielerWeiss);
        QFETCH(QRect, feld);
        SpielLaeuft(Stellung(StartNotation.data()), spielerWeiss);
        ansicht->StellungZeichnen(zustand.Stellung);
        const QImage vorher = flaeche->Bild();

        // The arguments are column and row of the cell, the reverse of the (5, 3) notation used
        // above. They stay (3, 5) in the turned row too: the view itself finds the screen field
        // (4, 2).
        ansicht->FeldMarkieren(3, 5);
        QCOMPARE(flaeche->Bild(), Invertiert(vorher, feld));
        // The same call marks and unmarks, because inverting a second time restores each pixel.
        ansicht->FeldMarkieren(3, 5);
        QCOMPARE(flaeche->Bild(), vorher);
    }

    void ZugZeichnenLeertDasVonfeldUndErsetztDasZiel() {
        SpielLaeuft(Stellung("Q5/k5/6/6/6/6 w"), true);
        ansicht->StellungZeichnen(zustand.Stellung);
        Pruefen({{32, 96, Schwarz_}});

        const TZug zug{1, 1, 2, 1};
        ZugAusfuehren(zustand.Stellung, zug);
        // The view does not follow the position by itself: the move is made on the state first and
        // then drawn by a call of its own.
        ansicht->ZugZeichnen(Weiss, zug);
        // The from-field is empty, the taken small circle gone under the large one.
        Pruefen({{32, 32, Dunkel}, {5, 32, Dunkel}, {32, 96, Weiss_}, {5, 96, Schwarz_}, {4, 96, Hell}});
    }

    void BeschriftungFolgtDerSeite_data() {
        QTest::addColumn<bool>("spielerWeiss");
        QTest::addColumn<QString>("spaltenText");
        QTest::addColumn<QString>("zeilenText");
        // Character i is the text expected in label i. Turned, the first column label reads F and
        // the first row label 6.
        QTest::newRow("upright") << true << "ABCDEF"
                                 << "123456";
        QTest::newRow("turned") << false << "FEDCBA"
                                << "654321";
    }

    void BeschriftungFolgtDerSeite() {
        QFETCH(bool, spielerWeiss);
        QFETCH(QString, spaltenText);
        QFETCH(QString, zeilenText);
        zustand.SpielerWeiss = spielerWeiss;
        ansicht->BeschriftungSetzen();
        for (std::size_t i = 0; i < Brettgroesse; ++i) {
            QCOMPARE(spalten[i]->text(), QString(spaltenText[static_cast<qsizetype>(i)]));
            QCOMPARE(zeilen[i]->text(), QString(zeilenText[static_cast<qsizetype>(i)]));
        }
    }

    // Idle field colours draw the empty board, idle piece colours draw nothing,
    // and during a game both redraw the position.
    void FarbbefehleZeichnenNeu_data() {
        QTest::addColumn<bool>("spielLaeuft");
        QTest::addColumn<bool>("spielfeld");  // else the piece command
        QTest::addColumn<TPixelliste>("pixel");
        // Cell (1,1) holds a large Weiss circle: centre (32,32), outline (5,32).
        QTest::newRow("Spielfeld, game over: empty board")
            << false << true << TPixelliste{{32, 32, Gruen}, {5, 32, Gruen}};
        // The expected colours are those of the earlier drawing: the command changes the scheme
        // but leaves the picture on the area alone.
        QTest::newRow("Figuren, game over: nothing drawn")
            << false << false << TPixelliste{{32, 32, Weiss_}, {5, 32, Schwarz_}};
        QTest::newRow("Spielfeld, game running: position")
            << true << true << TPixelliste{{32, 32, Weiss_}, {4, 32, Gruen}};
        QTest::newRow("Figuren, game running: position")
            << true << false << TPixelliste{{32, 32, FigurGruen}, {5, 32, FigurRot}};
    }

    void FarbbefehleZeichnenNeu() {
        QFETCH(bool, spielLaeuft);
        QFETCH(bool, spielfeld);
        QFETCH(TPixelliste, pixel);
        SpielLaeuft(Stellung("Q5/6/6/6/6/6 w"), true);
        ansicht->StellungZeichnen(zustand.Stellung);
        // The flag is cleared only after the position has been drawn, so the area holds a picture
        // that the command can replace or leave. FigurenZeigen stays set.
        zustand.SpielLaeuft = spielLaeuft;

        if (spielfeld)
            ansicht->SpielfeldFarbenWaehlen(SpielfeldRotGruen);
        else
            ansicht->FigurenFarbenWaehlen(FigurenRotGruen);
        Pruefen(pixel);

        // The next paint event shows the last position in the new colours.
        ansicht->Neuzeichnen();
        // Now the position is back even in the row where the command had drawn an empty board. The
        // scheme that was not chosen must be unchanged, so (4, 32), just outside the outline, is
        // still Dunkel after the piece command.
        Pruefen({{32, 32, spielfeld ? Weiss_ : FigurGruen}, {4, 32, spielfeld ? Gruen : Dunkel}});
    }

    void MalereignisZeichnetBrettOderStellung() {
        zustand.SpielerWeiss = true;
        zustand.Stellung = Stellung(StartNotation.data());
        // The position is already filled, but FigurenZeigen is not set yet, so the paint shows the
        // bare field.
        ansicht->Neuzeichnen();
        Pruefen({{32, 32, Dunkel}});
        zustand.FigurenZeigen = true;
        ansicht->Neuzeichnen();
        Pruefen({{32, 32, Schwarz_}});
    }

    // A full redraw between the two clicks keeps the selected field marked, so
    // that the second click's unmarking leaves the field as drawn.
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
        ansicht->StellungZeichnen(zustand.Stellung);
        const QImage ohneMarke = flaeche->Bild();
        const QRect feld = spielerWeiss ? Feldpixel(3, 5) : Feldpixel(4, 2);

        // The state after a first click, built by hand: KlickZug holds the chosen cell (5, 3) with
        // no target yet, and ErsterKlick says that a selection is open.
        zustand.KlickZug = TZug{5, 3, 0, 0};
        ansicht->FeldMarkieren(3, 5);
        zustand.ErsterKlick = true;
        switch (neuzeichnen) {
            case TNeuzeichnen::Malereignis: ansicht->Neuzeichnen(); break;
            // The scheme already in use is chosen again: the command still redraws, and the
            // picture stays comparable with ohneMarke.
            case TNeuzeichnen::Spielfeldfarben: ansicht->SpielfeldFarbenWaehlen(SpielfeldSchwarzWeiss); break;
            case TNeuzeichnen::Figurenfarben: ansicht->FigurenFarbenWaehlen(FigurenSchwarzWeiss); break;
        }
        // A full redraw paints over the inversion, so the view has to mark the field again, and
        // only once.
        QCOMPARE(flaeche->Bild(), Invertiert(ohneMarke, feld));

        // Plays the second click. Had the redraw lost the mark, this call would invert a plain
        // field and the last comparison would fail.
        ansicht->FeldMarkieren(3, 5);
        zustand.ErsterKlick = false;
        QCOMPARE(flaeche->Bild(), ohneMarke);
    }

    // Resigning during a selection leaves no click to remove the mark: the next paint drops it.
    void MarkeVerschwindetNachSpielende() {
        SpielLaeuft(Stellung(StartNotation.data()), true);
        ansicht->StellungZeichnen(zustand.Stellung);
        const QImage ohneMarke = flaeche->Bild();
        zustand.KlickZug = TZug{5, 3, 0, 0};
        ansicht->FeldMarkieren(3, 5);
        zustand.ErsterKlick = true;
        // ErsterKlick stays set, so the view may not go by it alone: a mark is repainted only
        // while the game runs. FigurenZeigen is still set, which keeps the pieces in the picture
        // compared below.
        zustand.SpielLaeuft = false;

        ansicht->Neuzeichnen();
        QCOMPARE(flaeche->Bild(), ohneMarke);
    }
};

QTEST_MAIN(TestBrettansicht)
#include "test_brettansicht.moc"
