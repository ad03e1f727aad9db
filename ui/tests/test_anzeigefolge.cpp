// What is shown and said follows the game's notifications: the cells a
// change concerns tell their new names, and a move is on the board before it
// is said or the computer's turn takes the loop. The running game (TPartie)
// with a board, its cells and the announcer beside it, and no main window.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "core/notation.h"
#include "core/stellung.h"
#include "ui/brett/brett.h"
#include "ui/partie/partie.h"
#include "ui/zugang/ansage.h"
#include "ui/zugang/brettzugang.h"
#include "ui/zugang/spielansage.h"

namespace {

// The position the board showed in its latest paint.
QString gemalt;

struct TEreignis {
    QAccessible::Event Art;
    QObject* Objekt;
    QAccessible::Role Rolle;
    QString Name;
    int Kind;
    QString Gemalt;  // the position on the screen when the event came
};

std::vector<TEreignis> ereignisse;

void Mitschreiben(QAccessibleEvent* ereignis) {
    QAccessibleInterface* zugang = ereignis->accessibleInterface();
    ereignisse.push_back({ereignis->type(), ereignis->object(), zugang ? zugang->role() : QAccessible::NoRole,
                          zugang ? zugang->text(QAccessible::Name) : QString(), ereignis->child(), gemalt});
}

QString Stellungstext(const TPartie& partie) {
    return QString::fromStdString(StellungSchreiben(partie.Zustand().Stellung, Weiss));
}

class TMalprotokoll : public QObject {
public:
    explicit TMalprotokoll(const TPartie& partie) : partie_(partie) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) gemalt = Stellungstext(partie_);
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    const TPartie& partie_;
};

// What the human does before the cells are watched, and then.
enum class TAenderung { Nehmen, Ablegen, Ziehen, Farben };

}  // namespace

Q_DECLARE_METATYPE(TAenderung)

class TestAnzeigefolge : public QObject {
    Q_OBJECT

    std::unique_ptr<TPartie> partie_;
    std::unique_ptr<QWidget> fenster_;
    TBrett* brett_ = nullptr;
    QPushButton* anderes_ = nullptr;  // holds the focus away from the board
    std::unique_ptr<TAnsager> ansager_;
    std::unique_ptr<TSpielAnsage> ansage_;
    std::unique_ptr<TMalprotokoll> maler_;

    // As a click on the field does, without moving the focus.
    void Waehlen(TFeldNr feld) { partie_->FeldGewaehlt(feld); }

    std::vector<int> Umbenannt() const {
        std::vector<int> zellen;
        for (const TEreignis& e : ereignisse)
            if (e.Art == QAccessible::NameChanged && e.Objekt == brett_) zellen.push_back(e.Kind);
        return zellen;
    }

private slots:
    // Offscreen no screen reader asks for accessibility; only the platform's private API switches it on.
    void initTestCase() {
        QPlatformAccessibility* zugang = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(zugang);
        zugang->setActive(true);
    }

