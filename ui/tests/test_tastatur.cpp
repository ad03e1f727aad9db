// The board played with the keyboard alone, and the board as a screen reader
// sees it through Qt's accessibility interfaces.
#include <QAccessible>
#include <QtTest>

#include "core/stellung.h"
#include "engine/zugerzeugung.h"
#include "ui/fenster/brunicform.h"
#include "ui/fenster/menuetasten.h"

namespace {

constexpr int ComputerZeitlimit = 120000;  // ms; only a bound for a hung turn, never a measure

}  // namespace

class TestTastatur : public QObject {
    Q_OBJECT

    std::unique_ptr<TPartie> partie_;
    std::unique_ptr<TBrunicForm> form_;

    TBrett* Brett() const { return form_->Brett; }
    void Taste(Qt::Key taste) { QTest::keyClick(Brett(), taste); }

    QPoint Bildschirmfeld(int zeile, int spalte) const { return form_->Geometrie().Bildschirmfeld({zeile, spalte}); }
    // Walks the focus field to a cell with the arrow keys.
    void Ansteuern(int zeile, int spalte) {
        const QPoint ziel = Bildschirmfeld(zeile, spalte);
        const auto fokus = [this] { return form_->Geometrie().Bildschirmfeld(Brett()->Fokusfeld()); };
        while (fokus().x() < ziel.x()) Taste(Qt::Key_Right);
        while (fokus().x() > ziel.x()) Taste(Qt::Key_Left);
        while (fokus().y() < ziel.y()) Taste(Qt::Key_Down);
        while (fokus().y() > ziel.y()) Taste(Qt::Key_Up);
    }
    // The table counts in the board's own rows and columns: F3 is row 3, column 6 (indices 2 and 5).
    QString Zellenname(int zeile, int spalte) const {
        QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(Brett());
        return brett->tableInterface()->cellAt(Brettgroesse - zeile, spalte - 1)->text(QAccessible::Name);
    }
    bool SpielerWartet() const {
        const TSpielzustand& z = partie_->Zustand();
        return !z.SpielLaeuft || (z.SpielerAmZug() && !partie_->ComputerzugTakt().isActive());
    }
    void FokusAufsBrett() {
        Brett()->setFocus(Qt::TabFocusReason);
        QVERIFY(Brett()->hasFocus());
    }

private slots:

