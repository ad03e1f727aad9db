// The canvas of the paint box: the toolkit's pixel conventions on a QImage.
#include <QtTest>

#include "ui/zeichenflaeche.h"

namespace {

// Colours go to the canvas with red in the lowest byte and blue in the third, so 0xB00000 is blue
// 176. qRgb() sets alpha to 255, so a drawn pixel can never equal Leer, not even a black one.
constexpr QRgb Stift = qRgb(255, 0, 0);   // 0x0000FF in the toolkit's byte order
constexpr QRgb Pinsel = qRgb(0, 0, 176);  // 0xB00000
constexpr QRgb Leer = 0;                  // never drawn: transparent

enum class TForm { Rechteck, Ellipse, Dreieck };

// One probe: the colour expected at (x, y) once the form is drawn.
struct TPixel {
    int x;
    int y;
    QRgb farbe;
};

}  // namespace

// Needed for QTest::addColumn and QFETCH to carry these types; the macro must stand at global
// scope, outside the namespace.
Q_DECLARE_METATYPE(TForm)
Q_DECLARE_METATYPE(std::vector<TPixel>)

class TestZeichenflaeche : public QObject {
    Q_OBJECT

    std::unique_ptr<TZeichenflaeche> flaeche;

private slots:
    // Runs before each test function and each data row, so every case starts on a fresh 80 x 80
    // canvas with a red pen and a blue brush.
    void init() {
        flaeche = std::make_unique<TZeichenflaeche>(nullptr, QStringLiteral("SpielFeldPaintBox"));
        flaeche->resize(80, 80);
        flaeche->StiftfarbeSetzen(0x0000FF);
        flaeche->PinselfarbeSetzen(0xB00000);
    }

    void FormenBelegenIhreRandpixel_data() {
        QTest::addColumn<TForm>("form");
        QTest::addColumn<std::vector<TPixel>>("pixel");
        // (5, 5, 58, 58): pixels 5..57, outline on the border, inside in the brush colour.
        QTest::newRow("Rechteck (5,5,58,58)")
            << TForm::Rechteck
            << std::vector<TPixel>{{5, 5, Stift},  {57, 57, Stift}, {5, 30, Stift},  {57, 30, Stift},
                                   {30, 5, Stift}, {30, 57, Stift}, {6, 30, Pinsel}, {56, 56, Pinsel},
                                   {4, 30, Leer},  {58, 30, Leer},  {30, 4, Leer},   {30, 58, Leer}};
        // Same box as the rectangle: the extremes lie at 5 and 57, so the middle is (5 + 57) / 2 =
        // 31. The box's own corners stay empty.
        QTest::newRow("Ellipse (5,5,58,58)")
            << TForm::Ellipse << std::vector<TPixel>{{5, 31, Stift},   {57, 31, Stift}, {31, 5, Stift}, {31, 57, Stift},
                                                     {31, 31, Pinsel}, {6, 31, Pinsel}, {4, 31, Leer},  {58, 31, Leer},
                                                     {31, 4, Leer},    {31, 58, Leer},  {5, 5, Leer},   {57, 57, Leer}};
        // Corners (5,58), (58,58), (32,5): every corner pixel is part of the outline.
        QTest::newRow("Dreieck (5,58) (58,58) (32,5)")
            << TForm::Dreieck
            << std::vector<TPixel>{{5, 58, Stift},   {58, 58, Stift},  {32, 5, Stift}, {30, 58, Stift},
                                   {32, 40, Pinsel}, {32, 57, Pinsel}, {4, 58, Leer},  {59, 58, Leer},
                                   {32, 4, Leer},    {32, 59, Leer},   {6, 50, Leer},  {57, 50, Leer}};
    }

