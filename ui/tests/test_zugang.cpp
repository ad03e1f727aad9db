// What screen readers are told: the events Qt hands to the accessibility
// bridge, seen through an update handler.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QtTest>

#include "ui/brunicform.h"

namespace {

struct TEreignis {
    QAccessible::Event Art;
    QObject* Objekt;
    QAccessible::Role Rolle;
    QString Name;
};

std::vector<TEreignis> ereignisse;

void Mitschreiben(QAccessibleEvent* ereignis) {
    QAccessibleInterface* zugang = ereignis->accessibleInterface();
    ereignisse.push_back({ereignis->type(), ereignis->object(), zugang ? zugang->role() : QAccessible::NoRole,
                          zugang ? zugang->text(QAccessible::Name) : QString()});
}

QString Name(QObject* objekt) { return QAccessible::queryAccessibleInterface(objekt)->text(QAccessible::Name); }

enum class TAnzeige { ZugLabel, SpielerZugLabel, SpielerZeitLabel, ComputerZeitLabel, Meldung, Bewertung };

}  // namespace

Q_DECLARE_METATYPE(TAnzeige)

class TestZugang : public QObject {
    Q_OBJECT

    std::unique_ptr<TBrunicForm> form;

    std::vector<TEreignis> Ereignisse(QAccessible::Event art) const {
        std::vector<TEreignis> treffer;
        for (const TEreignis& e : ereignisse)
            if (e.Art == art) treffer.push_back(e);
        return treffer;
    }

