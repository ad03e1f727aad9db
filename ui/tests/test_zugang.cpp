// What screen readers are told: the events Qt hands to the accessibility
// bridge, seen through an update handler.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <QAccessible>
#include <QRegularExpression>
#include <QShortcut>
#include <QtTest>

#include "core/stellung.h"
#include "tests/uhr_zufall_attrappen.h"
#include "ui/fenster/brunicform.h"
#include "ui/fenster/infoform.h"
#include "ui/fenster/regelform.h"
#include "ui/fenster/zugeingabe.h"
#include "ui/zugang/brettzugang.h"
#include "ui/zugang/lesertasten.h"
#include "ui/zugang/uebersicht.h"

namespace {

struct TEreignis {
    QAccessible::Event Art;
    QObject* Objekt;
    QAccessible::Role Rolle;
    QString Name;
    int Kind;             // the cell's index for an event of the board's cell, else -1
    bool AuswahlZustand;  // a state change of "selected"
};

std::vector<TEreignis> ereignisse;

void Mitschreiben(QAccessibleEvent* ereignis) {
    QAccessibleInterface* zugang = ereignis->accessibleInterface();
    const bool auswahl = ereignis->type() == QAccessible::StateChanged &&
                         static_cast<QAccessibleStateChangeEvent*>(ereignis)->changedStates().selected;
    ereignisse.push_back({ereignis->type(), ereignis->object(), zugang ? zugang->role() : QAccessible::NoRole,
                          zugang ? zugang->text(QAccessible::Name) : QString(), ereignis->child(), auswahl});
}

// The announcements, in their order.
QStringList Ansagen() {
    QStringList texte;
    for (const TEreignis& e : ereignisse)
        if (e.Art == QAccessible::ObjectShow && e.Rolle == QAccessible::Notification) texte.append(e.Name);
    return texte;
}

QString Name(QObject* objekt) { return QAccessible::queryAccessibleInterface(objekt)->text(QAccessible::Name); }

enum class TAnzeige { ZugLabel, SpielerZugLabel, SpielerZeitLabel, ComputerZeitLabel, Meldung, Bewertung };

}  // namespace

Q_DECLARE_METATYPE(TAnzeige)
Q_DECLARE_METATYPE(TFeldzug)

class TestZugang : public QObject {
    Q_OBJECT

    TUhrAttrappe uhr_;
    TSystemZufall zufall_{7};
    std::unique_ptr<TPartie> partie_;
    std::unique_ptr<TBrunicForm> form_;

    std::vector<TEreignis> Ereignisse(QAccessible::Event art) const {
        std::vector<TEreignis> treffer;
        for (const TEreignis& e : ereignisse)
            if (e.Art == art) treffer.push_back(e);
        return treffer;
    }

    void FeldKlicken(TFeldNr feld) {
        QTest::mouseClick(form_->Brett, Qt::LeftButton, {}, form_->Geometrie().Mitte(feld));
    }

    // The name the coordinate labels beside the cell on the screen give it: its column's letter and its row's digit.
    QString Beschriftung(int index) const {
        const std::array<QLabel*, Brettgroesse> spalten = form_->SpaltenLabels;
        const std::array<QLabel*, Brettgroesse> zeilen = form_->ZeilenLabels;
        // The labels stand beside the cells they name: letters from the left, digits from the bottom.
        for (const auto& reihe : {spalten, zeilen})
            for (std::size_t i = 1; i < reihe.size(); ++i)
                if (reihe[i]->x() < reihe[i - 1]->x() || reihe[i]->y() > reihe[i - 1]->y()) return {};
        const QRect zelle = QAccessible::queryAccessibleInterface(form_->Brett)->child(index)->rect();
        const QPoint b =
            form_->Geometrie().Bildschirmfeld(form_->Geometrie().FeldBei(form_->Brett->mapFromGlobal(zelle.center())));
        const auto spalte = static_cast<std::size_t>(b.x() - 1);
        const auto zeile = static_cast<std::size_t>(Brettgroesse - b.y());
        return spalten[spalte]->text() + zeilen[zeile]->text();
    }