    void init() {
        partie_ = std::make_unique<TPartie>();
        fenster_ = std::make_unique<QWidget>();
        anderes_ = new QPushButton(QStringLiteral("anderes"), fenster_.get());
        brett_ = new TBrett(fenster_.get(), *partie_);
        brett_->FeldGroesseSetzen(64);
        brett_->move(0, 40);
        // As the main window connects them: the board, its cells, the words.
        brett_->SpielFolgen(*partie_);
        BrettZugangEinrichten(*brett_, *partie_);
        ansager_ = std::make_unique<TAnsager>(*fenster_);
        ansage_ = std::make_unique<TSpielAnsage>(*ansager_, *partie_);
        maler_ = std::make_unique<TMalprotokoll>(*partie_);
        brett_->installEventFilter(maler_.get());
        fenster_->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster_.get()));
        partie_->StufeWaehlen(TStufe::Anfaenger);
        ereignisse.clear();
        QAccessible::installUpdateHandler(Mitschreiben);
    }

    void cleanup() {
        QAccessible::installUpdateHandler(nullptr);
        ansage_.reset();
        ansager_.reset();
        fenster_.reset();
        partie_.reset();
        maler_.reset();
    }

    // A piece picked up or put back renames its cell, a move its two cells (the selection's end first); the
    // pieces' colours rename every cell with a piece. No other cell speaks.
    void ZellenNennenNurWasSichAendert_data() {
        QTest::addColumn<TAenderung>("aenderung");
        QTest::newRow("a piece picked up") << TAenderung::Nehmen;
        QTest::newRow("the piece put back") << TAenderung::Ablegen;
        QTest::newRow("a move") << TAenderung::Ziehen;
        QTest::newRow("the pieces' colours") << TAenderung::Farben;
    }

    void ZellenNennenNurWasSichAendert() {
        QFETCH(TAenderung, aenderung);
        const TFeldNr c2(5, 3), c3(4, 3);
        partie_->Starten(Weiss);
        // The focused cell keeps its news to itself: every cell speaks only while the board has no focus.
        anderes_->setFocus();
        QVERIFY(!brett_->hasFocus());
        if (aenderung == TAenderung::Ablegen || aenderung == TAenderung::Ziehen) Waehlen(c2);
        std::vector<int> erwartet;
        ereignisse.clear();
        switch (aenderung) {
            case TAenderung::Nehmen:
                Waehlen(c2);
                erwartet = {TBrettGeometrie::Zellindex(c2)};
                break;
            case TAenderung::Ablegen:
                partie_->AuswahlAufheben();
                erwartet = {TBrettGeometrie::Zellindex(c2)};
                break;
            case TAenderung::Ziehen:
                Waehlen(c3);
                erwartet = {TBrettGeometrie::Zellindex(c2), TBrettGeometrie::Zellindex(c2),
                            TBrettGeometrie::Zellindex(c3)};
                break;
            case TAenderung::Farben:
                partie_->FarbschemaWaehlen({TFarbwahl::SchwarzWeiss, TFarbwahl::RotGruen});
                for (int nr = 0; nr < Brettgroesse * Brettgroesse; ++nr)
                    if (partie_->Zustand().Stellung[TFeldNr(nr)].Besitzer != Leer)
                        erwartet.push_back(TBrettGeometrie::Zellindex(TFeldNr(nr)));
                std::sort(erwartet.begin(), erwartet.end());
                QCOMPARE(erwartet.size(), 24u);
                break;
        }
        QCOMPARE(Umbenannt(), erwartet);
    }

    // The computer's turn starts on a board that shows the position it starts
    // from, the human's move included; its move is said once the board shows it.
    void ZugIstGemaltBevorErGesagtWird_data() {
        QTest::addColumn<bool>("weiss");
        QTest::newRow("Morvex opens") << false;
        QTest::newRow("Morvex answers") << true;
    }

    void ZugIstGemaltBevorErGesagtWird() {
        QFETCH(bool, weiss);
        QString ersterSchritt;
        bool gezogen = false;
        connect(partie_.get(), &TPartie::ComputerSchrittGetan, this, [&](TComputerSchritt schritt) {
            if (ersterSchritt.isEmpty()) ersterSchritt = gemalt + QStringLiteral(" / ") + Stellungstext(*partie_);
            gezogen |= schritt == TComputerSchritt::ZugGespielt;
        });
        partie_->Starten(weiss ? Weiss : Schwarz);
        if (weiss) {
            Waehlen(TFeldNr(5, 3));
            Waehlen(TFeldNr(4, 3));
        }
        const QString vorher = Stellungstext(*partie_);
        QTRY_VERIFY_WITH_TIMEOUT(gezogen, 60000);
        QCOMPARE(ersterSchritt, vorher + QStringLiteral(" / ") + vorher);
        QTRY_VERIFY(std::any_of(ereignisse.begin(), ereignisse.end(), [](const TEreignis& e) {
            return e.Rolle == QAccessible::Notification && e.Name.startsWith(QStringLiteral("Morvex"));
        }));
        for (const TEreignis& e : ereignisse)
            if (e.Art == QAccessible::ObjectShow && e.Name.startsWith(QStringLiteral("Morvex")))
                QCOMPARE(e.Gemalt, Stellungstext(*partie_));
    }
};

QTEST_MAIN(TestAnzeigefolge)
#include "test_anzeigefolge.moc"
