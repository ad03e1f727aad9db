// The rules and about windows, and the program's start and end with all three windows.
#include <QAccessible>
#include <QtTest>
#include <array>

#include "ui/fenster/menuetasten.h"
#include "ui/start/programm.h"

namespace {

// The forms name Arial and Times New Roman: Windows has them, Debian their free twins.
#ifdef _WIN32
QString FormArial() { return QStringLiteral("Arial"); }
QString FormTimes() { return QStringLiteral("Times New Roman"); }
#else
QString FormArial() { return QStringLiteral("Liberation Sans"); }
QString FormTimes() { return QStringLiteral("Liberation Serif"); }
#endif

QStringList Absaetze(const QTextEdit* edit) { return edit->toPlainText().split(QLatin1Char('\n')); }

// The offscreen platform cannot raise windows and says so on every raise().
QtMessageHandler vorherigeAusgabe = nullptr;
void AusgabeOhneRaiseHinweis(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (!text.contains(QLatin1String("does not support raise()"))) vorherigeAusgabe(art, ort, text);
}

enum class TInfoVerlauf { Offen, GeschlossenUndWiederGeoeffnet, NachDemAblaufGeoeffnet };

}  // namespace

Q_DECLARE_METATYPE(TInfoVerlauf)

class TestNebenfenster : public QObject {
    Q_OBJECT

    std::unique_ptr<TProgramm> programm_;

    TRegelForm& Regeln() { return *programm_->RegelForm; }
    TInfoForm& Info() { return *programm_->InfoForm; }
    TBrunicForm& Haupt() { return *programm_->BrunicForm; }

    // The about window's ten seconds, without waiting for them.
    void AusblendenAbwarten() {
        Info().AusblendTakt->start(0);
        QTRY_VERIFY(!Info().AusblendTakt->isActive());
    }

private slots:
    void initTestCase() { vorherigeAusgabe = qInstallMessageHandler(AusgabeOhneRaiseHinweis); }

    void init() {
        programm_ = std::make_unique<TProgramm>();
        programm_->Starten();
        // The rules and about windows come once the board has been painted.
        QTRY_VERIFY(programm_->InfoForm);
        QVERIFY(QTest::qWaitForWindowExposed(&Info()));
    }

    void cleanup() { programm_.reset(); }

