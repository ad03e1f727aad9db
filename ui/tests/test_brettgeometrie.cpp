// Pixels and fields of the board: the one translation, for either
// orientation, and a click on the real window reaching the game as the field
// under it.
#include <QtTest>

#include "core/stellung.h"
#include "ui/brett/brettgeometrie.h"
#include "ui/fenster/brunicform.h"
#include "ui/fenster/geometriezeile.h"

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

// A step of the keys on the screen: right and down count up.
struct TSchrittFall {
    const char* name;
    bool gedreht;
    const char* von;
    int dx, dy;
    const char* nach;
};

// A1 lies at the bottom left for Weiss, F6 for Schwarz; a step past the edge stays on the edge.
constexpr TSchrittFall SchrittFaelle[] = {
    {"rechts", false, "A1", 1, 0, "B1"},
    {"hoch", false, "A1", 0, -1, "A2"},
    {"links am Rand", false, "A1", -1, 0, "A1"},
    {"runter am Rand", false, "A1", 0, 1, "A1"},
    {"an den linken Rand", false, "D3", -Brettgroesse, 0, "A3"},
    {"an den oberen Rand", false, "D3", 0, -Brettgroesse, "D6"},
    {"gedreht rechts", true, "F6", 1, 0, "E6"},
    {"gedreht hoch", true, "F6", 0, -1, "F5"},
    {"gedreht links am Rand", true, "F6", -1, 0, "F6"},
    {"gedreht an den rechten Rand", true, "F6", Brettgroesse, 0, "A6"},
    {"gedreht an den oberen Rand", true, "F6", 0, -Brettgroesse, "F1"},
    {"gedreht schraeg in die Ecke", true, "C4", Brettgroesse, Brettgroesse, "A6"},
};

// The field of a name, by the board's own notation.
TFeldNr FeldNamens(const char* name) {
    for (int nr = 0; nr < Brettgroesse * Brettgroesse; ++nr)
        if (Feldtext(TFeldNr(nr)) == name) return TFeldNr(nr);
    return TFeldNr(255);
}

// The board's layout line as its names and values.
QMap<QString, QString> GeometrieLesen() {
    QMap<QString, QString> werte;
    const QString zeile = QString::fromStdString(GeometrieZeile());
    for (const QString& paar : zeile.split(QLatin1Char(' '))) {
        const qsizetype gleich = paar.indexOf(QLatin1Char('='));
        if (gleich > 0) werte.insert(paar.left(gleich), paar.mid(gleich + 1));
    }
    return werte;
}

