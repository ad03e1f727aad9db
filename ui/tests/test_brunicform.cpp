// The main window: its controls after creation, their states through a game,
// a whole game entered with the mouse against the computer through the real
// timers, the colour and difficulty commands, and "Ende".
#include <QtTest>

#include "core/stellung.h"
#include "ui/fenster/brunicform.h"
#include "ui/worte/meldungstexte.h"

namespace {

// The fill of a dark field in the black and white board scheme. A new window starts with that
// scheme, so the pixel checks can compare with this value until a colour command changes the
// fields.
constexpr QRgb Dunkel = RgbAusFarbe(SpielfeldSchwarzWeiss.Dunkel);
constexpr int ComputerZeitlimit = 120000;  // ms; only a bound for a hung turn, never a measure

QString Banner() { return QString::fromStdString(Bannertext()); }

// Builds the expected picture of a marked field. The image comes in by value, so the caller's
// picture stays as it was and can be compared again later.
QImage Invertiert(QImage bild, QRect feld) {
    // QRect's bottom() and right() are the last pixels inside the rectangle, so both loops run up
    // to and including them. The XOR flips red, green and blue and leaves alpha alone: 0xFFFFFFFF
    // becomes 0xFF000000, and a second pass would bring the first colour back.
    for (int y = feld.top(); y <= feld.bottom(); ++y)
        for (int x = feld.left(); x <= feld.right(); ++x) bild.setPixel(x, y, bild.pixel(x, y) ^ 0x00FFFFFFu);
    return bild;
}

// The situations PhaseHerstellen can bring about from a freshly built window. They serve as test
// data, which is why the type is registered with the meta type system below.
enum class TSpielphase { VorDemErstenSpiel, SpielerAmZug, ComputerAmZug, NachDemSpiel };

}  // namespace

// QTest::addColumn and QFETCH carry values in the meta type system, so a type of our own has to be
// declared to it. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(TSpielphase)

Q_DECLARE_METATYPE(TFarbwahl)

class TestBrunicForm : public QObject {
    Q_OBJECT

    std::unique_ptr<TPartie> partie_;
    // Declared after partie_ because the window is built on a reference to that game. Members are
    // destroyed in reverse order, so the window goes before the game it refers to.
    std::unique_ptr<TBrunicForm> form_;

    // Where a cell lies, by the orientation of the running game.
    QPoint Mitte(int zeile, int spalte) const { return form_->Geometrie().Mitte({zeile, spalte}); }
    // The geometry is asked for anew on every call, since starting a game as the other side turns
    // the board and moves the cell to other pixels.
    QRect Feldpixel(int zeile, int spalte) const { return form_->Geometrie().Feldflaeche({zeile, spalte}); }
    // Takes cells, not screen places: row 1 is rank 6 and column 1 is A, so (5, 3) is C2, because
    // 7 - 5 = 2. The same call therefore hits the same field on an upright and on a turned board.
    void FeldKlicken(int zeile, int spalte) {
        QTest::mouseClick(form_->Brett, Qt::LeftButton, Qt::NoModifier, Mitte(zeile, spalte));
    }
    // Reads the picture the board keeps, without painting the widget. What a paint event really
    // puts out is checked through Gezeigt.
    QRgb Pixel(QPoint p) const { return form_->Brett->Bild().pixel(p); }
    // What the board shows when it is painted now, as after being uncovered; its last pixel column and row show the
    // panel behind it and are left out.
    QImage Gezeigt() const {
        // grab() makes the widget paint itself. The conversion gives plain 32-bit pixels to read,
        // whatever format the pixmap had.
        const QImage bild = form_->Brett->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The result starts as a copy of the board's own picture, so it has the same size and
        // format, which QImage's comparison also looks at, and its last column and row agree by
        // construction.
        const QImage soll = form_->Brett->Bild();
        QImage ergebnis = soll;
        // Pixels 0 to 384 of the 386 in each direction are taken from the painted widget. A
        // difference in this area makes the comparison with Bild() fail.
        for (int y = 0; y < 385; ++y)
            for (int x = 0; x < 385; ++x) ergebnis.setPixel(x, y, bild.pixel(x, y));
        return ergebnis;
    }
    // Panel 0 carries the messages and panel 1 the evaluation of the position.
    QString Panel(int i) const { return form_->MeldungStatusBar->Panel(i)->text(); }
    // The cursor tells whose turn it is: a pointing hand while the human may move, an arrow while
    // the computer is to move or no game runs.
    Qt::CursorShape Cursor() const { return form_->Brett->cursor().shape(); }

    // The condition to wait for after the computer's turn has begun. The turn alone would not do:
    // in a new game that the human opens it is already the human's turn and the timer rests, but
    // the move label is still empty.
    bool ComputerHatGezogen() const {
        const TSpielzustand& z = partie_->Zustand();
        return z.SpielerAmZug() && !partie_->ComputerzugTakt().isActive() && !form_->ZugLabel->text().isEmpty();
    }

