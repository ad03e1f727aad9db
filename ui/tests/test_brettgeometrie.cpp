// Pixels and fields of the board: the one translation, for either
// orientation, and a click on the real window reaching the game as the field
// under it.
#include <QtTest>

#include "ui/brettgeometrie.h"
#include "ui/brunicform.h"

namespace {

struct TPixelFall {
    const char* name;
    bool gedreht;
    int x, y;
    TFeldNr feld;
};

// The outermost pixel lines of the 386-pixel board count as the nearest border field.
constexpr TPixelFall PixelFaelle[] = {
    {"oben links", false, 0, 0, {1, 1}},
    {"letztes Pixel des ersten Feldes", false, 63, 63, {1, 1}},
    {"erstes Pixel des zweiten Feldes", false, 64, 64, {2, 2}},
    {"Rahmenlinie rechts unten", false, 384, 384, {6, 6}},
    {"Pixel ausserhalb des Rahmens", false, 385, 385, {6, 6}},
    {"gedreht oben links", true, 10, 10, {6, 6}},
    {"gedreht ausserhalb des Rahmens", true, 385, 385, {1, 1}},
    {"gedreht unten links", true, 0, 385, {1, 6}},
};

}  // namespace

class TestBrettgeometrie : public QObject {
    Q_OBJECT

private slots:
    void PixelGibtFeld() {
        for (const TPixelFall& f : PixelFaelle) {
            const TBrettGeometrie geometrie(64, f.gedreht);
            QVERIFY2(geometrie.FeldBei(QPointF(f.x, f.y)) == f.feld, f.name);
        }
    }

    // Every field is found again at its centre and in its area, and the half turn maps it onto the opposite field.
    void FeldUndPixelPassenZusammen() {
        for (bool gedreht : {false, true})
            for (int zeile = 1; zeile <= Brettgroesse; ++zeile)
                for (int spalte = 1; spalte <= Brettgroesse; ++spalte) {
                    const TBrettGeometrie geometrie(64, gedreht);
                    const TFeldNr feld(zeile, spalte);
                    QVERIFY(geometrie.FeldBei(QPointF(geometrie.Mitte(feld))) == feld);
                    const QRect flaeche = geometrie.Feldflaeche(feld);
                    QVERIFY(geometrie.FeldBei(QPointF(flaeche.topLeft())) == feld);
                    QVERIFY(geometrie.FeldBei(QPointF(flaeche.bottomRight())) == feld);
                    QVERIFY(geometrie.FeldAmBildschirm(geometrie.Bildschirmfeld(feld)) == feld);
                    const QPoint b = geometrie.Bildschirmfeld(feld);
                    const QPoint aufrecht = TBrettGeometrie(64, false).Bildschirmfeld(feld);
                    QCOMPARE(b, gedreht ? QPoint(7, 7) - aufrecht : aufrecht);
                }
    }

    // The window's mouse: the game gets the field under the pressed pixel.
    void KlickAufPixelGibtFeld() {
        for (const TPixelFall& f : PixelFaelle) {
            TBrunicForm form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            if (f.gedreht) {
                form.StufenMenuItem(TStufe::Anfaenger)->trigger();
                QTest::mouseClick(form.CompStartButton, Qt::LeftButton);
                QTRY_VERIFY_WITH_TIMEOUT(form.Zustand().SpielLaeuft && form.Zustand().SpielerAmZug(), 60000);
            } else {
                QTest::mouseClick(form.SpielerStartButton, Qt::LeftButton);
            }
            // Sent straight to the board: QTest takes the pixel (0, 0) for the widget's centre.
            const QPointF pixel(f.x, f.y);
            QMouseEvent druck(QEvent::MouseButtonPress, pixel, form.Brett->mapToGlobal(pixel), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QSignalSpy gewaehlt(form.Brett, &TBrett::FeldGewaehlt);
            QCoreApplication::sendEvent(form.Brett, &druck);
            QVERIFY2(gewaehlt.count() == 1 && gewaehlt.at(0).at(0).value<TFeldNr>() == f.feld, f.name);
        }
    }
};

QTEST_MAIN(TestBrettgeometrie)
#include "test_brettgeometrie.moc"