    QLabel* Anzeige(TAnzeige anzeige) const {
        switch (anzeige) {
            case TAnzeige::ZugLabel: return form->ZugLabel;
            case TAnzeige::SpielerZugLabel: return form->SpielerZugLabel;
            case TAnzeige::SpielerZeitLabel: return form->SpielerZeitLabel;
            case TAnzeige::ComputerZeitLabel: return form->ComputerZeitLabel;
            case TAnzeige::Meldung: return form->MeldungStatusBar->Panel(0);
            case TAnzeige::Bewertung: return form->MeldungStatusBar->Panel(1);
        }
        return nullptr;
    }
    // Through the game's notifications, as the game tells the window; the same
    // notification twice shows the same text twice.
    void Melden(TAnzeige anzeige) {
        TSpielBeobachter& beobachter = *form;
        const TZug zug = ZugAus(2, 3, 3, 3);
        switch (anzeige) {
            case TAnzeige::ZugLabel: beobachter.ZugGespielt({TSpieler::Computer, Schwarz, zug, true, false}); break;
            case TAnzeige::SpielerZugLabel: beobachter.ZugGespielt({TSpieler::Mensch, Weiss, zug, false, true}); break;
            case TAnzeige::SpielerZeitLabel: beobachter.UhrGeaendert(TSpieler::Mensch, 754'300); break;
            case TAnzeige::ComputerZeitLabel: beobachter.UhrGeaendert(TSpieler::Computer, 754'300); break;
            case TAnzeige::Meldung: beobachter.MeldungSetzen("Dreiecke können nur diagonal ziehen."); break;
            case TAnzeige::Bewertung: beobachter.BewertungGeaendert(-15); break;
        }
    }

private slots:
    // Offscreen no screen reader asks for accessibility, so Qt drops every event before
    // the handler sees it; the public API has no switch for this.
    void initTestCase() {
        QPlatformAccessibility* zugang = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(zugang);
        zugang->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    void init() {
        form = std::make_unique<TBrunicForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        ereignisse.clear();
        QAccessible::installUpdateHandler(Mitschreiben);
    }

    void cleanup() {
        QAccessible::installUpdateHandler(nullptr);
        form.reset();
    }

    // A running clock is read on demand and tells nobody about its ticks.
    void UhrSchweigtEineSekundeLang() {
        form->SpielerStartButton->click();
        const QString vorher = form->SpielerZeitLabel->text();
        ereignisse.clear();
        QTest::qWait(1150);
        QVERIFY(form->SpielerZeitLabel->text() != vorher);
        QCOMPARE(ereignisse.size(), 0u);
        QCOMPARE(Name(form->SpielerZeitLabel), form->SpielerZeitLabel->text());
    }

    // A label that changes its text sends one event; the same text again, or a clock, none.
    void AenderungMeldetSichEinmal_data() {
        QTest::addColumn<TAnzeige>("anzeige");
        QTest::addColumn<int>("ereignisse");
        QTest::newRow("computer's move") << TAnzeige::ZugLabel << 1;
        QTest::newRow("player's move") << TAnzeige::SpielerZugLabel << 1;
        QTest::newRow("message") << TAnzeige::Meldung << 1;
        QTest::newRow("score") << TAnzeige::Bewertung << 1;
        QTest::newRow("player's clock") << TAnzeige::SpielerZeitLabel << 0;
        QTest::newRow("computer's clock") << TAnzeige::ComputerZeitLabel << 0;
    }

    void AenderungMeldetSichEinmal() {
        QFETCH(TAnzeige, anzeige);
        QFETCH(int, ereignisse);
        QLabel* label = Anzeige(anzeige);
        Melden(anzeige);
        const QString text = label->text();
        QVERIFY(!text.isEmpty());
        QCOMPARE(static_cast<int>(::ereignisse.size()), ereignisse);
        for (const TEreignis& e : ::ereignisse) {
            QCOMPARE(e.Art, QAccessible::NameChanged);
            QCOMPARE(e.Objekt, label);
            QCOMPARE(e.Name, text);
        }
        ::ereignisse.clear();
        Melden(anzeige);
        QCOMPARE(::ereignisse.size(), 0u);
        QCOMPARE(Name(label), text);
    }

    // The banner written again at the start of a game and after each move is no news.
    void UnveraenderteMeldungSchweigt() {
        const QString banner = form->MeldungStatusBar->Panel(0)->text();
        QVERIFY(!banner.isEmpty());
        form->SpielerStartButton->click();
        QCOMPARE(form->MeldungStatusBar->Panel(0)->text(), banner);
        for (const TEreignis& e : ereignisse) QVERIFY(e.Objekt != form->MeldungStatusBar->Panel(0));
    }

    // Each announcement is one event of a notification of its own, which keeps its
    // text for a reader that asks after the next one has come.
    void AnsageEinmalUndMitEigenemText() {
        form->Ansager.Ansagen(QStringLiteral("Morvex zieht C5 - C4"));
        form->Ansager.Ansagen(QString());
        form->Ansager.Ansagen(QStringLiteral("Du hast verloren!!"));
        QCOMPARE(ereignisse.size(), 2u);
        const QStringList texte{QStringLiteral("Morvex zieht C5 - C4"), QStringLiteral("Du hast verloren!!")};
        std::vector<QAccessibleInterface*> zugaenge;
        for (std::size_t i = 0; i < 2; ++i) {
            QCOMPARE(ereignisse[i].Art, QAccessible::ObjectShow);
            QCOMPARE(ereignisse[i].Rolle, QAccessible::Notification);
            QCOMPARE(ereignisse[i].Name, texte[static_cast<int>(i)]);
        }
        // Announced once more, the same text is a new event: a repeated message is news again.
        form->Ansager.Ansagen(texte[1]);
        QCOMPARE(Ereignisse(QAccessible::ObjectShow).size(), 3u);
    }

    void ZeitenTasteSagtUhrenUndBewertung() {
        form->SpielerStartButton->click();
        TSpielBeobachter& beobachter = *form;
        beobachter.UhrGeaendert(TSpieler::Mensch, 62'000);
        beobachter.UhrGeaendert(TSpieler::Computer, 7'400);
        beobachter.BewertungGeaendert(-15);
        ereignisse.clear();
        form->SpielFeldPaintBox->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->SpielFeldPaintBox, Qt::Key_Z);
        const auto ansagen = Ereignisse(QAccessible::ObjectShow);
        QCOMPARE(ansagen.size(), 1u);
        QCOMPARE(ansagen[0].Rolle, QAccessible::Notification);
        QCOMPARE(ansagen[0].Name, QStringLiteral("Spieler 01:02, Computer 00:07, Bewertung -15"));
        // The key is no move: the game is as before.
        QCOMPARE(form->SpielerZugLabel->text().trimmed(), QString());
    }

    // Orca's "read status bar" looks for the role; the board's description names its keys.
    void StatuszeileUndBrettbeschreibung() {
        QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(form->MeldungStatusBar);
        QCOMPARE(leiste->role(), QAccessible::StatusBar);
        QCOMPARE(leiste->childCount(), 2);
        QCOMPARE(leiste->child(0)->object(), form->MeldungStatusBar->Panel(0));
        QCOMPARE(leiste->child(0)->text(QAccessible::Name), form->MeldungStatusBar->Panel(0)->text());
        const QString beschreibung =
            QAccessible::queryAccessibleInterface(form->SpielFeldPaintBox)->text(QAccessible::Description);
        QCOMPARE(beschreibung.count(QLatin1Char('.')), 1);
        QVERIFY(beschreibung.endsWith(QLatin1Char('.')));
        for (const char* taste : {"Pfeiltasten", "Eingabe", "Escape", "Z "})
            QVERIFY2(beschreibung.contains(QLatin1String(taste)), taste);
    }
};

QTEST_MAIN(TestZugang)
#include "test_zugang.moc"