    // The human plays a move by two clicks and the computer answers through its timers.
    void ZugSpielen(int vonZeile, int vonSpalte, int nachZeile, int nachSpalte) {
        // Needs a running game with the human as Weiss and to move, and the pieces in black and
        // white, because the checks below expect the answer from Schwarz in FarbeSchwarz. A failed
        // check leaves this helper but not the test that called it; the failure is still recorded.
        FeldKlicken(vonZeile, vonSpalte);
        FeldKlicken(nachZeile, nachSpalte);
        // The human's move is compared as a whole, so a move passed in here must be one that the
        // window writes with both flags false.
        const QString erwartet = QString::fromStdString(
            ZugText(TFeldzug{TFeldNr(vonZeile, vonSpalte), TFeldNr(nachZeile, nachSpalte)}, false, false));
        QCOMPARE(form_->SpielerZugLabel->text(), erwartet);
        // Looked at before the event loop runs again, so the computer's turn is still pending and
        // the arrow must already be there.
        QCOMPARE(Cursor(), Qt::ArrowCursor);
        // The wait keeps the event loop running, and without it the computer's timer would not
        // fire and no answer would come.
        QTRY_VERIFY_WITH_TIMEOUT(ComputerHatGezogen(), ComputerZeitlimit);

        // The computer's move is on the board: its from-field empty, its piece on the to-field.
        const TFeldzug zug = partie_->Zustand().LetzterZug();
        // Seven characters hold the two fields, as in "C2 - C3". Whatever the window writes after
        // them for this move is left out of the comparison.
        QCOMPARE(form_->ZugLabel->text().left(7), QString::fromStdString(ZugText(zug, false, false)).left(7));
        const TFigur& figur = partie_->Zustand().Stellung[zug.Nach];
        QCOMPARE(figur.Besitzer, Schwarz);
        QCOMPARE(Pixel(Mitte(zug.Nach.Zeile(), zug.Nach.Spalte())), RgbAusFarbe(FarbeSchwarz));
        // The field left behind may be a dark or a light one, so the check is just that the
        // piece's colour is gone from its centre.
        QVERIFY(Pixel(Mitte(zug.Von.Zeile(), zug.Von.Spalte())) != RgbAusFarbe(FarbeSchwarz));
        QCOMPARE(Panel(1), QString::number(partie_->Zustand().Spielbewertung));
        QCOMPARE(Cursor(), Qt::PointingHandCursor);
    }