    void StartZeigtInfoUeberDemHauptfenster() {
        QVERIFY(Haupt().isVisible());
        QVERIFY(!Regeln().isVisible());
        QVERIFY(Info().isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &Info());
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        // The installed menu entry is found by these names.
        QCOMPARE(QApplication::applicationName(), QStringLiteral("morvex"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.morvex.Morvex"));
        QVERIFY(!QApplication::applicationVersion().isEmpty());
        // The ten seconds run from the creation of the about window, once.
        QVERIFY(Info().AusblendTakt->isActive());
        QVERIFY(Info().AusblendTakt->isSingleShot());
        QCOMPARE(Info().AusblendTakt->interval(), 10000);
    }

    void Regelfenster() {
        TRegelForm& f = Regeln();
        QCOMPARE(f.windowTitle(), QStringLiteral("Brunic Regeln"));
        QCOMPARE(f.size(), QSize(323, 403));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QCOMPARE(f.windowType(), Qt::Tool);
        QCOMPARE(f.RegelTabControl->geometry(), QRect(0, 0, 323, 377));
        const QTabBar* reiter = f.RegelTabControl->Reiterleiste();
        QCOMPARE(reiter->shape(), QTabBar::RoundedSouth);
        QCOMPARE(reiter->count(), 3);
        QCOMPARE(reiter->tabText(0), QStringLiteral("Das Spiel"));
        QCOMPARE(reiter->tabText(1), QStringLiteral("Zu Morvex"));
        QCOMPARE(reiter->tabText(2), QStringLiteral("Steuerung"));
        QCOMPARE(f.RegelTabControl->TabIndex(), 0);

        QCOMPARE(f.SchliessenButton->text(), QStringLiteral("S&chließen"));
        QCOMPARE(f.SchliessenButton->geometry(), QRect(221, 368, 89, 25));
        QVERIFY(!f.SchliessenButton->icon().isNull());

        // Every text is read-only but enabled, so never greyed out; a screen reader hears "read only".
        for (QTextEdit* edit : {f.RegelRichEdit, f.HinweiseRichEdit, f.SteuerungRichEdit}) {
            QVERIFY(edit->isEnabled() && edit->isReadOnly());
            QVERIFY(!QAccessible::queryAccessibleInterface(edit)->state().editable);
            QCOMPARE(edit->parentWidget(), f.RegelTabControl);
            QCOMPARE(edit->geometry(), QRect(4, 6, 315, 349));
            QCOMPARE(edit->font().pixelSize(), 13);
        }

        // One paragraph per line, trailing blanks kept.
        const QStringList spiel = Absaetze(f.RegelRichEdit);
        QCOMPARE(spiel.size(), 21);
        QCOMPARE(spiel[0], QStringLiteral("Brunic ist ein schachähnliches Brettspiel für zwei "));
        QVERIFY(spiel[1].startsWith(QStringLiteral("Personen")));
        QCOMPARE(spiel[2], QString());
        QCOMPARE(spiel[19], QStringLiteral("davon ist, daß derjenige verloren hat, der keine "));
        const QStringList hinweise = Absaetze(f.HinweiseRichEdit);
        QCOMPARE(hinweise.size(), 21);
        QCOMPARE(hinweise[5], QStringLiteral("Fortgeschrittener - Die Rechentiefe besträgt bis "));
        QCOMPARE(hinweise[20], QStringLiteral("und Ihre benötigte Zeit in Minuten und Sekunden an."));
        const QStringList steuerung = Absaetze(f.SteuerungRichEdit);
        // The mouse in the page's old words, no longer the only way: the keys and screen readers follow.
        QCOMPARE(steuerung.size(), 25);
        QCOMPARE(steuerung[2], QStringLiteral("Figur steht. Anschließend auf das Feld auf das die "));
        QCOMPARE(steuerung[12], QStringLiteral("mal)."));
        QVERIFY(!f.SteuerungRichEdit->toPlainText().contains(QStringLiteral("mausorientiert")));
        for (const char* wort : {"Pfeiltasten", "Eingabe", "F10", "G C2 C3", "Bildschirmleser", "F1 "})
            QVERIFY2(f.SteuerungRichEdit->toPlainText().contains(QLatin1String(wort)), wort);
    }

    void ReiterZeigenIhrenText_data() {
        QTest::addColumn<int>("reiter");
        QTest::newRow("Das Spiel") << 0;
        QTest::newRow("Zu Morvex") << 1;
        QTest::newRow("Steuerung") << 2;
    }

    void ReiterZeigenIhrenText() {
        QFETCH(int, reiter);
        Haupt().RegelnMenuItem->trigger();
        TRegelForm& f = Regeln();
        QTabBar* leiste = f.RegelTabControl->Reiterleiste();
        // Away from the tab first, so that clicking it is a change.
        QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->tabRect((reiter + 1) % 3).center());
        QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->tabRect(reiter).center());
        QCOMPARE(f.RegelTabControl->TabIndex(), reiter);
        QCOMPARE(f.RegelRichEdit->isVisible(), reiter == 0);
        QCOMPARE(f.HinweiseRichEdit->isVisible(), reiter == 1);
        QCOMPARE(f.SteuerungRichEdit->isVisible(), reiter == 2);
    }

    void RegelfensterBehaeltReiter() {
        Haupt().RegelnMenuItem->trigger();
        TRegelForm& f = Regeln();
        QVERIFY(f.isVisible());
        QTabBar* leiste = f.RegelTabControl->Reiterleiste();
        QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->tabRect(2).center());
        QTest::mouseClick(f.SchliessenButton, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        Haupt().RegelnMenuItem->trigger();
        QVERIFY(f.isVisible());
        QCOMPARE(f.RegelTabControl->TabIndex(), 2);
        QVERIFY(f.SteuerungRichEdit->isVisible());
    }