    void init() {
        partie_ = std::make_unique<TPartie>();
        form_ = std::make_unique<TBrunicForm>(*partie_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    void cleanup() {
        form_.reset();
        partie_.reset();
    }

    void TabErreichtDasBrettNachDenKnoepfen() {
        form_->SpielerStartButton->setFocus(Qt::TabFocusReason);
        // Aufgeben and Remis are disabled before a game: the next stop is the board.
        QTest::keyClick(form_->SpielerStartButton, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->CompStartButton);
        QTest::keyClick(form_->CompStartButton, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Brett());
    }

    // A game started from the keyboard goes on on the board, not on "Aufgeben", which one more Space would
    // press; started by the mouse the board has the focus too, without the frame.
    void StartLegtDenFokusAufsBrett_data() {
        QTest::addColumn<bool>("weiss");
        QTest::addColumn<bool>("maus");
        QTest::newRow("weiss by Space") << true << false;
        QTest::newRow("schwarz by Space") << false << false;
        QTest::newRow("weiss by the mouse") << true << true;
    }

    void StartLegtDenFokusAufsBrett() {
        QFETCH(bool, weiss);
        QFETCH(bool, maus);
        QPushButton* knopf = weiss ? form_->SpielerStartButton : form_->CompStartButton;
        if (maus) {
            QTest::mouseClick(knopf, Qt::LeftButton);
        } else {
            knopf->setFocus(Qt::TabFocusReason);
            QTest::keyClick(knopf, Qt::Key_Space);
        }
        QVERIFY(partie_->Zustand().SpielLaeuft);
        QCOMPARE(QApplication::focusWidget(), Brett());
        QCOMPARE(Brett()->RahmenSichtbar(), !maus);
        // The next Space is a move key, or the word that the computer is to move: the game goes on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(partie_->Zustand().SpielLaeuft);
    }

    // Mouse and keys mix: a click takes the focus field along.
    void MausUndTastenAbwechselnd() {
        QTest::mouseClick(form_->SpielerStartButton, Qt::LeftButton);
        QTest::mouseClick(Brett(), Qt::LeftButton, Qt::NoModifier, QPoint(2 * 64 + 32, 3 * 64 + 32));  // C3
        QVERIFY(Brett()->hasFocus());
        QVERIFY(!Brett()->RahmenSichtbar());
        QCOMPARE(form_->SpielerZugLabel->text(), QStringLiteral("?? - ??"));
        Taste(Qt::Key_Down);
        QVERIFY(Brett()->RahmenSichtbar());
        Taste(Qt::Key_Enter);
        QCOMPARE(form_->SpielerZugLabel->text(), QStringLiteral("C2 - ??"));
        Taste(Qt::Key_Up);
        Taste(Qt::Key_Return);
        QCOMPARE(form_->SpielerZugLabel->text(), QStringLiteral("C2 - C3"));
    }

    // The focus field keeps its place on the screen when a game as Schwarz turns the board: B2 becomes E5.
    void FokusBleibtBeimDrehenAmPlatz() {
        QTest::mouseClick(form_->SpielerStartButton, Qt::LeftButton);
        FokusAufsBrett();
        Taste(Qt::Key_Right);
        Taste(Qt::Key_Up);
        QCOMPARE(Feldtext(Brett()->Fokusfeld()), std::string("B2"));
        const QPoint platz = form_->Geometrie().Bildschirmfeld(Brett()->Fokusfeld());
        form_->AufgebenButton->click();
        form_->StufenMenuItem(TStufe::Anfaenger)->trigger();
        QTest::mouseClick(form_->CompStartButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(SpielerWartet(), ComputerZeitlimit);
        QCOMPARE(Feldtext(Brett()->Fokusfeld()), std::string("E5"));
        QCOMPARE(form_->Geometrie().Bildschirmfeld(Brett()->Fokusfeld()), platz);
        FokusAufsBrett();
        Taste(Qt::Key_Left);
        QCOMPARE(Feldtext(Brett()->Fokusfeld()), std::string("F5"));
    }

    // On the turned board the keys follow the screen, not the rows.
    void GedrehtesBrettUndEscape() {
        form_->StufenMenuItem(TStufe::Anfaenger)->trigger();
        QTest::mouseClick(form_->CompStartButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(SpielerWartet(), ComputerZeitlimit);
        FokusAufsBrett();
        Taste(Qt::Key_PageDown);
        Taste(Qt::Key_Home);
        QCOMPARE(Zellenname(1, 6), QStringLiteral("F6, schwarzes großes Quadrat"));
        QVERIFY(QAccessible::queryAccessibleInterface(Brett())->focusChild()->state().focused);
        QCOMPARE(QAccessible::queryAccessibleInterface(Brett())->focusChild()->text(QAccessible::Name),
                 Zellenname(1, 6));
        Taste(Qt::Key_Up);
        Taste(Qt::Key_Right);
        const QImage vorher = form_->Brett->Bild();
        Taste(Qt::Key_Space);
        QCOMPARE(form_->SpielerZugLabel->text(), QStringLiteral("E5 - ??"));
        QAccessibleInterface* e5 = QAccessible::queryAccessibleInterface(Brett())->tableInterface()->cellAt(4, 4);
        QVERIFY(e5->state().selected && e5->state().focused);
        QVERIFY(form_->Brett->Bild() != vorher);
        Taste(Qt::Key_Escape);
        QCOMPARE(form_->SpielerZugLabel->text(), QStringLiteral("?? - ??"));
        QCOMPARE(form_->Brett->Bild(), vorher);
        QVERIFY(!e5->state().selected);
        // Escape with nothing selected changes nothing; the next Enter is a first click again.
        Taste(Qt::Key_Escape);
        Taste(Qt::Key_Enter);
        QCOMPARE(form_->SpielerZugLabel->text(), QStringLiteral("E5 - ??"));
    }

    // The frame shows only while the board has the focus and the keys are in
    // use, and it touches nothing but the three pixels inside a field's
    // outline: every piece keeps its pixels, the corners of a large triangle
    // and the outline of a large square too. Once the focus leaves, the board
    // looks as before.
    void RahmenHinterlaesstKeineSpur_data() {
        QTest::addColumn<int>("rechts");  // steps right from A1
        QTest::newRow("A1, large square") << 0;
        QTest::newRow("B1, large triangle") << 1;
        QTest::newRow("C1, large circle") << 2;
    }

    void RahmenHinterlaesstKeineSpur() {
        QFETCH(int, rechts);
        QTest::mouseClick(form_->SpielerStartButton, Qt::LeftButton);
        const QImage ohne = Brett()->grab().toImage();
        const QImage bild = Brett()->Bild();
        FokusAufsBrett();
        Taste(Qt::Key_PageDown);
        Taste(Qt::Key_Home);
        for (int i = 0; i < rechts; ++i) Taste(Qt::Key_Right);
        QVERIFY(Brett()->RahmenSichtbar());
        const QImage mit = Brett()->Bild();
        QVERIFY(Brett()->grab().toImage() != ohne);
        // Field area (1..63 of the field) without the band 2..4 and 60..62 inside its outline.
        const QRect feld(rechts * 64 + 1, 5 * 64 + 1, 63, 63);
        const QRect frei = feld.adjusted(4, 4, -4, -4);
        int geaendert = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                if (mit.pixel(x, y) == bild.pixel(x, y)) continue;
                ++geaendert;
                QVERIFY2(feld.adjusted(1, 1, -1, -1).contains(x, y) && !frei.contains(x, y),
                         qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
            }
        QVERIFY(geaendert > 0);
        form_->CompStartButton->setEnabled(true);
        form_->AufgebenButton->setFocus(Qt::TabFocusReason);
        QVERIFY(!Brett()->RahmenSichtbar());
        QCOMPARE(Brett()->Bild(), bild);
        QCOMPARE(Brett()->grab().toImage(), ohne);
    }

    // A mouse click anywhere hides the frame, also where nothing takes the focus from the board.
    void MausklickAusserhalbVerbirgtDenRahmen() {
        QTest::mouseClick(form_->SpielerStartButton, Qt::LeftButton);
        const QImage ohne = Brett()->Bild();
        FokusAufsBrett();
        Taste(Qt::Key_Right);
        QVERIFY(Brett()->RahmenSichtbar());
        QTest::mouseClick(form_->BrettRahmen, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(Brett()->hasFocus());
        QVERIFY(!Brett()->RahmenSichtbar());
        QCOMPARE(Brett()->Bild(), ohne);
        // The keys bring it back.
        Taste(Qt::Key_Left);
        QVERIFY(Brett()->RahmenSichtbar());
    }

    void ZellenDerGrundstellung_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("name");
        QTest::newRow("C2") << 5 << 3 << "C2, weißer kleiner Kreis";
        QTest::newRow("A1") << 6 << 1 << "A1, weißes großes Quadrat";
        QTest::newRow("B6") << 1 << 2 << "B6, schwarzes großes Dreieck";
        QTest::newRow("E5") << 2 << 5 << "E5, schwarzes kleines Dreieck";
        QTest::newRow("D3") << 4 << 4 << "D3, leer";
    }

    void ZellenDerGrundstellung() {
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(QString, name);
        QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(Brett());
        // A grouping with the table interface: Orca reads a table's whole row at each change of rows.
        QCOMPARE(brett->role(), QAccessible::Grouping);
        QVERIFY(brett->tableInterface());
        QCOMPARE(brett->childCount(), 36);
        // Before the first game the board is empty.
        QVERIFY(Zellenname(zeile, spalte).endsWith(QStringLiteral(", leer")));
        QTest::mouseClick(form_->SpielerStartButton, Qt::LeftButton);
        QCOMPARE(Zellenname(zeile, spalte), name);
        QAccessibleInterface* zelle = brett->tableInterface()->cellAt(0, 0);
        QCOMPARE(zelle->role(), QAccessible::Cell);
        QCOMPARE(zelle->parent(), brett);
        QCOMPARE(brett->indexOfChild(zelle), 0);
    }

    // A whole game at "Anfänger" for either side, by keys alone: the human
    // takes a capture when there is one, and resigns after 30 moves.
    void GanzesSpielMitDenTasten_data() {
        QTest::addColumn<bool>("weiss");
        QTest::newRow("weiss") << true;
        QTest::newRow("schwarz") << false;
    }

    void GanzesSpielMitDenTasten() {
        QFETCH(bool, weiss);
        form_->StufenMenuItem(TStufe::Anfaenger)->trigger();
        QPushButton* start = weiss ? form_->SpielerStartButton : form_->CompStartButton;
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Space);
        QVERIFY(partie_->Zustand().SpielLaeuft);
        FokusAufsBrett();
        bool geschlagen = false;
        for (int zug = 0; zug < 30 && partie_->Zustand().SpielLaeuft; ++zug) {
            QTRY_VERIFY_WITH_TIMEOUT(SpielerWartet(), ComputerZeitlimit);
            if (!partie_->Zustand().SpielLaeuft) break;
            const TSpielzustand& z = partie_->Zustand();
            TZugListe liste;
            AlleZuegeErzeugen(z.Stellung, z.AmZug, liste);
            QVERIFY(liste.Anzahl > 0);
            TFeldzug wahl = liste.Zuege[0];
            for (int i = 0; i < liste.Anzahl; ++i) {
                const TFeldzug m = liste.Zuege[static_cast<std::size_t>(i)];
                if (z.Stellung[m.Nach].Besitzer != Leer) wahl = m;
            }
            const TFigur figur = z.Stellung[wahl.Von];
            const bool schlag = z.Stellung[wahl.Nach].Besitzer != Leer;
            const QString vorher = Zellenname(wahl.Von.Zeile(), wahl.Von.Spalte()).section(QStringLiteral(", "), 1);
            Ansteuern(wahl.Von.Zeile(), wahl.Von.Spalte());
            Taste(Qt::Key_Enter);
            Ansteuern(wahl.Nach.Zeile(), wahl.Nach.Spalte());
            Taste(Qt::Key_Enter);
            QVERIFY(form_->SpielerZugLabel->text().startsWith(QString::fromStdString(ZugText(wahl, false, false))));
            if (schlag && partie_->Zustand().Stellung[wahl.Nach].Besitzer == figur.Besitzer) {
                // After a capture the target names the capturing piece and the origin is empty.
                geschlagen = true;
                QCOMPARE(Zellenname(wahl.Nach.Zeile(), wahl.Nach.Spalte()).section(QStringLiteral(", "), 1), vorher);
                QVERIFY(Zellenname(wahl.Von.Zeile(), wahl.Von.Spalte()).endsWith(QStringLiteral(", leer")));
            }
        }
        if (partie_->Zustand().SpielLaeuft) {
            QTRY_VERIFY_WITH_TIMEOUT(SpielerWartet(), ComputerZeitlimit);
            form_->AufgebenButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(form_->AufgebenButton, Qt::Key_Space);
        }
        QVERIFY(!partie_->Zustand().SpielLaeuft);
        // The computer's replies are drawn at random among equals, so a capture is not certain in one game.
        if (!geschlagen) qInfo("no capture in this game");
        const QString meldung = form_->MeldungStatusBar->Panel(0)->text();
        QVERIFY2(meldung.startsWith(QStringLiteral("Du hast")), qPrintable(meldung));
    }

    // F10 puts the menu bar into the state Alt alone puts it in: the first entry highlighted and the keys
    // its own, the arrows move along it and open a menu, Escape closes it and gives the keys back.
    void F10OeffnetDieMenueleiste() {
        FokusAufsBrett();
        const TFeldNr fokus = Brett()->Fokusfeld();
        Taste(Qt::Key_F10);
        QCOMPARE(form_->Hauptmenue->activeAction(), form_->InfoMenuItem);
        QCOMPARE(QApplication::focusWidget(), form_->Hauptmenue);
        QTest::keyClick(form_->Hauptmenue, Qt::Key_Right);
        QCOMPARE(form_->Hauptmenue->activeAction(), form_->SpielstaerkeMenue->menuAction());
        QTest::keyClick(form_->Hauptmenue, Qt::Key_Down);
        QTRY_VERIFY(form_->SpielstaerkeMenue->isVisible());
        QTest::keyClick(form_->SpielstaerkeMenue, Qt::Key_Escape);
        QVERIFY(!form_->SpielstaerkeMenue->isVisible());
        QTest::keyClick(form_->Hauptmenue, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), Brett());
        QVERIFY(Brett()->Fokusfeld() == fokus);
        // A second F10 closes the bar again, as a second Alt does.
        Taste(Qt::Key_F10);
        QCOMPARE(QApplication::focusWidget(), form_->Hauptmenue);
        QTest::keyClick(form_->Hauptmenue, Qt::Key_F10);
        QCOMPARE(QApplication::focusWidget(), Brett());
    }

    // Alt and a letter opens a menu of the bar; in an open menu its letter, with Alt or without, picks an
    // item or opens a submenu. The captions keep their text: no "&" marks a letter.
    void BuchstabenWaehlenImMenue_data() {
        QTest::addColumn<QString>("tasten");  // the first with Alt on the board, the others in the open menus
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<bool>("mitAlt");  // the letters in the menus with Alt too
        QTest::newRow("Spielstärke, Profi") << "SP"
                                            << "ProfiMenuItem" << false;
        QTest::newRow("Spielstärke, Anfänger, with Alt") << "SA"
                                                         << "AnfaengerMenuItem" << true;
        QTest::newRow("Farbwahl, Spielfeld, rot / grün") << "FSR"
                                                         << "SpielfeldrotgruenMenuItem" << false;
        QTest::newRow("Farbwahl, Figuren, rot / grün") << "FFR"
                                                       << "FigurenrotgruenMenuItem" << false;
    }

    void BuchstabenWaehlenImMenue() {
        QFETCH(QString, tasten);
        QFETCH(QString, eintrag);
        QFETCH(bool, mitAlt);
        FokusAufsBrett();
        const auto taste = [](QChar c) { return Qt::Key(c.unicode()); };
        QTest::keyClick(Brett(), taste(tasten[0]), Qt::AltModifier);
        QWidget* vorige = nullptr;
        for (int i = 1; i < tasten.size(); ++i) {
            // A submenu opens once the loop has run.
            QTRY_VERIFY2(QApplication::activePopupWidget() && QApplication::activePopupWidget() != vorige,
                         qPrintable(tasten.left(i)));
            vorige = QApplication::activePopupWidget();
            QTest::keyClick(vorige, taste(tasten[i]), mitAlt ? Qt::AltModifier : Qt::NoModifier);
        }
        QTRY_VERIFY(!QApplication::activePopupWidget());
        auto* gewaehlt = form_->findChild<QAction*>(eintrag);
        QVERIFY(gewaehlt->isChecked());
        for (QAction* a : form_->findChildren<QAction*>())
            QVERIFY2(!a->text().contains(QLatin1Char('&')), qPrintable(a->text()));
        if (eintrag == QLatin1String("ProfiMenuItem")) QCOMPARE(partie_->Stufe(), TStufe::Profi);
        if (eintrag == QLatin1String("SpielfeldrotgruenMenuItem"))
            QCOMPARE(partie_->Farbschema().Felder, TFarbwahl::RotGruen);
        if (eintrag == QLatin1String("FigurenrotgruenMenuItem"))
            QCOMPARE(form_->SpielerStartButton->text(), QStringLiteral("grün"));
    }

    // Alt and the letter of a command on the bar runs it.
    void AltBuchstabeStartetBefehl() {
        FokusAufsBrett();
        bool regeln = false;
        connect(form_->RegelnMenuItem, &QAction::triggered, this, [&regeln] { regeln = true; });
        QTest::keyClick(Brett(), Qt::Key_R, Qt::AltModifier);
        QVERIFY(regeln);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The labels and panels that announce the computer's move and the messages
    // are read under their visible texts. (Offscreen there is no accessibility
    // bridge, so Qt reports itself inactive and delivers no change events here.)
    void LabelsBehaltenIhreTexte() {
        QTest::mouseClick(form_->CompStartButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(SpielerWartet(), ComputerZeitlimit);
        QTest::mouseClick(Brett(), Qt::LeftButton, Qt::NoModifier, QPoint(32, 32 + 3 * 64));
        for (QWidget* w : std::initializer_list<QWidget*>{form_->ZugLabel, form_->MeldungStatusBar->Panel(0),
                                                          form_->SpielerZugLabel, form_->AufgebenButton}) {
            const QString sichtbar = w->property("text").toString();
            QVERIFY(!sichtbar.trimmed().isEmpty());
            QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), sichtbar);
        }
    }
};

QTEST_MAIN(TestTastatur)
#include "test_tastatur.moc"
