// The toolkit-like timer: it runs while enabled with an interval above 0.
#include <QtTest>

#include "ui/zeitgeber.h"

class TestZeitgeber : public QObject {
    Q_OBJECT

private slots:
    void LaeuftNurEingeschaltetMitIntervall_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<unsigned>("intervall");
        QTest::addColumn<bool>("laeuft");
        QTest::newRow("enabled, interval 0: stopped") << true << 0u << false;
        QTest::newRow("enabled, interval 1: runs") << true << 1u << true;
        QTest::newRow("disabled, interval 100: stopped") << false << 100u << false;
        QTest::newRow("enabled, interval 100: runs") << true << 100u << true;
    }

    void LaeuftNurEingeschaltetMitIntervall() {
        QFETCH(bool, enabled);
        QFETCH(unsigned, intervall);
        QFETCH(bool, laeuft);
        // Reached both ways: from a running and from a stopped timer.
        TZeitgeber vonLaufend(nullptr, QStringLiteral("A"), true, 50);
        vonLaufend.EnabledSetzen(enabled);
        vonLaufend.IntervallSetzen(intervall);
        QCOMPARE(vonLaufend.Laeuft(), laeuft);
        TZeitgeber vonGestoppt(nullptr, QStringLiteral("B"), false, 0);
        vonGestoppt.IntervallSetzen(intervall);
        vonGestoppt.EnabledSetzen(enabled);
        QCOMPARE(vonGestoppt.Laeuft(), laeuft);
        QCOMPARE(vonGestoppt.Intervall(), intervall);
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