    QLabel* Anzeige(TAnzeige anzeige) const {
        switch (anzeige) {
            case TAnzeige::ZugLabel: return form_->ZugLabel;
            case TAnzeige::SpielerZugLabel: return form_->SpielerZugLabel;
            case TAnzeige::SpielerZeitLabel: return form_->SpielerZeitLabel;
            case TAnzeige::ComputerZeitLabel: return form_->ComputerZeitLabel;
            case TAnzeige::Meldung: return form_->MeldungStatusBar->Panel(TBrunicForm::MeldungPanel);
            case TAnzeige::Bewertung: return form_->MeldungStatusBar->Panel(TBrunicForm::BewertungPanel);
        }
        return nullptr;
    }
    // Through the game's notifications, as the game tells the window; the same
    // notification twice shows the same text twice.
    void Melden(TAnzeige anzeige) {
        TSpielBeobachter& beobachter = partie_->Signale().Beobachter();
        const TFeldzug zug = TFeldzug{TFeldNr(2, 3), TFeldNr(3, 3)};
        const TFigur figur{Kreis, Klein, Schwarz};
        switch (anzeige) {
            case TAnzeige::ZugLabel:
                beobachter.ZugGespielt({Schwarz, zug, figur, TFigur{Kreis, Gross, Weiss}, false, TZugfolge::Weiter});
                break;
            case TAnzeige::SpielerZugLabel:
                beobachter.ZugGespielt({Weiss, zug, figur, std::nullopt, true, TZugfolge::Weiter});
                break;
            case TAnzeige::SpielerZeitLabel: beobachter.UhrGeaendert(Weiss, 754'300); break;
            case TAnzeige::ComputerZeitLabel: beobachter.UhrGeaendert(Schwarz, 754'300); break;
            case TAnzeige::Meldung:
                beobachter.EingabeVerworfen(TVerworfen::Abgelehnt, TRegelbruch::DreieckRichtung);
                break;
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
        partie_ = std::make_unique<TPartie>();
        form_ = std::make_unique<TBrunicForm>(*partie_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        ereignisse.clear();
        QAccessible::installUpdateHandler(Mitschreiben);
    }

    void cleanup() {
        QAccessible::installUpdateHandler(nullptr);
        form_.reset();
        partie_.reset();
    }

    // A running clock is read on demand and tells nobody about its ticks.
    void UhrSchweigtEineSekundeLang() {
        form_->SpielerStartButton->click();
        const QString vorher = form_->SpielerZeitLabel->text();
        // What the start still has to tell (the focus coming to the board) is no tick.
        QCoreApplication::processEvents();
        ereignisse.clear();
        QTest::qWait(1150);
        QVERIFY(form_->SpielerZeitLabel->text() != vorher);
        QCOMPARE(ereignisse.size(), 0u);
        QCOMPARE(Name(form_->SpielerZeitLabel), form_->SpielerZeitLabel->text());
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
        // A move is also announced, and the other labels may follow: only this label's events count here.
        const auto desLabels = [label] {
            std::vector<TEreignis> treffer;
            for (const TEreignis& e : ::ereignisse)
                if (e.Objekt == label) treffer.push_back(e);
            return treffer;
        };
        Melden(anzeige);
        const QString text = label->text();
        QVERIFY(!text.isEmpty());
        QCOMPARE(static_cast<int>(desLabels().size()), ereignisse);
        for (const TEreignis& e : desLabels()) {
            QCOMPARE(e.Art, QAccessible::NameChanged);
            QCOMPARE(e.Objekt, label);
            QCOMPARE(e.Name, text);
        }
        ::ereignisse.clear();
        Melden(anzeige);
        QCOMPARE(desLabels().size(), 0u);
        QCOMPARE(Name(label), text);
    }

    // The banner written again at the start of a game and after each move is no news.
    void UnveraenderteMeldungSchweigt() {
        const QString banner = form_->MeldungStatusBar->Panel(0)->text();
        QVERIFY(!banner.isEmpty());
        form_->SpielerStartButton->click();
        QCOMPARE(form_->MeldungStatusBar->Panel(0)->text(), banner);
        for (const TEreignis& e : ereignisse) QVERIFY(e.Objekt != form_->MeldungStatusBar->Panel(0));
    }

    // Each announcement is one event of a notification of its own, which keeps its
    // text for a reader that asks after the next one has come.
    void AnsageEinmalUndMitEigenemText() {
        form_->Ansager.Ansagen(QStringLiteral("Morvex zieht C5 - C4"));
        form_->Ansager.Ansagen(QString());
        form_->Ansager.Ansagen(QStringLiteral("Du hast verloren!!"));
        QCOMPARE(ereignisse.size(), 2u);
        const QStringList texte{QStringLiteral("Morvex zieht C5 - C4"), QStringLiteral("Du hast verloren!!")};
        std::vector<QAccessibleInterface*> zugaenge;
        for (std::size_t i = 0; i < 2; ++i) {
            QCOMPARE(ereignisse[i].Art, QAccessible::ObjectShow);
            QCOMPARE(ereignisse[i].Rolle, QAccessible::Notification);
            QCOMPARE(ereignisse[i].Name, texte[static_cast<int>(i)]);
        }
        // Announced once more, the same text is a new event: a repeated message is news again.
        form_->Ansager.Ansagen(texte[1]);
        QCOMPARE(Ereignisse(QAccessible::ObjectShow).size(), 3u);
    }

    // Z reads the game's clocks and score, not what the labels show.
    void ZeitenTasteSagtUhrenUndBewertung() {
        // A game on the test's clock, whose human's clock shows 01:02 at its next tick, and a score of -15.
        form_.reset();
        uhr_.SchrittMs = 0;
        partie_ = std::make_unique<TPartie>(uhr_, zufall_);
        form_ = std::make_unique<TBrunicForm>(*partie_);
        form_->show();
        form_->SpielerStartButton->click();
        partie_->StellungVorgeben(partie_->Zustand().Stellung, Weiss, -15);
        uhr_.Zeit += 62'000;
        QTRY_COMPARE(form_->SpielerZeitLabel->text(), QStringLiteral("01:02"));
        // The labels told otherwise than the game: the key still says the game's values.
        TSpielBeobachter& beobachter = partie_->Signale().Beobachter();
        beobachter.UhrGeaendert(Weiss, 5'000);
        beobachter.UhrGeaendert(Schwarz, 7'400);
        beobachter.BewertungGeaendert(20);
        ereignisse.clear();
        form_->Brett->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form_->Brett, Qt::Key_Z);
        const auto ansagen = Ereignisse(QAccessible::ObjectShow);
        QCOMPARE(ansagen.size(), 1u);
        QCOMPARE(ansagen[0].Rolle, QAccessible::Notification);
        QCOMPARE(ansagen[0].Name,
                 QStringLiteral("Spieler 01:02, Computer 00:00, Bewertung -15, Spielstärke Fortgeschrittener"));
        // The key is no move: the game is as before.
        QCOMPARE(form_->SpielerZugLabel->text().trimmed(), QString());
    }

    // L reads the last moves back from the game's list, Shift+L the whole game; nothing is moved by it.
    void LeseTastenSagenDieZuege() {
        form_->SpielerStartButton->click();
        form_->Brett->setFocus(Qt::TabFocusReason);
        ereignisse.clear();
        QTest::keyClick(form_->Brett, Qt::Key_L);
        QCOMPARE(Ansagen(), QStringList{QStringLiteral("Noch kein Zug in diesem Spiel.")});
        FeldKlicken(TFeldNr(5, 3));
        FeldKlicken(TFeldNr(4, 3));
        QTRY_VERIFY_WITH_TIMEOUT(partie_->Zustand().Zuege.size() == 2 && partie_->Zustand().SpielerAmZug(), 60000);
        for (const auto& [modifikator, anfang] :
             {std::pair{Qt::NoModifier, QStringLiteral("Letzte Züge, der neueste zuerst. Zug 2: Morvex zieht")},
              std::pair{Qt::ShiftModifier,
                        QStringLiteral("Alle 2 Züge von Anfang an. Zug 1: Du ziehst mit dem kleinen Kreis von C2 nach "
                                       "C3. Zug 2: Morvex zieht")}}) {
            ereignisse.clear();
            QTest::keyClick(form_->Brett, Qt::Key_L, modifikator);
            const QStringList gesagt = Ansagen();
            QCOMPARE(gesagt.size(), 1);
            QVERIFY2(gesagt[0].startsWith(anfang), qPrintable(gesagt[0]));
        }
        QCOMPARE(partie_->Zustand().Zuege.size(), 2u);
    }

    // The board at a glance and the game read back, each key one announcement and no move: the focus field's row
    // and column, each side's pieces, the last move in full, ply by ply back and forth.
    void UebersichtsTastenSagenEinenSatz() {
        form_->SpielerStartButton->click();
        FeldKlicken(TFeldNr(5, 3));
        FeldKlicken(TFeldNr(4, 3));
        QTRY_VERIFY_WITH_TIMEOUT(partie_->Zustand().Zuege.size() == 2 && partie_->Zustand().SpielerAmZug(), 60000);
        const TGespielterZug antwort = partie_->Zustand().Zuege[1];
        form_->Brett->FokusfeldSetzen(TFeldNr(4, 3));  // C3, where the circle went
        form_->Brett->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const std::vector<std::tuple<Qt::Key, Qt::KeyboardModifiers, QString>> faelle{
            {Qt::Key_R, Qt::NoModifier, QStringLiteral("Reihe 3: C3 weißer kleiner Kreis, sonst leer.")},
            // Morvex's answer may have come to C4.
            {Qt::Key_S, Qt::NoModifier, QStringLiteral("Spalte C: C1 weißer großer Kreis, C3 weißer kleiner Kreis, *")},
            {Qt::Key_F, Qt::NoModifier,
             QStringLiteral("12 Figuren. Große in Grundstellung. Klein: Kreise C3 D2, Quadrate A2 F2, Dreiecke B2 "
                            "E2.")},
            {Qt::Key_F, Qt::NoModifier,
             QStringLiteral("Du hast 12 Figuren: große Kreise C1 und D1, große Quadrate A1 und F1, große Dreiecke B1 "
                            "und E1, kleine Kreise C3 und D2, kleine Quadrate A2 und F2, kleine Dreiecke B2 und E2.")},
            // Its large pieces cannot have moved yet.
            {Qt::Key_F, Qt::ShiftModifier, QStringLiteral("12 Figuren. Große in Grundstellung. Klein: *")},
            {Qt::Key_W, Qt::NoModifier, QStringLiteral("Morvex zieht mit dem *")},
            {Qt::Key_V, Qt::NoModifier, QStringLiteral("Zug 2: Morvex zieht mit dem *")},
            {Qt::Key_V, Qt::NoModifier, QStringLiteral("Zug 1: Du ziehst mit dem kleinen Kreis von C2 nach C3.")},
            {Qt::Key_N, Qt::NoModifier, QStringLiteral("Zug 2: Morvex zieht mit dem *")},
            {Qt::Key_N, Qt::NoModifier, QStringLiteral("Ende des Spiels, Zug 2 ist der neueste.")},
        };
        for (const auto& [taste, modifikator, satz] : faelle) {
            ereignisse.clear();
            QTest::keyClick(form_->Brett, taste, modifikator);
            const QStringList gesagt = Ansagen();
            QVERIFY2(gesagt.size() == 1, qPrintable(satz + QStringLiteral(": ") + gesagt.join(" | ")));
            const bool passt =
                satz.endsWith(QLatin1Char('*')) ? gesagt[0].startsWith(satz.chopped(1)) : gesagt[0] == satz;
            QVERIFY2(passt, qPrintable(gesagt[0]));
        }
        QCOMPARE(partie_->Zustand().Zuege.size(), 2u);
        QVERIFY(!form_->Brett->Auswahl().has_value());
        QCOMPARE(antwort.Seite, Schwarz);
    }

    // The focused cell's news is in the announcements: picked up, moved there. It tells no new name, which a
    // reader would speak before the computer's answer; other cells do, and the focused one has it when asked.
    void FokussierteZelleSchweigtUeberIhrenNamen() {
        form_->StufenMenuItem(TStufe::Anfaenger)->trigger();
        form_->SpielerStartButton->click();
        form_->Brett->FokusfeldSetzen(TFeldNr(5, 3));  // C2
        form_->Brett->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const auto namensaenderungen = [this] {
            std::vector<int> zellen;
            for (const TEreignis& e : Ereignisse(QAccessible::NameChanged))
                if (e.Objekt == form_->Brett) zellen.push_back(e.Kind);
            return zellen;
        };
        ereignisse.clear();
        QTest::keyClick(form_->Brett, Qt::Key_Return);
        QCOMPARE(namensaenderungen(), std::vector<int>{});
        QCOMPARE(Ansagen(), QStringList{QStringLiteral("C2, weißer kleiner Kreis gewählt.")});
        QTest::keyClick(form_->Brett, Qt::Key_Up);
        ereignisse.clear();
        QTest::keyClick(form_->Brett, Qt::Key_Return);
        // C2 lets go of its piece, then of its name's "gewählt" and its piece: all of it from C2, none from C3.
        const std::vector<int> geaendert = namensaenderungen();
        QVERIFY(!geaendert.empty());
        for (const int zelle : geaendert) QCOMPARE(zelle, TBrettGeometrie::Zellindex(TFeldNr(5, 3)));
        QTRY_VERIFY(Ansagen().join(' ').contains(QStringLiteral("C2 nach C3.")));
        QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(form_->Brett);
        QCOMPARE(tabelle->child(TBrettGeometrie::Zellindex(TFeldNr(4, 3)))->text(QAccessible::Name),
                 QStringLiteral("C3, weißer kleiner Kreis"));
    }

    // The keypad's Enter is the screen reader's: pressed twice quickly it reaches the board, and picks up nothing.
    void ZiffernblockEingabeGehoertDemLeser() {
        form_->SpielerStartButton->click();
        form_->Brett->FokusfeldSetzen(TFeldNr(5, 3));  // C2
        form_->Brett->setFocus(Qt::TabFocusReason);
        ereignisse.clear();
        QTest::keyClick(form_->Brett, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(form_->Brett, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!form_->Brett->Auswahl().has_value());
        QTest::keyClick(form_->Brett, Qt::Key_Return);
        QCOMPARE(form_->Brett->Auswahl(), std::optional(TFeldNr(5, 3)));
    }

    // Enter on the board with no game running says how to start one, and Enter on the button it names does, as
    // Space does; the keypad's Enter stays the screen reader's. Enter on "Aufgeben" resigns.
    void EingabeOhneSpielSagtWieEsBeginnt() {
        form_->Brett->setFocus(Qt::TabFocusReason);
        ereignisse.clear();
        QTest::keyClick(form_->Brett, Qt::Key_Return);
        QCOMPARE(Ansagen(), QStringList{QStringLiteral("Kein Spiel läuft. Ein neues Spiel beginnt mit dem Knopf weiss "
                                                       "oder schwarz, Tab führt zu ihnen, Eingabe oder Leertaste "
                                                       "drückt ihn.")});
        form_->CompStartButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form_->CompStartButton, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!partie_->Zustand().SpielLaeuft);
        QTest::keyClick(form_->CompStartButton, Qt::Key_Return);
        QVERIFY(partie_->Zustand().SpielLaeuft);
        QCOMPARE(partie_->Zustand().Spielerseite, Schwarz);
        QCOMPARE(QApplication::focusWidget(), form_->Brett);
        QTRY_VERIFY(form_->AufgebenButton->isEnabled());
        form_->AufgebenButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form_->AufgebenButton, Qt::Key_Return);
        QVERIFY(!partie_->Zustand().SpielLaeuft);
    }

    // Orca's "read status bar" looks for the role; the board's description names the keys to start with and the
    // key help, which names every key of the window but the menus' letters.
    void StatuszeileBeschreibungUndTastenhilfe() {
        QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(form_->MeldungStatusBar);
        QCOMPARE(leiste->role(), QAccessible::StatusBar);
        QCOMPARE(leiste->childCount(), 2);
        QCOMPARE(leiste->child(0)->object(), form_->MeldungStatusBar->Panel(0));
        QCOMPARE(leiste->child(0)->text(QAccessible::Name), form_->MeldungStatusBar->Panel(0)->text());
        const QString beschreibung =
            QAccessible::queryAccessibleInterface(form_->Brett)->text(QAccessible::Description);
        for (const char* taste : {"Pfeiltasten", "Eingabe", "F1 "})
            QVERIFY2(beschreibung.contains(QLatin1String(taste)), taste);

        TRegelForm regeln;
        TInfoForm info;
        form_->FensterZuordnen(regeln, info);
        form_->Brett->setFocus(Qt::TabFocusReason);
        ereignisse.clear();
        QTest::keyClick(form_->Brett, Qt::Key_F1);
        const QStringList hilfe = Ansagen();
        QCOMPARE(hilfe.size(), 1);
        QCOMPARE(hilfe[0], Tastenhilfe());
        // With a screen reader F1 only speaks: the rules window stays as it was.
        QVERIFY(!regeln.isVisible());
        const auto tasten = form_->findChildren<QShortcut*>();
        QVERIFY(tasten.size() > 10);
        for (const QShortcut* taste : tasten) {
            const QKeyCombination k = taste->key()[0];
            if (k.keyboardModifiers() & Qt::AltModifier || k.key() == Qt::Key_F1) continue;
            QString wort = QKeySequence(k.key()).toString();
            if (k.keyboardModifiers() & Qt::ShiftModifier) wort = QStringLiteral("Umschalt ") + wort;
            // As a word of its own: "F" is not found in "F10".
            const QRegularExpression alsWort(QStringLiteral("(^|[ ,])%1[ ,.]").arg(QRegularExpression::escape(wort)));
            QVERIFY2(hilfe[0].contains(alsWort), qPrintable(taste->objectName() + QLatin1Char(' ') + wort));
        }
    }

    // The description is said when the board first has the focus by keys, and only then: a click on it says
    // nothing, Tab onto it says the description, and Tab onto it once more no longer.
    void BeschreibungEinmalBeimErstenFokus() {
        FeldKlicken(TFeldNr(4, 4));
        QVERIFY(form_->Brett->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(Ansagen(), QStringList{});
        for (const bool erstesMal : {true, false}) {
            form_->SpielerStartButton->setFocus(Qt::TabFocusReason);
            ereignisse.clear();
            QTest::keyClick(form_->SpielerStartButton, Qt::Key_Tab);
            QTest::keyClick(form_->CompStartButton, Qt::Key_Tab);
            QVERIFY(form_->Brett->hasFocus());
            QCoreApplication::processEvents();
            QCOMPARE(Ansagen(), erstesMal ? QStringList{form_->Brett->accessibleDescription()} : QStringList{});
        }
    }

    // The names a reader hears are the names the coordinate labels give each
    // cell: before the first game, and for either side.
    void ZellnamenFolgenDerBeschriftung_data() {
        QTest::addColumn<int>("start");  // 0 none, 1 as Weiss, 2 as Schwarz
        QTest::newRow("before the first game") << 0;
        QTest::newRow("as Weiss") << 1;
        QTest::newRow("as Schwarz") << 2;
    }

    void ZellnamenFolgenDerBeschriftung() {
        QFETCH(int, start);
        if (start == 1) form_->SpielerStartButton->click();
        if (start == 2) form_->CompStartButton->click();
        QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(form_->Brett);
        QCOMPARE(tabelle->childCount(), Brettgroesse * Brettgroesse);
        for (int i = 0; i < tabelle->childCount(); ++i) {
            const QString name = tabelle->child(i)->text(QAccessible::Name);
            QVERIFY2(name.startsWith(Beschriftung(i) + QStringLiteral(", ")), qPrintable(name));
        }
    }

    // The computer's move is said once, in words, and the two cells it changed tell their new names.
    void ComputerzugWirdEinmalAngesagt() {
        form_->StufenMenuItem(TStufe::Anfaenger)->trigger();
        bool gezogen = false;
        connect(partie_.get(), &TPartie::ComputerSchrittGetan, this,
                [&gezogen](TComputerSchritt schritt) { gezogen |= schritt == TComputerSchritt::ZugGespielt; });
        ereignisse.clear();
        form_->CompStartButton->click();
        QCOMPARE(
            Ansagen(),
            QStringList{QStringLiteral("Neues Spiel. Du spielst Schwarz, Morvex zieht zuerst. Spielstärke Anfänger.")});
        ereignisse.clear();
        QTRY_VERIFY_WITH_TIMEOUT(gezogen, 60000);
        // Later events must not repeat it.
        QTest::qWait(200);
        const TFeldzug zug = partie_->Zustand().LetzterZug();
        const QString von = QString::fromStdString(Feldtext(zug.Von));
        const QString nach = QString::fromStdString(Feldtext(zug.Nach));
        QCOMPARE(form_->ZugLabel->text().left(7), von + QStringLiteral(" - ") + nach);
        const QStringList ansagen = Ansagen();
        QCOMPARE(ansagen.size(), 1);
        // The opening move captures nothing and reaches no base line: the fields come first, then the piece.
        QVERIFY2(ansagen[0].startsWith(QStringLiteral("Morvex: %1 nach %2, ").arg(von, nach)), qPrintable(ansagen[0]));

        std::vector<int> zellen;
        for (const TEreignis& e : Ereignisse(QAccessible::NameChanged)) {
            if (e.Objekt != form_->Brett) continue;
            QCOMPARE(e.Rolle, QAccessible::Cell);
            zellen.push_back(e.Kind);
        }
        const std::vector<int> erwartet{TBrettGeometrie::Zellindex(zug.Von), TBrettGeometrie::Zellindex(zug.Nach)};
        QCOMPARE(zellen, erwartet);
        QCOMPARE(Name(form_->Brett), QStringLiteral("Spielfeld"));
        QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(form_->Brett);
        QCOMPARE(tabelle->child(erwartet[0])->text(QAccessible::Name), von + QStringLiteral(", leer"));
    }

    // Picking up a piece: the cell's selected state changes with an event the
    // bridge passes on, and the piece is said; putting it back, the same.
    void AuswahlMeldetSich() {
        form_->SpielerStartButton->click();
        const TFeldNr c2(5, 3);
        const int zelle = TBrettGeometrie::Zellindex(c2);
        QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(form_->Brett);
        for (const bool nehmen : {true, false}) {
            ereignisse.clear();
            if (nehmen)
                FeldKlicken(c2);
            else
                QTest::keyClick(form_->Brett, Qt::Key_Escape);
            QCOMPARE(tabelle->child(zelle)->state().selected, nehmen);
            int auswahl = 0, zustand = 0;
            for (const TEreignis& e : ereignisse) {
                if (e.Art == QAccessible::Selection || e.AuswahlZustand) {
                    QCOMPARE(e.Kind, zelle);
                    QCOMPARE(e.Rolle, QAccessible::Cell);
                }
                auswahl += e.Art == QAccessible::Selection;
                zustand += e.AuswahlZustand;
            }
            QCOMPARE(auswahl, 1);
            QCOMPARE(zustand, 1);
            QCOMPARE(Ansagen(), QStringList{nehmen ? QStringLiteral("C2, weißer kleiner Kreis gewählt.")
                                                   : QStringLiteral("Auswahl aufgehoben.")});
        }
    }

    // Tab onto the board: the last focus event names the focus field, not the whole board.
    void FokusGehtAufDasFokusfeld() {
        form_->SpielerStartButton->click();
        form_->AufgebenButton->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ereignisse.clear();
        form_->Brett->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const auto fokus = Ereignisse(QAccessible::Focus);
        QVERIFY(!fokus.empty());
        QCOMPARE(fokus.back().Objekt, form_->Brett);
        QCOMPARE(fokus.back().Rolle, QAccessible::Cell);
        QCOMPARE(fokus.back().Name, QStringLiteral("A1, weißes großes Quadrat"));
        // Its cell says it has the focus.
        QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(form_->Brett);
        QVERIFY(tabelle->child(fokus.back().Kind)->state().focused);
    }

    // Each refused piece or move is said once, in the words the status bar shows, and a refused move's piece as
    // no longer picked up; a message without a full stop gets one when spoken, so that two sentences do not run
    // together.
    void AblehnungWirdEinmalAngesagt_data() {
        QTest::addColumn<TFeldzug>("zug");  // from and to the same field: only that one click
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("gesagt");
        const QString fremd = QStringLiteral("Es dürfen nur eigene Figuren bewegt werden");
        QTest::newRow("the opponent's piece") << TFeldzug{TFeldNr(2, 3), TFeldNr(2, 3)} << fremd << fremd + ".";
        QTest::newRow("an empty field") << TFeldzug{TFeldNr(4, 3), TFeldNr(4, 3)} << fremd << fremd + ".";
        QTest::newRow("onto an own piece")
            << TFeldzug{TFeldNr(6, 1), TFeldNr(5, 1)} << "Eine eigene Figur kann nicht geschlagen werden"
            << "Eine eigene Figur kann nicht geschlagen werden. Auswahl aufgehoben.";
        QTest::newRow("triangle straight")
            << TFeldzug{TFeldNr(5, 2), TFeldNr(4, 2)} << "Dreiecke können nur diagonal ziehen."
            << "Dreiecke können nur diagonal ziehen. Auswahl aufgehoben.";
        QTest::newRow("square diagonal") << TFeldzug{TFeldNr(5, 1), TFeldNr(4, 2)}
                                         << "Quadrate können nur gerade ziehen."
                                         << "Quadrate können nur gerade ziehen. Auswahl aufgehoben.";
        QTest::newRow("small piece too far")
            << TFeldzug{TFeldNr(5, 3), TFeldNr(3, 3)} << "Kleine Figuren dürfen nur 1 Feld weit ziehen!"
            << "Kleine Figuren dürfen nur 1 Feld weit ziehen! Auswahl aufgehoben.";
        QTest::newRow("path blocked") << TFeldzug{TFeldNr(6, 1), TFeldNr(4, 1)} << "Zugweg nicht frei!"
                                      << "Zugweg nicht frei! Auswahl aufgehoben.";
        // Two faults, one message shown: the last.
        QTest::newRow("circle crooked and too far")
            << TFeldzug{TFeldNr(5, 3), TFeldNr(3, 4)} << "Kleine Figuren dürfen nur 1 Feld weit ziehen!"
            << "Kleine Figuren dürfen nur 1 Feld weit ziehen! Auswahl aufgehoben.";
    }

    void AblehnungWirdEinmalAngesagt() {
        QFETCH(TFeldzug, zug);
        QFETCH(QString, meldung);
        QFETCH(QString, gesagt);
        form_->SpielerStartButton->click();
        if (zug.Von != zug.Nach) {
            FeldKlicken(zug.Von);
            QVERIFY(form_->Brett->Auswahl().has_value());
        }
        ereignisse.clear();
        FeldKlicken(zug.Nach);
        QCOMPARE(form_->MeldungStatusBar->Panel(0)->text(), meldung);
        // A refused move drops the piece that was picked up, and the player hears that too.
        QVERIFY(!form_->Brett->Auswahl().has_value());
        QCOMPARE(Ansagen(), QStringList{gesagt});
    }

    // One key on the board, one thing to hear: the focus event of the cell it reaches, named with its field and
    // piece and "gewählt" on the picked-up piece's field; at the edge, where the focus stays, the word "Rand."
    void TasteSagtEinFeld_data() {
        QTest::addColumn<bool>("weiss");
        QTest::addColumn<QList<int>>("tasten");  // from the focus field's start at the bottom left
        QTest::addColumn<QStringList>("gehoert");
        QTest::newRow("weiss") << true << QList<int>{Qt::Key_Left, Qt::Key_Down, Qt::Key_Up,     Qt::Key_Right,
                                                     Qt::Key_Left, Qt::Key_Down, Qt::Key_Return, Qt::Key_Up,
                                                     Qt::Key_Down, Qt::Key_Home, Qt::Key_End}
                               << QStringList{"Rand.",
                                              "Rand.",
                                              "A2, weißes kleines Quadrat",
                                              "B2, weißes kleines Dreieck",
                                              "A2, weißes kleines Quadrat",
                                              "A1, weißes großes Quadrat",
                                              "A1, weißes großes Quadrat gewählt.",
                                              "A2, weißes kleines Quadrat",
                                              "A1, weißes großes Quadrat, gewählt",
                                              "Rand.",
                                              "F1, weißes großes Quadrat"};
        QTest::newRow("schwarz, the board turned")
            << false
            << QList<int>{Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageUp}
            << QStringList{"F5, schwarzes kleines Quadrat", "E5, schwarzes kleines Dreieck",
                           "E6, schwarzes großes Dreieck",  "Rand.",
                           "E1, weißes großes Dreieck",     "Rand."};
    }

    void TasteSagtEinFeld() {
        QFETCH(bool, weiss);
        QFETCH(QList<int>, tasten);
        QFETCH(QStringList, gehoert);
        form_->StufenMenuItem(TStufe::Anfaenger)->trigger();
        (weiss ? form_->SpielerStartButton : form_->CompStartButton)->click();
        QTRY_VERIFY_WITH_TIMEOUT(partie_->Zustand().SpielerAmZug() && !partie_->ComputerzugTakt().isActive(), 60000);
        form_->Brett->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        for (int i = 0; i < tasten.size(); ++i) {
            ereignisse.clear();
            QTest::keyClick(form_->Brett, Qt::Key(tasten[i]));
            QStringList namen = Ansagen();
            for (const TEreignis& e : Ereignisse(QAccessible::Focus)) {
                QCOMPARE(e.Objekt, form_->Brett);
                QCOMPARE(e.Rolle, QAccessible::Cell);
                namen.append(e.Name);
            }
            QCOMPARE(namen, QStringList{gehoert[i]});
        }
    }

    // A screen reader counts rows and columns as the board does, whichever way it is turned: F3 is row 3 and
    // column 6; the descriptions are its digit and letter. Each cell's index among the children is its place
    // in the table (Qt's AT-SPI bridge relies on it), and its place on the screen is its field's.
    void TabelleZaehltWieDasBrett_data() {
        QTest::addColumn<bool>("weiss");
        QTest::newRow("weiss") << true;
        QTest::newRow("schwarz") << false;
    }

    void TabelleZaehltWieDasBrett() {
        QFETCH(bool, weiss);
        (weiss ? form_->SpielerStartButton : form_->CompStartButton)->click();
        QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(form_->Brett);
        QAccessibleTableInterface* tabelle = brett->tableInterface();
        QVERIFY(tabelle);
        QCOMPARE(tabelle->rowCount(), 6);
        QCOMPARE(tabelle->columnCount(), 6);
        QAccessibleInterface* f3 = tabelle->cellAt(2, 5);
        QVERIFY2(f3->text(QAccessible::Name).startsWith(QStringLiteral("F3, ")),
                 qPrintable(f3->text(QAccessible::Name)));
        QCOMPARE(tabelle->rowDescription(2), QStringLiteral("3"));
        QCOMPARE(tabelle->columnDescription(5), QStringLiteral("F"));
        for (int i = 0; i < brett->childCount(); ++i) {
            QAccessibleInterface* zelle = brett->child(i);
            QAccessibleTableCellInterface* ort = zelle->tableCellInterface();
            QCOMPARE(ort->rowIndex() * Brettgroesse + ort->columnIndex(), i);
            QCOMPARE(tabelle->cellAt(ort->rowIndex(), ort->columnIndex()), zelle);
            QCOMPARE(brett->indexOfChild(zelle), i);
            const QString feld =
                tabelle->columnDescription(ort->columnIndex()) + tabelle->rowDescription(ort->rowIndex());
            QVERIFY2(zelle->text(QAccessible::Name).startsWith(feld + QStringLiteral(", ")), qPrintable(feld));
            const TFeldNr unter = form_->Geometrie().FeldBei(form_->Brett->mapFromGlobal(zelle->rect().center()));
            QCOMPARE(TBrettGeometrie::Zellindex(unter), i);
            QCOMPARE(brett->childAt(zelle->rect().center().x(), zelle->rect().center().y()), zelle);
        }
    }

    // A level chosen is confirmed; the start and the key Z name it; the level menu during a game says why
    // its items cannot be chosen.
    void StufeWirdGesagt() {
        form_->StufenMenuItem(TStufe::Profi)->trigger();
        QCOMPARE(Ansagen(), QStringList{QStringLiteral("Spielstärke Profi gewählt.")});
        ereignisse.clear();
        form_->SpielerStartButton->click();
        QCOMPARE(Ansagen(),
                 QStringList{QStringLiteral("Neues Spiel. Du spielst Weiß und ziehst zuerst. Spielstärke Profi.")});
        ereignisse.clear();
        form_->Brett->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form_->Brett, Qt::Key_Z);
        QVERIFY2(Ansagen().value(0).endsWith(QStringLiteral(", Spielstärke Profi")), qPrintable(Ansagen().value(0)));
        ereignisse.clear();
        QTest::keyClick(form_->Brett, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(form_->SpielstaerkeMenue->isVisible());
        QCOMPARE(
            Ansagen(),
            QStringList{QStringLiteral("Die Spielstärke lässt sich erst nach dem Spiel ändern. Eingestellt: Profi.")});
        form_->SpielstaerkeMenue->hide();
        // Between games, opened by Alt and its letter or by F10 and the arrows, the menu starts on the level set.
        form_->AufgebenButton->click();
        for (const bool f10 : {false, true}) {
            form_->Brett->setFocus(Qt::TabFocusReason);
            ereignisse.clear();
            if (f10) {
                QTest::keyClick(form_->Brett, Qt::Key_F10);
                QTest::keyClick(form_->Hauptmenue, Qt::Key_Right);
                QTest::keyClick(form_->Hauptmenue, Qt::Key_Down);
            } else {
                QTest::keyClick(form_->Brett, Qt::Key_S, Qt::AltModifier);
            }
            QTRY_VERIFY(form_->SpielstaerkeMenue->isVisible());
            QTRY_COMPARE(form_->SpielstaerkeMenue->activeAction(), form_->StufenMenuItem(TStufe::Profi));
            QCOMPARE(Ansagen(), QStringList{QStringLiteral("Eingestellt: Profi.")});
            QTest::keyClick(form_->SpielstaerkeMenue, Qt::Key_Escape);
            if (f10) QTest::keyClick(form_->Hauptmenue, Qt::Key_Escape);
        }
    }

    // G, two fields and Enter play a move; the target alone does when only one own piece can go there. Each
    // field is said back; a character that is no field's is refused at once, a move against the rules in the
    // move check's words, and nothing is played then. F in the entry is a column, not the overview.
    void ZugEintippen_data() {
        QTest::addColumn<QString>("tasten");  // \n Enter, \x1b Escape, \b Backspace
        QTest::addColumn<QStringList>("gesagt");
        QTest::addColumn<QString>("gespielt");  // empty: no move played
        QTest::newRow("two fields") << "gc2 c3\n" << QStringList{"Zugeingabe.", "C2.", "C3."} << "C2C3";
        QTest::newRow("capitals, no space") << "gF2F3\n" << QStringList{"Zugeingabe.", "F2.", "F3."} << "F2F3";
        QTest::newRow("the target alone, one piece can go") << "gb3\n" << QStringList{"Zugeingabe.", "B3."} << "C2B3";
        QTest::newRow("the target alone, three can go")
            << "gc3\n"
            << QStringList{"Zugeingabe.", "C3.", "Nach C3 können B2, C2 und D2 ziehen, gib beide Felder ein."} << "";
        QTest::newRow("the target alone, none can go")
            << "gc4\n"
            << QStringList{"Zugeingabe.", "C4.", "Keine deiner Figuren kann nach C4 ziehen."} << "";
        QTest::newRow("against the rules")
            << "gb2b3\n"
            << QStringList{"Zugeingabe.", "B2.", "B3.", "B2 nach B3: Dreiecke können nur diagonal ziehen."} << "";
        QTest::newRow("not an own piece")
            << "gc5c4\n"
            << QStringList{"Zugeingabe.", "C5.", "C4.", "C5 nach C4: Es dürfen nur eigene Figuren bewegt werden."}
            << "";
        QTest::newRow("no column, no row, then a move")
            << "gg c72 c3\n"
            << QStringList{"Zugeingabe.", "G ist keine Spalte, Spalten sind A bis F.",
                           "C7 ist kein Feld, Reihen sind 1 bis 6.", "C2.", "C3."}
            << "C2C3";
        QTest::newRow("unfinished") << "gc2c\n"
                                    << QStringList{"Zugeingabe.", "C2.", "C2 C ist kein Zug: zwei Felder, etwa C2 C3."}
                                    << "";
        QTest::newRow("a third field") << "gc2c3d\x1b"
                                       << QStringList{"Zugeingabe.", "C2.", "C3.",
                                                      "Schon zwei Felder: C2 C3. Eingabe zieht.",
                                                      "Zugeingabe abgebrochen."}
                                       << "";
        QTest::newRow("back one character")
            << "gc2\b3\b\b\x1b"
            << QStringList{"Zugeingabe.", "C2.", "C.", "C3.", "C.", "Zugeingabe leer.", "Zugeingabe abgebrochen."}
            << "";
    }

    void ZugEintippen() {
        QFETCH(QString, tasten);
        QFETCH(QStringList, gesagt);
        QFETCH(QString, gespielt);
        form_->SpielerStartButton->click();
        form_->Brett->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ereignisse.clear();
        for (const QChar zeichen : tasten) {
            if (zeichen == QLatin1Char('\n'))
                QTest::keyClick(form_->Brett, Qt::Key_Return);
            else if (zeichen == QLatin1Char('\x1b'))
                QTest::keyClick(form_->Brett, Qt::Key_Escape);
            else if (zeichen == QLatin1Char('\b'))
                QTest::keyClick(form_->Brett, Qt::Key_Backspace);
            else
                QTest::keyClicks(form_->Brett, QString(zeichen));
        }
        // A played move's words follow, after a moment.
        QVERIFY2(Ansagen().mid(0, gesagt.size()) == gesagt, qPrintable(Ansagen().join(" | ")));
        QVERIFY(!form_->Zugeingabe->Offen());
        if (gespielt.isEmpty()) {
            QVERIFY(partie_->Zustand().Zuege.empty());
            QVERIFY(!form_->Brett->Auswahl().has_value());
            return;
        }
        QVERIFY(!partie_->Zustand().Zuege.empty());
        const TFeldzug zug = partie_->Zustand().Zuege[0].Zug;
        QCOMPARE(QString::fromStdString(Feldtext(zug.Von) + Feldtext(zug.Nach)), gespielt);
        // The own move is said as a clicked one is, without the piece picked up.
        QTRY_VERIFY(Ansagen().size() > gesagt.size());
        QVERIFY2(!Ansagen().join(" | ").contains(QStringLiteral("gewählt")), qPrintable(Ansagen().join(" | ")));
    }

    // Without a game the entry says how to start one; Alt and a letter leave it for the menu.
    void ZugEintippenOhneSpiel() {
        form_->Brett->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ereignisse.clear();
        QTest::keyClicks(form_->Brett, QStringLiteral("gc2c3"));
        QTest::keyClick(form_->Brett, Qt::Key_Return);
        QCOMPARE(Ansagen().value(3).left(15), QStringLiteral("Kein Spiel läuf"));
        QTest::keyClicks(form_->Brett, QStringLiteral("gc"));
        QTest::keyClick(form_->Brett, Qt::Key_S, Qt::AltModifier);
        QVERIFY(!form_->Zugeingabe->Offen());
        QTRY_VERIFY(form_->SpielstaerkeMenue->isVisible());
        QTest::keyClick(form_->SpielstaerkeMenue, Qt::Key_Escape);
    }

    // A colour scheme chosen by its menu is confirmed; the pieces' colours rename the start buttons, and that
    // is said too.
    void FarbwahlWirdGesagt() {
        const std::array<std::pair<QAction*, const char*>, 4> faelle{{
            {form_->SpielfeldrotgruenMenuItem, "Spielfeld rot und grün gewählt."},
            {form_->SpielfeldschwarzweissMenuItem, "Spielfeld schwarz und weiß gewählt."},
            {form_->FigurenrotgruenMenuItem, "Figuren rot und grün gewählt, die Startknöpfe heißen grün und rot."},
            {form_->FigurenschwarzweissMenuItem,
             "Figuren schwarz und weiß gewählt, die Startknöpfe heißen weiss und schwarz."},
        }};
        for (const auto& [item, satz] : faelle) {
            ereignisse.clear();
            item->trigger();
            QCOMPARE(Ansagen(), QStringList{QString::fromUtf8(satz)});
        }
        QCOMPARE(form_->SpielerStartButton->text(), QStringLiteral("weiss"));
    }

    // F and Shift+F say a side's pieces short; the same key again at once says them in full, and anything
    // between (another key, the focus field moved) makes it short again.
    void FigurenKurzUndZweimalAusfuehrlich() {
        form_->SpielerStartButton->click();
        form_->Brett->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QString kurz = QStringLiteral("12 Figuren, alle in Grundstellung.");
        const QString eigeneLang = Figurenuebersicht(*form_->Brett, true);
        const QString morvexLang = Figurenuebersicht(*form_->Brett, false);
        QVERIFY(eigeneLang.startsWith(QStringLiteral("Du hast 12 Figuren: große Kreise C1 und D1")));
        struct TDruck {
            int taste;
            Qt::KeyboardModifiers mit;
            QString gesagt;  // empty: the key says no overview
        };
        const std::vector<TDruck> folge{
            {Qt::Key_F, Qt::NoModifier, kurz},
            {Qt::Key_F, Qt::NoModifier, eigeneLang},
            {Qt::Key_F, Qt::NoModifier, kurz},
            {Qt::Key_F, Qt::ShiftModifier, kurz},
            {Qt::Key_F, Qt::ShiftModifier, morvexLang},
            {Qt::Key_F, Qt::NoModifier, kurz},
            {Qt::Key_Up, Qt::NoModifier, {}},
            {Qt::Key_F, Qt::NoModifier, kurz},
            {Qt::Key_Z, Qt::NoModifier, {}},
            {Qt::Key_F, Qt::NoModifier, kurz},
        };
        for (const TDruck& druck : folge) {
            ereignisse.clear();
            QTest::keyClick(form_->Brett, Qt::Key(druck.taste), druck.mit);
            if (!druck.gesagt.isEmpty()) QCOMPARE(Ansagen(), QStringList{druck.gesagt});
        }
    }

    // While a screen reader's modifier is held, its keys stay its own: no shortcut of the window speaks, the
    // board neither moves its focus field nor picks up a piece, a button is not pressed and no menu opens. A key
    // pressed with it that the reader hands back late, after the modifier's release, is refused too; the next
    // press of that key acts again.
    void LesertastenBleibenDesLesers_data() {
        QTest::addColumn<int>("modifikator");
        QTest::addColumn<Qt::KeyboardModifiers>("mit");
        QTest::newRow("Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::newRow("the keypad's Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << Qt::KeyboardModifiers(Qt::NoModifier);
    }

    void LesertastenBleibenDesLesers() {
        QFETCH(int, modifikator);
        QFETCH(Qt::KeyboardModifiers, mit);
        // Keys as the window system hands them in, with their time: through the shortcuts first, as on a desktop.
        ulong zeit = 1000;
        const auto druecken = [&](int taste, QEvent::Type art, Qt::KeyboardModifiers m = Qt::NoModifier) {
            const bool buchstabe = taste >= Qt::Key_A && taste <= Qt::Key_Z && !(m & Qt::AltModifier);
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                form_->windowHandle(), zeit += 50, art, taste, m,
                buchstabe ? QString(QChar(taste).toLower()) : QString());
        };
        const auto klick = [&](int taste, Qt::KeyboardModifiers m = Qt::NoModifier) {
            druecken(taste, QEvent::KeyPress, m);
            druecken(taste, QEvent::KeyRelease, m);
        };
        form_->SpielerStartButton->click();
        form_->Brett->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const TFeldNr fokus = form_->Brett->Fokusfeld();
        ereignisse.clear();
        druecken(modifikator, QEvent::KeyPress, mit);
        QVERIFY(form_->Lesertasten->Gehalten());
        for (const int taste : {Qt::Key_S, Qt::Key_V, Qt::Key_F, Qt::Key_R, Qt::Key_Z, Qt::Key_F1, Qt::Key_Up,
                                Qt::Key_Right, Qt::Key_Return, Qt::Key_Space})
            klick(taste);
        klick(Qt::Key_S, Qt::AltModifier);
        QCoreApplication::processEvents();
        QCOMPARE(Ansagen(), QStringList{});
        QVERIFY(form_->Brett->Fokusfeld() == fokus);
        QVERIFY(!form_->Brett->Auswahl().has_value());
        QVERIFY(!QApplication::activePopupWidget());
        form_->AufgebenButton->setFocus(Qt::TabFocusReason);
        klick(Qt::Key_Return);
        klick(Qt::Key_Space);
        QVERIFY(partie_->Zustand().SpielLaeuft);
        form_->Brett->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ereignisse.clear();  // the board's keys, said at its first focus by keys
        druecken(modifikator, QEvent::KeyRelease, mit);
        QVERIFY(!form_->Lesertasten->Gehalten());
        // The S the reader did not want, handed back by the bridge after the release: a key press of no time.
        QCoreApplication::postEvent(form_->Brett,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s")));
        QCoreApplication::processEvents();
        QCOMPARE(Ansagen(), QStringList{});
        klick(Qt::Key_S);
        QVERIFY2(Ansagen().value(0).startsWith(QStringLiteral("Spalte A")), qPrintable(Ansagen().join(" | ")));
    }
};

QTEST_MAIN(TestZugang)
#include "test_zugang.moc"