    // Expects the window as init() leaves it. It uses clicks alone and does not run the event
    // loop, so the phase is still the same when the caller starts checking.
    void PhaseHerstellen(TSpielphase phase) {
        switch (phase) {
            case TSpielphase::VorDemErstenSpiel: break;
            case TSpielphase::SpielerAmZug: QTest::mouseClick(form_->SpielerStartButton, Qt::LeftButton); break;
            case TSpielphase::ComputerAmZug:
                // The computer's turn is scheduled and waits for the loop.
                QTest::mouseClick(form_->CompStartButton, Qt::LeftButton);
                break;
            case TSpielphase::NachDemSpiel:
                // No move is made before resigning, so the position that remains is the starting
                // one. FarbbefehlNachDemSpielZeigtDieStellung relies on this when it looks for
                // pieces in the corners.
                QTest::mouseClick(form_->SpielerStartButton, Qt::LeftButton);
                QTest::mouseClick(form_->AufgebenButton, Qt::LeftButton);
                break;
        }
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so no game, menu
    // mark or colour choice carries over from one to the next.
    void init() {
        partie_ = std::make_unique<TPartie>();
        form_ = std::make_unique<TBrunicForm>(*partie_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    // The window goes first, because it was built on a reference to the game.
    void cleanup() {
        form_.reset();
        partie_.reset();
    }

    // Each side's time shows on the human's or the computer's clock by the side the human plays, and each
    // clock stays in its place beside its title.
    void UhrenZeigenJeSeiteAmPlatz() {
        const QPoint spielerPlatz = form_->SpielerZeitLabel->pos(), computerPlatz = form_->ComputerZeitLabel->pos();
        // With Weiss the human opens, with Schwarz the computer does. The resignation at the end
        // of the round matters, because the start buttons are disabled while a game runs and the
        // second round could not begin.
        for (const TSeite spielerseite : {Weiss, Schwarz}) {
            (spielerseite == Weiss ? form_->SpielerStartButton : form_->CompStartButton)->click();
            // The times are handed straight to the observer, in milliseconds: 62000 is 62 seconds
            // and shows as 01:02, while 7400 shows as 00:07 because the started second is dropped.
            // The event loop does not run before the labels are read, so the real clock cannot
            // overwrite them.
            TSpielBeobachter& beobachter = partie_->Signale().Beobachter();
            beobachter.UhrGeaendert(spielerseite, 62'000);
            beobachter.UhrGeaendert(AndereSeite(spielerseite), 7'400);
            QCOMPARE(form_->SpielerZeitLabel->text(), QStringLiteral("01:02"));
            QCOMPARE(form_->ComputerZeitLabel->text(), QStringLiteral("00:07"));
            QCOMPARE(form_->SpielerZeitLabel->pos(), spielerPlatz);
            QCOMPARE(form_->ComputerZeitLabel->pos(), computerPlatz);
            form_->AufgebenButton->click();
        }
    }

    void NachDemErzeugen() {
        QCOMPARE(form_->objectName(), QStringLiteral("BrunicForm"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Morvex"));
        QCOMPARE(form_->centralWidget()->size(), QSize(592, 514));
        // Equal smallest and largest sizes mean that the window cannot be resized, which keeps the
        // pixel positions in these tests valid.
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));

        QCOMPARE(form_->Geometrie().FeldGroesse(), 64);
        // Six fields of 64 pixels make 384; the other two pixels belong to the frame lines.
        QCOMPARE(form_->Brett->size(), QSize(386, 386));
        QCOMPARE(form_->Brett->pos(), QPoint(40, 40));
        QCOMPARE(form_->MeldungStatusBar->Panel(0)->width(), 533);
        QCOMPARE(form_->MeldungStatusBar->Panel(1)->width(), 50);
        QVERIFY(form_->MeldungStatusBar->Panel(0)->alignment() & Qt::AlignLeft);
        QVERIFY(form_->MeldungStatusBar->Panel(1)->alignment() & Qt::AlignRight);
        QVERIFY(!form_->FeldMass->isVisible());

        QCOMPARE(Panel(0), Banner());
        QCOMPARE(Panel(1), QString());
        QCOMPARE(form_->ZugLabel->text(), QString());
        // The human's move label starts with sixteen blanks, not with an empty text as the
        // computer's label does, so the two must not be treated alike.
        QCOMPARE(form_->SpielerZugLabel->text(), QString(16, QLatin1Char(' ')));
        QCOMPARE(form_->SpielerZeitLabel->text(), QStringLiteral("00:00"));
        QCOMPARE(form_->ComputerZeitLabel->text(), QStringLiteral("00:00"));

        // The empty board: a dark top-left field inside the black frame.
        QCOMPARE(Pixel({32, 32}), Dunkel);
        QCOMPARE(Pixel({0, 0}), RgbAusFarbe(FarbeSchwarz));

        // Both timers have their intervals set when the window is there, but they rest until a
        // game starts.
        QVERIFY(!partie_->SpielerUhrTakt().isActive());
        QCOMPARE(partie_->SpielerUhrTakt().interval(), 100);
        // The computer's steps follow each other as soon as the loop is free, and none runs yet.
        QCOMPARE(partie_->ComputerzugTakt().interval(), 0);
        QVERIFY(!partie_->ComputerzugTakt().isActive());
    }

    // Every control is found by its name, in its parent, at its place, with its caption.
    void Steuerelemente_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("eltern");
        // Places count from the parent's corner, not the window's: the button at (13, 24) in the
        // box at (480, 8) lies at (493, 32) in the client area.
        QTest::addColumn<QRect>("ort");  // an empty size: the control sizes itself to its text
        QTest::addColumn<QString>("text");
        QTest::newRow("BrettRahmen") << "BrettRahmen"
                                     << "Client" << QRect(8, 8, 465, 473) << "";
        QTest::newRow("MeldungStatusBar") << "MeldungStatusBar"
                                          << "Client" << QRect(0, 488, 592, 26) << "";
        QTest::newRow("ComputerZugBox") << "ComputerZugBox"
                                        << "Client" << QRect(480, 432, 105, 49) << "Comp. Zug:";
        QTest::newRow("NeuesSpielBox") << "NeuesSpielBox"
                                       << "Client" << QRect(480, 8, 105, 137) << "Neues Spiel:";
        QTest::newRow("SpielendeBox") << "SpielendeBox"
                                      << "Client" << QRect(480, 152, 105, 137) << "Spielende:";
        QTest::newRow("ZeitenBox") << "ZeitenBox"
                                   << "Client" << QRect(480, 296, 105, 73) << "Zeiten:";
        QTest::newRow("SpielerZugBox") << "SpielerZugBox"
                                       << "Client" << QRect(480, 376, 105, 49) << "Spieler Zug";
        // The caption is the colour the human will play: this button gives the human Weiss and the
        // first move, and CompStartButton gives the human Schwarz and lets the computer open.
        // Farbbefehle checks that the captions follow the piece colours.
        QTest::newRow("SpielerStartButton") << "SpielerStartButton"
                                            << "NeuesSpielBox" << QRect(13, 24, 83, 41) << "weiss";
        QTest::newRow("CompStartButton") << "CompStartButton"
                                         << "NeuesSpielBox" << QRect(12, 80, 83, 41) << "schwarz";
        QTest::newRow("AufgebenButton") << "AufgebenButton"
                                        << "SpielendeBox" << QRect(11, 80, 83, 41) << "Aufgeben";
        QTest::newRow("RemisButton") << "RemisButton"
                                     << "SpielendeBox" << QRect(11, 24, 83, 41) << "Remis";
        QTest::newRow("SpielerZeitTitel") << "SpielerZeitTitel"
                                          << "ZeitenBox" << QRect(8, 24, 0, 0) << "Spieler:";
        QTest::newRow("ComputerZeitTitel") << "ComputerZeitTitel"
                                           << "ZeitenBox" << QRect(8, 48, 0, 0) << "Comp.:";
        QTest::newRow("SpielerZeitLabel") << "SpielerZeitLabel"
                                          << "ZeitenBox" << QRect(64, 24, 0, 0) << "00:00";
        QTest::newRow("ComputerZeitLabel") << "ComputerZeitLabel"
                                           << "ZeitenBox" << QRect(64, 48, 0, 0) << "00:00";
        QTest::newRow("ZugLabel") << "ZugLabel"
                                  << "ComputerZugBox" << QRect(18, 18, 0, 0) << "";
        QTest::newRow("SpielerZugLabel") << "SpielerZugLabel"
                                         << "SpielerZugBox" << QRect(18, 18, 0, 0) << QString(16, QLatin1Char(' '));
        QTest::newRow("SpalteALabel") << "SpalteALabel"
                                      << "BrettRahmen" << QRect(68, 432, 0, 0) << "A";
        // Labels A and F stand 320 pixels apart, which is five fields of 64, so the letters keep
        // step with the columns of the board.
        QTest::newRow("SpalteFLabel") << "SpalteFLabel"
                                      << "BrettRahmen" << QRect(388, 432, 0, 0) << "F";
        QTest::newRow("Zeile1Label") << "Zeile1Label"
                                     << "BrettRahmen" << QRect(16, 376, 0, 0) << "1";
        QTest::newRow("Zeile6Label") << "Zeile6Label"
                                     << "BrettRahmen" << QRect(16, 61, 0, 0) << "6";
    }

    void Steuerelemente() {
        QFETCH(QString, name);
        QFETCH(QString, eltern);
        QFETCH(QRect, ort);
        QFETCH(QString, text);
        // The search goes down through all levels of children, so controls inside the boxes are
        // found too. The check after it leaves the test on a null pointer, before the pointer is
        // used.
        auto* element = form_->findChild<QWidget*>(name);
        QVERIFY2(element, qPrintable(name));
        QCOMPARE(element->parentWidget()->objectName(), eltern);
        QCOMPARE(element->pos(), ort.topLeft());
        // QRect(8, 24, 0, 0) has an empty size, so for such a row the place is compared and the
        // size is not, as it would depend on the font.
        if (!ort.size().isEmpty()) QCOMPARE(element->size(), ort.size());
        // Labels and buttons give their caption through text(), a group box through title(). For a
        // control that is none of these three the text column has no effect.
        if (auto* label = qobject_cast<QLabel*>(element)) QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(element)) QCOMPARE(button->text(), text);
        if (auto* box = qobject_cast<QGroupBox*>(element)) QCOMPARE(box->title(), text);
    }

    void Menue() {
        const QList<QAction*> leiste = form_->Hauptmenue->actions();
        QStringList texte;
        for (QAction* item : leiste) texte << item->text();
        QCOMPARE(texte, (QStringList{"Info", "Spielstärke", "Farbwahl", "Regeln", "Ende"}));
        // "Info", "Regeln" and "Ende" are commands on the bar itself.
        QCOMPARE(leiste[0], form_->InfoMenuItem);
        QCOMPARE(leiste[3], form_->RegelnMenuItem);
        QCOMPARE(leiste[4], form_->EndeMenuItem);
        QCOMPARE(leiste[1]->menu(), form_->SpielstaerkeMenue);

        QCOMPARE(form_->SpielstaerkeMenue->actions(), (QList<QAction*>{form_->StufenMenuItem(TStufe::Anfaenger),
                                                                       form_->StufenMenuItem(TStufe::Fortgeschrittener),
                                                                       form_->StufenMenuItem(TStufe::Profi)}));
        QCOMPARE(form_->StufenMenuItem(TStufe::Anfaenger)->text(), QStringLiteral("Anfänger"));
        QCOMPARE(form_->FarbwahlMenue->actions(),
                 (QList<QAction*>{form_->SpielfeldMenue->menuAction(), form_->FigurenMenue->menuAction()}));
        QCOMPARE(form_->SpielfeldrotgruenMenuItem->text(), QStringLiteral("rot / grün"));
        QCOMPARE(form_->FigurenschwarzweissMenuItem->text(), QStringLiteral("schwarz / weiss"));
        // Together with the next loop this fixes the choices at the start: the middle level, and
        // black and white for both the board and the pieces.
        for (QAction* item : {form_->StufenMenuItem(TStufe::Anfaenger), form_->StufenMenuItem(TStufe::Profi),
                              form_->SpielfeldrotgruenMenuItem, form_->FigurenrotgruenMenuItem})
            QVERIFY(item->isCheckable() && !item->isChecked());
        for (QAction* item : {form_->StufenMenuItem(TStufe::Fortgeschrittener), form_->SpielfeldschwarzweissMenuItem,
                              form_->FigurenschwarzweissMenuItem})
            QVERIFY(item->isCheckable() && item->isChecked());
    }

    void ZustaendeDerSteuerelemente_data() {
        QTest::addColumn<TSpielphase>("phase");
        QTest::addColumn<bool>("spielLaeuft");
        QTest::addColumn<Qt::CursorShape>("cursor");
        // The cursor column tells apart the two phases in which a game runs; in the other columns
        // they are the same.
        QTest::newRow("before the first game") << TSpielphase::VorDemErstenSpiel << false << Qt::ArrowCursor;
        QTest::newRow("human to move") << TSpielphase::SpielerAmZug << true << Qt::PointingHandCursor;
        QTest::newRow("computer to move") << TSpielphase::ComputerAmZug << true << Qt::ArrowCursor;
        QTest::newRow("after resigning") << TSpielphase::NachDemSpiel << false << Qt::ArrowCursor;
    }

    void ZustaendeDerSteuerelemente() {
        QFETCH(TSpielphase, phase);
        QFETCH(bool, spielLaeuft);
        QFETCH(Qt::CursorShape, cursor);
        PhaseHerstellen(phase);

        QCOMPARE(form_->SpielerStartButton->isEnabled(), !spielLaeuft);
        QCOMPARE(form_->CompStartButton->isEnabled(), !spielLaeuft);
        QCOMPARE(form_->AufgebenButton->isEnabled(), spielLaeuft);
        // The draw button stays disabled in all four phases, also while a game runs.
        QVERIFY(!form_->RemisButton->isEnabled());
        for (QAction* stufe : {form_->StufenMenuItem(TStufe::Anfaenger),
                               form_->StufenMenuItem(TStufe::Fortgeschrittener), form_->StufenMenuItem(TStufe::Profi)})
            QCOMPARE(stufe->isEnabled(), !spielLaeuft);
        // The clock's timer runs for the whole game, during the computer's turn as well, and stops
        // with the resignation.
        QCOMPARE(partie_->SpielerUhrTakt().isActive(), spielLaeuft);
        QCOMPARE(Cursor(), cursor);
        // Usable at any time.
        for (QAction* befehl :
             {form_->InfoMenuItem, form_->RegelnMenuItem, form_->EndeMenuItem, form_->FarbwahlMenue->menuAction()})
            QVERIFY(befehl->isEnabled());
    }

    void KlickVorDemErstenSpielAendertNichts() {
        // The click below goes to the centre of column 1, row 6, since 5 * 64 + 32 = 352. This is
        // A1, where a piece of Weiss stands once a game has begun, so the click would select
        // something if it were not ignored.
        const QImage vorher = form_->Brett->Bild();
        QTest::mouseClick(form_->Brett, Qt::LeftButton, Qt::NoModifier, QPoint(32, 352));
        QCOMPARE(form_->Brett->Bild(), vorher);
        QCOMPARE(Panel(0), Banner());
        QCOMPARE(form_->SpielerZugLabel->text(), QString(16, QLatin1Char(' ')));
    }

    void GanzesSpielMitDerMaus() {
        // The level has to be chosen before the start, because its menu items are disabled while a
        // game runs.
        form_->StufenMenuItem(TStufe::Anfaenger)->trigger();
        QTest::mouseClick(form_->SpielerStartButton, Qt::LeftButton);
        QCOMPARE(Panel(1), QStringLiteral("0"));
        QCOMPARE(form_->SpaltenLabels[0]->text(), QStringLiteral("A"));

        // The first click marks the piece's field.
        const QImage vorher = form_->Brett->Bild();
        FeldKlicken(5, 3);
        QCOMPARE(form_->SpielerZugLabel->text(), QStringLiteral("C2 - ??"));
        // Comparing the whole picture also proves that no pixel outside the selected field has
        // changed.
        QCOMPARE(form_->Brett->Bild(), Invertiert(vorher, Feldpixel(5, 3)));
        // A paint event while the piece is selected keeps the mark, on the screen too.
        form_->hide();
        // Showing the window again makes it paint. Both the kept picture and the painted one are
        // compared, because a mark could be lost in either.
        form_->show();
        QCOMPARE(form_->Brett->Bild(), Invertiert(vorher, Feldpixel(5, 3)));
        QCOMPARE(Gezeigt(), Invertiert(vorher, Feldpixel(5, 3)));
        // The second click unmarks it and plays the move.
        FeldKlicken(4, 3);
        QCOMPARE(form_->SpielerZugLabel->text(), QStringLiteral("C2 - C3"));
        QCOMPARE(Pixel(Mitte(5, 3)), Dunkel);
        QCOMPARE(Pixel(Mitte(4, 3)), RgbAusFarbe(FarbeWeiss));
        QCOMPARE(Cursor(), Qt::ArrowCursor);
        QTRY_VERIFY_WITH_TIMEOUT(ComputerHatGezogen(), ComputerZeitlimit);

        ZugSpielen(5, 2, 4, 1);
        // B1 moves to C2, which the first move to C3 has vacated, so the order of these moves
        // matters.
        ZugSpielen(6, 2, 5, 3);

        // A first click on an empty field is rejected and leaves no mark.
        int leereZeile = 0, leereSpalte = 0;
        // The loops do not stop at the first hit, so the empty field found last is used, the one
        // nearest to the bottom right of the upright board.
        for (int z = 1; z <= 6; ++z)
            for (int s = 1; s <= 6; ++s)
                if (partie_->Zustand().Stellung[TFeldNr(z, s)].Besitzer == Leer) leereZeile = z, leereSpalte = s;
        const QImage brett = form_->Brett->Bild();
        FeldKlicken(leereZeile, leereSpalte);
        QCOMPARE(Panel(0), QStringLiteral("Es dürfen nur eigene Figuren bewegt werden"));
        // The rejected click leaves both fields open in the label, so the next click counts as a
        // first one again.
        QCOMPARE(form_->SpielerZugLabel->text(), QStringLiteral("?? - ??"));
        QCOMPARE(form_->Brett->Bild(), brett);

        const auto spielerZeit = [this] { return partie_->Zustand().Zeit[partie_->Zustand().Spielerseite]; };
        // Waits until the human's clock has counted at all. The comparison after it is retried and
        // reads both sides anew each time, because the clock goes on running and may pass a full
        // second between two looks.
        QTRY_VERIFY(spielerZeit() > 0);
        QTRY_COMPARE(form_->SpielerZeitLabel->text(), QString::fromStdString(ZeitText(spielerZeit())));

        QTest::mouseClick(form_->AufgebenButton, Qt::LeftButton);
        QCOMPARE(Panel(0), QStringLiteral("Du hast aufgegeben!"));
        QVERIFY(form_->SpielerStartButton->isEnabled());
        QVERIFY(!partie_->SpielerUhrTakt().isActive());
        // The last position stays, also after a paint event.
        form_->hide();
        form_->show();
        // The picture was taken before the resignation, so the end of the game must not have
        // changed a pixel of it.
        QCOMPARE(form_->Brett->Bild(), brett);
        QCOMPARE(Gezeigt(), brett);
    }

    void SpielAlsSchwarzAufDemGedrehtenBrett() {
        form_->StufenMenuItem(TStufe::Anfaenger)->trigger();
        QTest::mouseClick(form_->CompStartButton, Qt::LeftButton);
        // On the turned board the first column label shows F and the last row label shows 1, where
        // the upright board has A and 6.
        QCOMPARE(form_->SpaltenLabels[0]->text(), QStringLiteral("F"));
        QCOMPARE(form_->ZeilenLabels[5]->text(), QStringLiteral("1"));
        QTRY_VERIFY_WITH_TIMEOUT(ComputerHatGezogen(), ComputerZeitlimit);
        QCOMPARE(partie_->Zustand().AmZug, Schwarz);

        // The human's pieces are at the bottom: cell (2,3) is screen field (4,5).
        QTest::mouseClick(form_->Brett, Qt::LeftButton, Qt::NoModifier, QPoint(224, 288));
        // The pixel (224, 288) lies in screen column 4 and row 5, since 224 / 64 gives 3 and 288 /
        // 64 gives 4, counted from 0. The half turn makes this row 7 - 5 = 2 and column 7 - 4 = 3,
        // which is C5.
        QCOMPARE(form_->SpielerZugLabel->text(), QStringLiteral("C5 - ??"));
        QTest::mouseClick(form_->Brett, Qt::LeftButton, Qt::NoModifier, QPoint(224, 224));
        // One screen row higher is row 3 on the turned board, hence C4: a piece of Schwarz moves
        // up the screen while its rank goes down.
        QCOMPARE(form_->SpielerZugLabel->text(), QStringLiteral("C5 - C4"));

        // Resigning while the computer thinks, then a new game: the old turn is called off.
        QTest::mouseClick(form_->AufgebenButton, Qt::LeftButton);
        QTest::mouseClick(form_->SpielerStartButton, Qt::LeftButton);
        // In the new game the human opens, so a timer still active here could only be the turn of
        // the resigned game, which would then move in the wrong one.
        QVERIFY(!partie_->ComputerzugTakt().isActive());
        QCOMPARE(form_->SpaltenLabels[0]->text(), QStringLiteral("A"));
    }

    void Farbbefehle_data() {
        QTest::addColumn<bool>("imSpiel");
        QTest::addColumn<bool>("spielfeld");  // else "Figuren"
        QTest::addColumn<TFarbwahl>("wahl");
        // Only the commands for the pieces change the captions of the start buttons, and only
        // those for the board change the top-left field; the other column keeps its black and
        // white value.
        QTest::addColumn<QString>("spielerStart");
        QTest::addColumn<QString>("compStart");
        QTest::addColumn<QRgb>("feldOben");  // centre of the top-left field while idle
        for (bool imSpiel : {false, true}) {
            const char* wann = imSpiel ? "during a game" : "idle";
            QTest::addRow("Spielfeld rot / grün, %s", wann) << imSpiel << true << TFarbwahl::RotGruen << "weiss"
                                                            << "schwarz" << qRgb(0, 128, 0);
            QTest::addRow("Spielfeld schwarz / weiss, %s", wann)
                << imSpiel << true << TFarbwahl::SchwarzWeiss << "weiss"
                << "schwarz" << Dunkel;
            QTest::addRow("Figuren rot / grün, %s", wann) << imSpiel << false << TFarbwahl::RotGruen << "grün"
                                                          << "rot" << Dunkel;
            QTest::addRow("Figuren schwarz / weiss, %s", wann) << imSpiel << false << TFarbwahl::SchwarzWeiss << "weiss"
                                                               << "schwarz" << Dunkel;
        }
    }

    void Farbbefehle() {
        QFETCH(bool, imSpiel);
        QFETCH(bool, spielfeld);
        QFETCH(TFarbwahl, wahl);
        QFETCH(QString, spielerStart);
        QFETCH(QString, compStart);
        QFETCH(QRgb, feldOben);
        const bool bunt = wahl == TFarbwahl::RotGruen;
        QAction* buntItem = spielfeld ? form_->SpielfeldrotgruenMenuItem : form_->FigurenrotgruenMenuItem;
        QAction* schwarzWeissItem =
            spielfeld ? form_->SpielfeldschwarzweissMenuItem : form_->FigurenschwarzweissMenuItem;
        QAction* befehl = bunt ? buntItem : schwarzWeissItem;
        QAction* anderer = bunt ? schwarzWeissItem : buntItem;
        // Start from the other scheme of the pair, so every command changes something.
        anderer->trigger();
        if (imSpiel) PhaseHerstellen(TSpielphase::SpielerAmZug);

        befehl->trigger();
        QVERIFY(befehl->isChecked());
        QVERIFY(!anderer->isChecked());
        // The game holds the scheme; the board and the announcer read it there.
        QCOMPARE(spielfeld ? partie_->Farbschema().Felder : partie_->Farbschema().Figuren, wahl);
        QCOMPARE(form_->SpielerStartButton->text(), spielerStart);
        QCOMPARE(form_->CompStartButton->text(), compStart);
        // During a game a piece covers the centre of the top-left field, so the field's colour can
        // be read there only while idle.
        if (!imSpiel) QCOMPARE(Pixel({32, 32}), feldOben);
        if (imSpiel && !spielfeld)
            QCOMPARE(Pixel(Mitte(6, 1)), RgbAusFarbe(bunt ? FigurenRotGruen.Weiss : FigurenSchwarzWeiss.Weiss));
    }

    void SpielstaerkeSetztGenauEinenHaken_data() {
        QTest::addColumn<int>("stufe");
        // The numbers are indices into the test's own list of the three menu items. Row 1 matters
        // because choosing the level that is already marked must not take its mark away.
        QTest::newRow("Anfänger") << 0;
        QTest::newRow("Fortgeschrittener, already checked") << 1;
        QTest::newRow("Profi") << 2;
    }

    void SpielstaerkeSetztGenauEinenHaken() {
        QFETCH(int, stufe);
        const std::array<QAction*, 3> stufen{form_->StufenMenuItem(TStufe::Anfaenger),
                                             form_->StufenMenuItem(TStufe::Fortgeschrittener),
                                             form_->StufenMenuItem(TStufe::Profi)};
        stufen[static_cast<std::size_t>(stufe)]->trigger();
        for (std::size_t i = 0; i < stufen.size(); ++i) QCOMPARE(stufen[i]->isChecked(), static_cast<int>(i) == stufe);
    }

    // After a game a colour command shows the last position in the new
    // colours, and so does the board when it is uncovered later.
    void FarbbefehlNachDemSpielZeigtDieStellung_data() {
        QTest::addColumn<bool>("spielfeld");  // else "Figuren"
        QTest::addColumn<QRgb>("feld");       // the top-left field's fill, left of its piece
        QTest::addColumn<QRgb>("figur");      // the fill of Weiss's square on A1
        QTest::newRow("Spielfeld rot / grün") << true << qRgb(0, 128, 0) << RgbAusFarbe(FarbeWeiss);
        QTest::newRow("Figuren rot / grün") << false << Dunkel << RgbAusFarbe(FigurenRotGruen.Weiss);
    }

    void FarbbefehlNachDemSpielZeigtDieStellung() {
        QFETCH(bool, spielfeld);
        QFETCH(QRgb, feld);
        QFETCH(QRgb, figur);
        PhaseHerstellen(TSpielphase::NachDemSpiel);
        (spielfeld ? form_->SpielfeldrotgruenMenuItem : form_->FigurenrotgruenMenuItem)->trigger();
        // The kept picture shows that the command redrew the position at once, the grabbed one
        // that a later paint event brings the same colours.
        for (const QImage& bild : {form_->Brett->Bild(), Gezeigt()}) {
            // The pixel (2, 2) is close to the field's corner, where the piece does not reach,
            // while the centres below show the pieces on A1 and A6.
            QCOMPARE(bild.pixel(2, 2), feld);
            QCOMPARE(bild.pixel(Mitte(6, 1)), figur);
            QCOMPARE(bild.pixel(Mitte(1, 1)), RgbAusFarbe(spielfeld ? FarbeSchwarz : FigurenRotGruen.Schwarz));
        }
    }

    void BeschriftungFolgtDerSeite_data() {
        QTest::addColumn<bool>("spielerWeiss");
        QTest::addColumn<QString>("spaltenText");
        QTest::addColumn<QString>("zeilenText");
        QTest::newRow("upright") << true << "ABCDEF"
                                 << "123456";
        QTest::newRow("turned") << false << "FEDCBA"
                                << "654321";
    }

    void BeschriftungFolgtDerSeite() {
        QFETCH(bool, spielerWeiss);
        QFETCH(QString, spaltenText);
        QFETCH(QString, zeilenText);
        // The computer's first move need not be waited for: the board already has its orientation
        // when the game starts.
        PhaseHerstellen(spielerWeiss ? TSpielphase::SpielerAmZug : TSpielphase::ComputerAmZug);
        const std::array<QLabel*, Brettgroesse> spalten = form_->SpaltenLabels;
        const std::array<QLabel*, Brettgroesse> zeilen = form_->ZeilenLabels;
        for (std::size_t i = 0; i < Brettgroesse; ++i) {
            QCOMPARE(spalten[i]->text(), QString(spaltenText[static_cast<qsizetype>(i)]));
            QCOMPARE(zeilen[i]->text(), QString(zeilenText[static_cast<qsizetype>(i)]));
        }
    }

    // Resigning with a piece selected leaves no mark behind.
    void AufgebenNimmtDieMarke() {
        PhaseHerstellen(TSpielphase::SpielerAmZug);
        const QImage ohneMarke = form_->Brett->Bild();
        FeldKlicken(5, 3);
        // Makes sure that there was a mark at all; without this the comparison after resigning
        // would also pass if the click had done nothing.
        QVERIFY(form_->Brett->Bild() != ohneMarke);
        QTest::mouseClick(form_->AufgebenButton, Qt::LeftButton);
        QCOMPARE(form_->Brett->Bild(), ohneMarke);
        QCOMPARE(Gezeigt(), ohneMarke);
    }

    void EndeBeendetDieSchleifeWaehrendDerComputerRechnet() {
        form_->StufenMenuItem(TStufe::Profi)->trigger();
        // "Ende" comes in the middle of the computer's turn, between two of its steps.
        connect(
            partie_.get(), &TPartie::ComputerSchrittGetan, form_.get(),
            [this](TComputerSchritt schritt) {
                // The queued connection runs this from the event loop, after the step that sent
                // the signal has returned, so "Ende" does not arrive inside the computer's own
                // code.
                if (schritt == TComputerSchritt::KandidatBewertet) form_->EndeMenuItem->trigger();
            },
            Qt::QueuedConnection);
        QTest::mouseClick(form_->CompStartButton, Qt::LeftButton);
        // Should the program not end, the loop is left with 1 instead of hanging the test.
        QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(1); });
        // The loop returns 0 when "Ende" has ended it and 1 when the time limit above has.
        QCOMPARE(QApplication::exec(), 0);
        // The timer is still active, no move is shown and Weiss, here the computer, is still to
        // move: the loop was left in the middle of the turn and not after it.
        QVERIFY(partie_->ComputerzugTakt().isActive());
        QCOMPARE(form_->ZugLabel->text(), QString());
        QCOMPARE(partie_->Zustand().AmZug, Weiss);
    }
};

// Makes the application object the widgets need and runs the private slots as tests. A slot whose
// name ends in _data is not a test but supplies the rows for the one named before the ending.
QTEST_MAIN(TestBrunicForm)
#include "test_brunicform.moc"
