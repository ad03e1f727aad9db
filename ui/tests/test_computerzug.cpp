// The computer's turn as the running game (TPartie) times it, with a board and
// a resign button beside it and no main window: every candidate is its own
// step in its own timer event, and between two of them the loop is free for a
// repaint of the board, a tick of the game clock and a click on "Aufgeben".
#include <QPushButton>
#include <QtTest>
#include <utility>

#include "core/notation.h"
#include "core/stellung.h"
#include "engine/zugerzeugung.h"
#include "tests/spielverfolgung.h"
#include "ui/brett/brett.h"
#include "ui/partie/partie.h"

namespace {

constexpr int ComputerZeitlimit = 120000;  // ms; only a bound for a hung turn, never a measure

// What the first candidate event leaves to the loop, and the mark of its handling in the log.
enum class TStoerung { Neuzeichnen, LangerKandidat, Aufgeben };

// The log holds one letter per event: Z a step that values a candidate or
// finds none left, E the step that plays the move, P a paint of the board, T
// a clock tick, A a resignation.
class TEreignisprotokoll : public QObject {
public:
    QString Text;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) Text += QLatin1Char('P');
        return QObject::eventFilter(ziel, ereignis);
    }
};

// A click made while the computer thinks: it waits in the loop's queue instead of being delivered at once.
void KlickEinreihen(QWidget* ziel) {
    const QPointF mitte = QRectF(ziel->rect()).center();
    const QPointF global = ziel->mapToGlobal(mitte);
    QCoreApplication::postEvent(
        ziel, new QMouseEvent(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        ziel, new QMouseEvent(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// True when the mark comes after one candidate event and before another.
bool ZwischenKandidaten(const QString& log, char marke) {
    const qsizetype erster = log.indexOf(QLatin1Char('Z'));
    const qsizetype treffer = log.indexOf(QLatin1Char(marke), erster + 1);
    return erster >= 0 && treffer >= 0 && treffer < log.lastIndexOf(QLatin1Char('Z'));
}

}  // namespace

Q_DECLARE_METATYPE(TStoerung)

class TestComputerzug : public QObject {
    Q_OBJECT

    std::unique_ptr<TPartie> partie_;
    std::unique_ptr<QWidget> fenster_;
    TBrett* brett_ = nullptr;
    QPushButton* aufgeben_ = nullptr;
    TEreignisprotokoll protokoll_;

private slots:
    void init() {
        partie_ = std::make_unique<TPartie>();
        fenster_ = std::make_unique<QWidget>();
        brett_ = new TBrett(fenster_.get(), *partie_);
        brett_->SpielFolgen(*partie_);
        brett_->FeldGroesseSetzen(64);
        aufgeben_ = new QPushButton(QStringLiteral("Aufgeben"), fenster_.get());
        aufgeben_->move(brett_->width() + 8, 8);
        connect(aufgeben_, &QPushButton::clicked, partie_.get(), &TPartie::Aufgeben);
        fenster_->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster_.get()));
        protokoll_.Text.clear();
        brett_->installEventFilter(&protokoll_);
        // Each letter follows the game's step.
        connect(partie_.get(), &TPartie::ComputerSchrittGetan, &protokoll_, [this](TComputerSchritt schritt) {
            if (schritt == TComputerSchritt::KandidatBewertet || schritt == TComputerSchritt::ZugGewaehlt ||
                schritt == TComputerSchritt::KeinZug)
                protokoll_.Text += QLatin1Char('Z');
            if (schritt == TComputerSchritt::ZugGespielt) protokoll_.Text += QLatin1Char('E');
        });
        connect(&partie_->SpielerUhrTakt(), &QTimer::timeout, &protokoll_,
                [this] { protokoll_.Text += QLatin1Char('T'); });
        connect(aufgeben_, &QPushButton::clicked, &protokoll_, [this] { protokoll_.Text += QLatin1Char('A'); });
    }

    void cleanup() {
        fenster_.reset();
        partie_.reset();
    }

    void SchleifeIstZwischenZweiKandidatenFrei_data() {
        QTest::addColumn<TStoerung>("stoerung");
        QTest::addColumn<char>("marke");
        QTest::newRow("the board is to be repainted") << TStoerung::Neuzeichnen << 'P';
        QTest::newRow("a candidate outlasts a clock tick") << TStoerung::LangerKandidat << 'T';
        QTest::newRow("the human clicks Aufgeben") << TStoerung::Aufgeben << 'A';
    }

    void SchleifeIstZwischenZweiKandidatenFrei() {
        QFETCH(TStoerung, stoerung);
        QFETCH(char, marke);
        partie_->StufeWaehlen(TStufe::Profi);
        bool erster = true;
        connect(partie_.get(), &TPartie::ComputerSchrittGetan, &protokoll_, [&](TComputerSchritt schritt) {
            if (schritt != TComputerSchritt::KandidatBewertet || !std::exchange(erster, false)) return;
            switch (stoerung) {
                case TStoerung::Neuzeichnen:
                    // As when the window is uncovered: the board must show again before the turn ends.
                    brett_->update();
                    break;
                case TStoerung::LangerKandidat:
                    // A valuation that takes longer than the clock's 100 ms, as a deep search can.
                    QThread::msleep(150);
                    break;
                case TStoerung::Aufgeben: KlickEinreihen(aufgeben_); break;
            }
        });
        partie_->Starten(Schwarz);
        if (stoerung == TStoerung::Aufgeben) {
            QTRY_VERIFY_WITH_TIMEOUT(protokoll_.Text.contains(QLatin1Char('A')), ComputerZeitlimit);
            // Time for any leftover event of the turn to show in the log.
            QTest::qWait(300);
            AufgebenBeendetDenZug();
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(protokoll_.Text.contains(QLatin1Char('E')), ComputerZeitlimit);
        const QString& log = protokoll_.Text;

        // One event per candidate of Weiss in the start position, and one that finds the list empty.
        TZugListe kandidaten;
        AlleZuegeErzeugen(Startstellung(), Weiss, kandidaten);
        QCOMPARE(log.count(QLatin1Char('Z')), kandidaten.Anzahl + 1);
        QVERIFY2(ZwischenKandidaten(log, marke), qPrintable(log));
    }

private:
    // The resignation ends the game and the computer's turn at once: no
    // candidate is valued after it, no move is played, and the clock and the
    // turn's timer stop.
    void AufgebenBeendetDenZug() {
        const QString& log = protokoll_.Text;
        const qsizetype aufgabe = log.indexOf(QLatin1Char('A'));
        QVERIFY2(log.indexOf(QLatin1Char('Z')) < aufgabe, qPrintable(log));
        QVERIFY2(!log.mid(aufgabe).contains(QLatin1Char('Z')), qPrintable(log));
        QVERIFY2(!log.contains(QLatin1Char('E')), qPrintable(log));
        QVERIFY2(!log.mid(aufgabe).contains(QLatin1Char('T')), qPrintable(log));
        QCOMPARE(StellungSchreiben(partie_->Zustand().Stellung, Weiss), StellungSchreiben(Startstellung(), Weiss));
        QVERIFY(partie_->Zustand().Zuege.empty());
        QVERIFY(!partie_->Zustand().SpielLaeuft);
        QVERIFY(!partie_->SpielerUhrTakt().isActive());
        QVERIFY(!partie_->ComputerzugTakt().isActive());
        QCOMPARE(brett_->cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestComputerzug)
#include "test_computerzug.moc"