    // F1 without a screen reader shows the page on the controls, from wherever the rules window was:
    // hidden on another tab, or open on another tab.
    void F1ZeigtSteuerung_data() {
        QTest::addColumn<int>("reiter");
        QTest::addColumn<bool>("offen");
        QTest::newRow("never opened") << -1 << false;
        QTest::newRow("closed on Das Spiel") << 0 << false;
        QTest::newRow("open on Zu Morvex") << 1 << true;
        QTest::newRow("open on Steuerung") << 2 << true;
    }

    void F1ZeigtSteuerung() {
        QFETCH(int, reiter);
        QFETCH(bool, offen);
        QVERIFY(!QAccessible::isActive());
        TRegelForm& f = Regeln();
        if (reiter >= 0) {
            Haupt().RegelnMenuItem->trigger();
            f.RegelTabControl->Reiterleiste()->setCurrentIndex(reiter);
            if (!offen) f.close();
        }
        AusblendenAbwarten();
        Haupt().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &Haupt());
        Haupt().Brett->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Haupt().Brett, Qt::Key_F1);
        QVERIFY(f.isVisible());
        QCOMPARE(f.RegelTabControl->TabIndex(), 2);
        QVERIFY(f.SteuerungRichEdit->isVisible());
        QVERIFY(!f.RegelRichEdit->isVisible() && !f.HinweiseRichEdit->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &f);
    }

    // Every text is read with the keys: Tab from the tabs reaches the shown text, typing, Return
    // and Tab change nothing, and Tab leaves it for the close button.
    void RegeltexteMitTabErreichbar_data() {
        QTest::addColumn<int>("reiter");
        QTest::newRow("Das Spiel") << 0;
        QTest::newRow("Zu Morvex") << 1;
        QTest::newRow("Steuerung") << 2;
    }

    void RegeltexteMitTabErreichbar() {
        QFETCH(int, reiter);
        Haupt().RegelnMenuItem->trigger();
        TRegelForm& f = Regeln();
        QTRY_COMPARE(QApplication::activeWindow(), &f);
        QTabBar* leiste = f.RegelTabControl->Reiterleiste();
        leiste->setCurrentIndex(reiter);
        QTextEdit* text =
            std::array{f.RegelRichEdit, f.HinweiseRichEdit, f.SteuerungRichEdit}[static_cast<std::size_t>(reiter)];
        const QString vorher = text->toPlainText();
        leiste->setFocus(Qt::TabFocusReason);
        QTest::keyClick(leiste, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), text);
        QTest::keyClicks(text, QStringLiteral("xy"));
        QTest::keyClick(text, Qt::Key_Down);
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(text->toPlainText(), vorher);
        QTest::keyClick(text, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.SchliessenButton);
    }

    // Escape closes the rules and the about window from whichever control has the focus.
    void EscapeSchliesst_data() {
        QTest::addColumn<bool>("regeln");
        QTest::newRow("Regeln") << true;
        QTest::newRow("Info") << false;
    }

    void EscapeSchliesst() {
        QFETCH(bool, regeln);
        QAction* befehl = regeln ? Haupt().RegelnMenuItem : Haupt().InfoMenuItem;
        QWidget* fenster = regeln ? static_cast<QWidget*>(&Regeln()) : static_cast<QWidget*>(&Info());
        befehl->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), fenster);
        QWidget* fokus = regeln ? static_cast<QWidget*>(Regeln().RegelRichEdit) : Info().MacherZeile;
        fokus->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), fokus);
        QTest::keyClick(fokus, Qt::Key_Escape);
        QVERIFY(!fenster->isVisible());
        // Only hidden: shown again it is the same window.
        befehl->trigger();
        QVERIFY(fenster->isVisible());
    }

    // When the rules or the about window hides, the main window has the keyboard again and the focus is where the
    // player left it, also when nothing hands it back (no window manager here) and when the menu bar was left in
    // its keyboard mode meanwhile, where the arrows would walk the menu titles and Enter could choose "Ende".
    void FokusKehrtZurueck_data() {
        QTest::addColumn<int>("fenster");  // 0 rules, 1 about by "Info", 2 the about window of the start
        QTest::addColumn<bool>("leisteOffen");
        QTest::addColumn<bool>("knopf");  // a start button had the focus, else the board
        QTest::newRow("Regeln, Escape") << 0 << false << false;
        QTest::newRow("Regeln, the bar left open") << 0 << true << false;
        QTest::newRow("Regeln, from a button") << 0 << false << true;
        QTest::newRow("Info, Escape, the bar left open") << 1 << true << false;
        QTest::newRow("about window of the start hides by itself") << 2 << false << false;
        QTest::newRow("about window of the start, from a button") << 2 << false << true;
    }

    void FokusKehrtZurueck() {
        QFETCH(int, fenster);
        QFETCH(bool, leisteOffen);
        QFETCH(bool, knopf);
        TBrunicForm& haupt = Haupt();
        QWidget* nebenfenster = fenster == 0 ? static_cast<QWidget*>(&Regeln()) : static_cast<QWidget*>(&Info());
        QWidget* ziel = knopf ? static_cast<QWidget*>(haupt.CompStartButton) : haupt.Brett;
        if (fenster != 2) {
            AusblendenAbwarten();
            haupt.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &haupt);
        }
        ziel->setFocus(Qt::TabFocusReason);
        if (fenster != 2) (fenster == 0 ? haupt.RegelnMenuItem : haupt.InfoMenuItem)->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), nebenfenster);
        if (leisteOffen) {
            haupt.Menuetasten->LeisteOeffnen();
            QVERIFY(haupt.Hauptmenue->activeAction());
        }
        if (fenster == 2)
            AusblendenAbwarten();
        else
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : nebenfenster, Qt::Key_Escape);
        QVERIFY(!nebenfenster->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &haupt);
        QTRY_COMPARE(QApplication::focusWidget(), ziel);
        QVERIFY(!haupt.Hauptmenue->activeAction());
    }

    // The about window has no control but its lines: Tab walks them top to bottom for a screen reader.
    void InfozeilenMitTabLesbar() {
        TInfoForm& f = Info();
        QTRY_COMPARE(QApplication::activeWindow(), &f);
        f.NameZeile->setFocus(Qt::TabFocusReason);
        for (QLabel* zeile :
             {f.SpielZeile, f.GegnerZeile, f.VersionZeile, f.MacherZeile, f.WunschZeile, f.TeamZeile, f.NameZeile}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), zeile);
            QCOMPARE(QAccessible::queryAccessibleInterface(zeile)->text(QAccessible::Name), zeile->text());
        }
    }

    // "Info" and "Regeln" bring a window that is already shown to the front; no second one opens.
    void BefehleHolenFensterNachVorne_data() {
        QTest::addColumn<bool>("regeln");
        QTest::newRow("Regeln") << true;
        QTest::newRow("Info") << false;
    }

    void BefehleHolenFensterNachVorne() {
        QFETCH(bool, regeln);
        QAction* befehl = regeln ? Haupt().RegelnMenuItem : Haupt().InfoMenuItem;
        QWidget* fenster = regeln ? static_cast<QWidget*>(&Regeln()) : static_cast<QWidget*>(&Info());
        const auto fensterZahl = QApplication::topLevelWidgets().size();
        befehl->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), fenster);
        Haupt().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &Haupt());
        befehl->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), fenster);
        QVERIFY(fenster->isVisible());
        QCOMPARE(QApplication::topLevelWidgets().size(), fensterZahl);
    }

    void Infofenster() {
        TInfoForm& f = Info();
        QCOMPARE(f.windowTitle(), QStringLiteral("Morvex "));
        QCOMPARE(f.size(), QSize(649, 339));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QCOMPARE(f.windowType(), Qt::Dialog);
        QCOMPARE(f.palette().color(QPalette::Window), QColor(0, 255, 255));
        QVERIFY(f.autoFillBackground());

        QCOMPARE(f.Logo->geometry(), QRect(24, 40, 188, 237));
        QCOMPARE(f.Logo->pixmap().size(), QSize(186, 236));
        // The logo is drawn transparently: its corner lets the window colour through.
        QCOMPARE(qAlpha(f.Logo->pixmap().toImage().pixel(0, 0)), 0);

        QCOMPARE(f.NameZeile->text(), QStringLiteral("Morvex "));
        QCOMPARE(f.NameZeile->pos(), QPoint(232, 29));
        QCOMPARE(f.NameZeile->font().family(), FormArial());
        QCOMPARE(f.NameZeile->font().pixelSize(), 48);
        QVERIFY(f.NameZeile->font().italic());
        QCOMPARE(f.NameZeile->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(!f.NameZeile->autoFillBackground());

        const std::array<std::tuple<QLabel*, QPoint, int, QColor>, 6> zeilen{{
            {f.SpielZeile, {232, 104}, 21, Qt::black},
            {f.GegnerZeile, {281, 136}, 21, Qt::black},
            {f.VersionZeile, {336, 168}, 21, Qt::black},
            {f.MacherZeile, {216, 216}, 15, Qt::black},
            {f.WunschZeile, {335, 256}, 21, QColor(0, 0, 255)},
            {f.TeamZeile, {289, 296}, 21, QColor(0, 0, 255)},
        }};
        for (const auto& [label, ort, hoehe, farbe] : zeilen) {
            QVERIFY(!label->text().isEmpty());
            QCOMPARE(label->pos(), ort);
            QCOMPARE(label->font().family(), FormTimes());
            QCOMPARE(label->font().pixelSize(), hoehe);
            QCOMPARE(label->palette().color(QPalette::WindowText), farbe);
        }
        QVERIFY(f.MacherZeile->wordWrap());
        QCOMPARE(f.MacherZeile->width(), 421);
    }

    void AusblendenVersteckt_data() {
        QTest::addColumn<TInfoVerlauf>("verlauf");
        QTest::addColumn<bool>("amEndeSichtbar");
        QTest::newRow("shown at start: hidden at the mark") << TInfoVerlauf::Offen << false;
        QTest::newRow("closed, reopened before the mark: hidden")
            << TInfoVerlauf::GeschlossenUndWiederGeoeffnet << false;
        QTest::newRow("opened after the mark: stays") << TInfoVerlauf::NachDemAblaufGeoeffnet << true;
    }

    void AusblendenVersteckt() {
        QFETCH(TInfoVerlauf, verlauf);
        QFETCH(bool, amEndeSichtbar);
        switch (verlauf) {
            case TInfoVerlauf::Offen: AusblendenAbwarten(); break;
            case TInfoVerlauf::GeschlossenUndWiederGeoeffnet:
                Info().close();
                QVERIFY(!Info().isVisible());
                Haupt().InfoMenuItem->trigger();
                QVERIFY(Info().isVisible());
                AusblendenAbwarten();
                break;
            case TInfoVerlauf::NachDemAblaufGeoeffnet:
                AusblendenAbwarten();
                Haupt().InfoMenuItem->trigger();
                break;
        }
        QCOMPARE(Info().isVisible(), amEndeSichtbar);
        // Stopped for good: "Info" does not start the count again.
        QVERIFY(!Info().AusblendTakt->isActive());
    }

    // The program ends at once, while the rules and about windows are open too.
    void ProgrammEndetMitAllenFenstern_data() {
        QTest::addColumn<bool>("schliessen");  // else "Ende"
        QTest::newRow("closing the main window") << true;
        QTest::newRow("Ende") << false;
    }

    void ProgrammEndetMitAllenFenstern() {
        QFETCH(bool, schliessen);
        Haupt().RegelnMenuItem->trigger();
        QVERIFY(Regeln().isVisible() && Info().isVisible());
        QTimer::singleShot(0, &Haupt(), [this, schliessen] {
            if (schliessen)
                Haupt().close();
            else
                Haupt().EndeMenuItem->trigger();
        });
        // Should the program not end, the loop is left with 1 instead of hanging the test.
        QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(TestNebenfenster)
#include "test_nebenfenster.moc"
