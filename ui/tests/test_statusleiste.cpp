// The status bar's two panels in the main window on screens of pixel ratio 1,
// 1.5 and 2 (offscreen screens, bildschirme.json): each sunken frame is whole,
// its four edges drawn along their full length, and its bottom edge stays
// inside the 26-pixel bar, clear of the window's border.
#include <QScreen>
#include <QtTest>

#include "ui/fenster/brunicform.h"

class TestStatusleiste : public QObject {
    Q_OBJECT

    static QScreen* Bildschirm(qreal verhaeltnis) {
        for (QScreen* s : QGuiApplication::screens())
            if (qFuzzyCompare(s->devicePixelRatio(), verhaeltnis)) return s;
        return nullptr;
    }

private slots:
    void PanelsGanz_data() {
        QTest::addColumn<qreal>("verhaeltnis");
        QTest::newRow("ratio 1") << qreal(1);
        QTest::newRow("ratio 1.5") << qreal(1.5);
        QTest::newRow("ratio 2") << qreal(2);
    }

    void PanelsGanz() {
        QFETCH(qreal, verhaeltnis);
        QScreen* bildschirm = Bildschirm(verhaeltnis);
        if (!bildschirm) QFAIL("no offscreen screen of that ratio: is bildschirme.json loaded?");
        TPartie partie;
        TBrunicForm form(partie);
        form.setScreen(bildschirm);
        form.move(bildschirm->geometry().topLeft() + QPoint(20, 20));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TStatusleiste* leiste = form.MeldungStatusBar;
        QCOMPARE(leiste->geometry(), QRect(0, 488, 592, 26));

        // The client area as the window shows it, in device pixels; the bar is its bottom.
        QWidget* client = form.centralWidget();
        const QImage bild = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bild.devicePixelRatio(), verhaeltnis);
        const int unten = bild.height() - 1;  // the window's last row of device pixels
        const QRgb hell = leiste->palette().color(QPalette::Light).rgb();
        const QRgb dunkel = leiste->palette().color(QPalette::Dark).rgb();

        for (int i = 0; i < 2; ++i) {
            const QRect panel(leiste->Panel(i)->mapTo(client, QPoint(0, 0)), leiste->Panel(i)->size());
            QVERIFY2(QRect(leiste->mapTo(client, QPoint(0, 0)), leiste->size()).contains(panel),
                     "panel outside the bar");
            // The frame's device pixels: its edges are the outermost rows and columns the panel covers.
            const int links = qCeil(panel.left() * verhaeltnis);
            const int rechts = qCeil((panel.right() + 1) * verhaeltnis) - 1;
            const int oben = qCeil(panel.top() * verhaeltnis);
            const int boden = qCeil((panel.bottom() + 1) * verhaeltnis) - 1;
            const QString ort = QStringLiteral("panel %1, device rect %2,%3..%4,%5 of %6 rows")
                                    .arg(i)
                                    .arg(links)
                                    .arg(oben)
                                    .arg(rechts)
                                    .arg(boden)
                                    .arg(bild.height());
            QVERIFY2(boden < unten, qPrintable(ort + QStringLiteral(": the bottom edge lies on the window's border")));
            // A sunken panel: dark above and on the left, light below and on the right, each edge whole
            // but for the corners where two meet.
            for (int x = links + 2; x <= rechts - 2; ++x) {
                QVERIFY2(bild.pixel(x, oben) == dunkel, qPrintable(ort + QStringLiteral(": top at x %1").arg(x)));
                QVERIFY2(bild.pixel(x, boden) == hell, qPrintable(ort + QStringLiteral(": bottom at x %1").arg(x)));
            }
            for (int y = oben + 2; y <= boden - 2; ++y) {
                QVERIFY2(bild.pixel(links, y) == dunkel, qPrintable(ort + QStringLiteral(": left at y %1").arg(y)));
                QVERIFY2(bild.pixel(rechts, y) == hell, qPrintable(ort + QStringLiteral(": right at y %1").arg(y)));
            }
        }
    }
};

QTEST_MAIN(TestStatusleiste)
#include "test_statusleiste.moc"
