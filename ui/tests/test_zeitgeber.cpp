// The toolkit-like timer: it runs while enabled with an interval above 0,
// and interval 1 fires as soon as the event loop is free.
#include <QtTest>

#include "ui/zeitgeber.h"

class TestZeitgeber : public QObject {
    Q_OBJECT

private slots:
    void LaeuftNurEingeschaltetMitIntervall_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<unsigned>("intervall");
        QTest::addColumn<bool>("laeuft");
        QTest::addColumn<int>("qtIntervall");  // of a running timer
        QTest::newRow("enabled, interval 0: stopped") << true << 0u << false << 0;
        QTest::newRow("enabled, interval 1: at once") << true << 1u << true << 0;
        QTest::newRow("disabled, interval 1: stopped") << false << 1u << false << 0;
        QTest::newRow("enabled, interval 2: 2 ms") << true << 2u << true << 2;
        QTest::newRow("disabled, interval 100: stopped") << false << 100u << false << 0;
        QTest::newRow("enabled, interval 100: 100 ms") << true << 100u << true << 100;
    }

    void LaeuftNurEingeschaltetMitIntervall() {
        QFETCH(bool, enabled);
        QFETCH(unsigned, intervall);
        QFETCH(bool, laeuft);
        QFETCH(int, qtIntervall);
        // Reached both ways: from a running and from a stopped timer.
        TZeitgeber vonLaufend(nullptr, QStringLiteral("A"), true, 50);
        vonLaufend.EnabledSetzen(enabled);
        vonLaufend.IntervallSetzen(intervall);
        TZeitgeber vonGestoppt(nullptr, QStringLiteral("B"), false, 0);
        vonGestoppt.IntervallSetzen(intervall);
        vonGestoppt.EnabledSetzen(enabled);
        for (const TZeitgeber* zeitgeber : {&vonLaufend, &vonGestoppt}) {
            QCOMPARE(zeitgeber->Laeuft(), laeuft);
            // The game logic reads back the interval it set, whatever the Qt timer runs with.
            QCOMPARE(zeitgeber->Intervall(), intervall);
            if (laeuft) QCOMPARE(zeitgeber->QtIntervall(), qtIntervall);
        }
    }

    // Each step of interval 1 is its own event: what was posted during one
    // step (a repaint, a click) is delivered before the next step starts.
    void ZwischenZweiSchrittenKommtDieSchleifeDran() {
        QObject empfaenger;
        int zugestellt = 0;
        TZeitgeber schritt(nullptr, QStringLiteral("ZugwahlTimer"), true, 0);
        int schritte = 0;
        QList<int> zugestelltVorDemSchritt;
        connect(&schritt, &TZeitgeber::OnTimer, [&] {
            zugestelltVorDemSchritt << zugestellt;
            if (++schritte == 10) schritt.IntervallSetzen(0);
            QMetaObject::invokeMethod(
                &empfaenger, [&] { ++zugestellt; }, Qt::QueuedConnection);
        });
        schritt.IntervallSetzen(1);
        QTRY_COMPARE(schritte, 10);
        QCOMPARE(zugestelltVorDemSchritt, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }

    // The chain of the computer's turn: each handler stops its own timer and starts the next.
    void KetteStopptSichUndStartetDieNaechste() {
        TZeitgeber erster(nullptr, QStringLiteral("AlleZuegeTimer"), true, 0);
        TZeitgeber zweiter(nullptr, QStringLiteral("ZugwahlTimer"), true, 0);
        int ersterFeuer = 0;
        int zweiterFeuer = 0;
        connect(&erster, &TZeitgeber::OnTimer, [&] {
            ++ersterFeuer;
            erster.IntervallSetzen(0);
            zweiter.IntervallSetzen(1);
        });
        connect(&zweiter, &TZeitgeber::OnTimer, [&] {
            if (++zweiterFeuer == 3) zweiter.IntervallSetzen(0);
        });
        erster.IntervallSetzen(1);
        QTRY_COMPARE(zweiterFeuer, 3);
        QCOMPARE(ersterFeuer, 1);
        QVERIFY(!erster.Laeuft());
        QVERIFY(!zweiter.Laeuft());
    }
};

QTEST_MAIN(TestZeitgeber)
#include "test_zeitgeber.moc"