    void FormenBelegenIhreRandpixel() {
        QFETCH(TForm, form);
        QFETCH(std::vector<TPixel>, pixel);
        switch (form) {
            case TForm::Rechteck: flaeche->Rechteck(5, 5, 58, 58); break;
            case TForm::Ellipse: flaeche->Ellipse(5, 5, 58, 58); break;
            case TForm::Dreieck: {
                // Unlike the right and bottom of a box, a polygon's corners are drawn themselves:
                // the base lies on y = 58, not 57. At y = 50 the sides are near x = 9 and x = 54,
                // so the probes at 6 and 57 fall outside.
                const std::array<QPoint, 3> ecken{{{5, 58}, {58, 58}, {32, 5}}};
                flaeche->Polygon(ecken);
                break;
            }
        }
        for (const TPixel& p : pixel)
            QVERIFY2(flaeche->Bild().pixel(p.x, p.y) == p.farbe,
                     qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                                    .arg(p.x)
                                    .arg(p.y)
                                    .arg(flaeche->Bild().pixel(p.x, p.y), 8, 16)
                                    .arg(p.farbe, 8, 16)));
    }

    void InvertierenTrifftGenauDasRechteck() {
        flaeche->PinselfarbeSetzen(0x406080);
        // Covers the whole canvas, so every pixel compared below is opaque; the inverse is
        // expected with alpha 255.
        flaeche->Rechteck(0, 0, 80, 80);
        // QImage shares its data until one side is written to, so this copy keeps the state before
        // the inversion.
        const QImage vorher = flaeche->Bild();

        flaeche->BereichInvertieren(10, 20, 30, 40);
        const QImage nachher = flaeche->Bild();
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                // The arguments are left, top, right, bottom, the last two excluded: columns 10 to
                // 29, rows 20 to 39.
                const bool innen = x >= 10 && x < 30 && y >= 20 && y < 40;
                const QRgb erwartet = innen ? qRgb(255 - qRed(vorher.pixel(x, y)), 255 - qGreen(vorher.pixel(x, y)),
                                                   255 - qBlue(vorher.pixel(x, y)))
                                            : vorher.pixel(x, y);
                QCOMPARE(nachher.pixel(x, y), erwartet);
            }

        // 255 - (255 - v) = v, so a second inversion must restore the picture exactly.
        flaeche->BereichInvertieren(10, 20, 30, 40);
        QCOMPARE(flaeche->Bild(), vorher);
    }

    void GroesserWerdenBehaeltDasBild() {
        flaeche->Rechteck(0, 0, 10, 10);
        flaeche->resize(100, 90);
        QCOMPARE(flaeche->Bild().size(), QSize(100, 90));
        QCOMPARE(flaeche->Bild().pixel(0, 0), Stift);
        // Lies beyond the old 80 x 80 in both directions: the added area must be transparent.
        QCOMPARE(flaeche->Bild().pixel(95, 85), Leer);
    }

    void MausdruckMeldetPixelJederTaste_data() {
        QTest::addColumn<Qt::MouseButton>("taste");
        QTest::newRow("links") << Qt::LeftButton;
        QTest::newRow("rechts") << Qt::RightButton;
        QTest::newRow("Mitte") << Qt::MiddleButton;
    }

    void MausdruckMeldetPixelJederTaste() {
        QFETCH(Qt::MouseButton, taste);
        QSignalSpy spion(flaeche.get(), &TZeichenflaeche::OnMouseDown);
        // A click is a press and a release; the count of 1 shows that only one of them reports.
        // Unequal coordinates would reveal swapped x and y.
        QTest::mouseClick(flaeche.get(), taste, Qt::NoModifier, QPoint(63, 64));
        QCOMPARE(spion.count(), 1);
        QCOMPARE(spion.at(0), (QVariantList{63, 64}));
    }

    void ZeigenLoestMalereignisAus() {
        QSignalSpy spion(flaeche.get(), &TZeichenflaeche::OnPaint);
        flaeche->show();
        // Checked without running the event loop, so the signal must come during show() itself;
        // hide() adds none.
        QCOMPARE(spion.count(), 1);
        flaeche->hide();
        flaeche->show();
        QCOMPARE(spion.count(), 2);
    }
};

QTEST_MAIN(TestZeichenflaeche)
#include "test_zeichenflaeche.moc"