// A new game with the human on Schwarz (the board turned) or on Weiss.
void SpielBeginnen(const TPartie& partie, TBrunicForm& form, bool gedreht) {
    if (gedreht) {
        form.StufenMenuItem(TStufe::Anfaenger)->trigger();
        QTest::mouseClick(form.CompStartButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(partie.Zustand().SpielLaeuft && partie.Zustand().SpielerAmZug(), 60000);
    } else {
        QTest::mouseClick(form.SpielerStartButton, Qt::LeftButton);
    }
}

// The field the board reports for a press at pixel of its parent's parent (the client area), or none.
std::optional<TFeldNr> FeldUnter(TBrunicForm& form, QPoint imClient) {
    const QPointF pixel(form.Brett->mapFrom(form.centralWidget(), imClient));
    QMouseEvent druck(QEvent::MouseButtonPress, pixel, form.Brett->mapToGlobal(pixel), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QSignalSpy gewaehlt(form.Brett, &TBrett::FeldGewaehlt);
    QCoreApplication::sendEvent(form.Brett, &druck);
    if (gewaehlt.count() != 1) return std::nullopt;
    return gewaehlt.at(0).at(0).value<TFeldNr>();
}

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

    void SchrittAufDemBildschirm() {
        for (const TSchrittFall& f : SchrittFaelle) {
            const TBrettGeometrie geometrie(64, f.gedreht);
            const TFeldNr nach = geometrie.Nachbar(FeldNamens(f.von), f.dx, f.dy);
            QVERIFY2(Feldtext(nach) == f.nach, f.name);
        }
    }

    // Across a half turn a field goes to the one at its place on the screen; without one it stays itself.
    void AmSelbenPlatzNachDerDrehung() {
        for (const bool vorherGedreht : {false, true})
            for (const bool gedreht : {false, true})
                for (int nr = 0; nr < Brettgroesse * Brettgroesse; ++nr) {
                    const TBrettGeometrie vorher(64, vorherGedreht), jetzt(64, gedreht);
                    const TFeldNr feld(nr);
                    const TFeldNr dort = jetzt.AmSelbenPlatz(feld, vorher);
                    QCOMPARE(jetzt.Feldflaeche(dort), vorher.Feldflaeche(feld));
                    QVERIFY(vorherGedreht != gedreht || dort == feld);
                }
        QCOMPARE(Feldtext(TBrettGeometrie(64, true).AmSelbenPlatz(FeldNamens("A1"), TBrettGeometrie(64, false))),
                 std::string("F6"));
    }

    // The cells count rank 1 first, A to F in each, whichever way the board is turned, and name every field once.
    void ZellenInDenReihenDesBretts() {
        QCOMPARE(TBrettGeometrie::Zellindex(FeldNamens("A1")), 0);
        QCOMPARE(TBrettGeometrie::Zellindex(FeldNamens("F1")), 5);
        QCOMPARE(TBrettGeometrie::Zellindex(FeldNamens("A2")), 6);
        QCOMPARE(TBrettGeometrie::Zellindex(FeldNamens("F6")), 35);
        for (int zelle = 0; zelle < Brettgroesse * Brettgroesse; ++zelle)
            QCOMPARE(TBrettGeometrie::Zellindex(TBrettGeometrie::FeldDerZelle(zelle)), zelle);
    }

    // The fields and the grid lines are on the board; the frame's last pixel line and beyond are not.
    void PixelAufDemBrett() {
        const TBrettGeometrie geometrie(64, false);
        QVERIFY(geometrie.AufDemBrett(QPointF(0, 0)));
        QVERIFY(geometrie.AufDemBrett(QPointF(383.5, 383.5)));
        QVERIFY(!geometrie.AufDemBrett(QPointF(384, 10)));
        QVERIFY(!geometrie.AufDemBrett(QPointF(10, 384)));
        QVERIFY(!geometrie.AufDemBrett(QPointF(-0.5, 10)));
    }

    // The window's mouse: the game gets the field under the pressed pixel.
    void KlickAufPixelGibtFeld() {
        for (const TPixelFall& f : PixelFaelle) {
            TPartie partie;
            TBrunicForm form(partie);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            SpielBeginnen(partie, form, f.gedreht);
            // Sent straight to the board: QTest takes the pixel (0, 0) for the widget's centre.
            const QPointF pixel(f.x, f.y);
            QMouseEvent druck(QEvent::MouseButtonPress, pixel, form.Brett->mapToGlobal(pixel), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QSignalSpy gewaehlt(form.Brett, &TBrett::FeldGewaehlt);
            QCoreApplication::sendEvent(form.Brett, &druck);
            QVERIFY2(gewaehlt.count() == 1 && gewaehlt.at(0).at(0).value<TFeldNr>() == f.feld, f.name);
        }
    }

    // The layout told to scripts is the real window's: its client area, where its board lies, the board's
    // size, and for either side the field a script names is the one a press at that field's centre reaches.
    void GeometrieIstDieDesFensters() {
        const QMap<QString, QString> geometrie = GeometrieLesen();
        const auto zahl = [&geometrie](const char* name) {
            return geometrie.value(QLatin1String(name), QStringLiteral("-1")).toInt();
        };
        const int feld = zahl("feld");
        for (const bool gedreht : {false, true}) {
            TPartie partie;
            TBrunicForm form(partie);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            SpielBeginnen(partie, form, gedreht);
            QCOMPARE(form.centralWidget()->size(), QSize(zahl("client_breite"), zahl("client_hoehe")));
            QCOMPARE(form.Brett->mapTo(form.centralWidget(), QPoint(0, 0)), QPoint(zahl("brett_x"), zahl("brett_y")));
            QCOMPARE(form.Brett->size(), QSize(zahl("kante"), zahl("kante")));
            QCOMPARE(form.Brett->Geometrie().FeldGroesse(), feld);
            const QString seite = gedreht ? QStringLiteral("schwarz") : QStringLiteral("weiss");
            const QString spalten = geometrie.value(QStringLiteral("spalten_") + seite);
            const QString zeilen = geometrie.value(QStringLiteral("zeilen_") + seite);
            QCOMPARE(spalten.size(), Brettgroesse);
            QCOMPARE(zeilen.size(), Brettgroesse);
            // The diagonal names every column and every row once.
            for (int i = 0; i < Brettgroesse; ++i) {
                const int mitte = i * feld + feld / 2;
                const std::optional<TFeldNr> getroffen =
                    FeldUnter(form, QPoint(zahl("brett_x") + mitte, zahl("brett_y") + mitte));
                QVERIFY(getroffen.has_value());
                QCOMPARE(QString::fromStdString(Feldtext(*getroffen)), QString(spalten[i]) + zeilen[i]);
            }
        }
    }
};

QTEST_MAIN(TestBrettgeometrie)
#include "test_brettgeometrie.moc"
