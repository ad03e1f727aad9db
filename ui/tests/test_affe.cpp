// The monkey test: the real program's windows, as main() starts them, under a
// seeded stream of random events: clicks at any pixel of the board and the
// window (any button, also just outside the edges), the buttons, the menu
// commands triggered and clicked through the menus (not "Ende"), the rules
// window's tabs, closing the side windows, keys on the board, and spans of the
// event loop in which the computer's turn and the clock run. Now and then the
// monkey plays a legal move, so that games are played to their end. After
// every event TAffenPruefung checks the game, the controls and the board.
//
// MORVEX_AFFE_SAAT sets the seed (the failure message names it),
// MORVEX_AFFE_EREIGNISSE the number of events. The seed repeats the stream of
// events; the computer's random choices and the timing of the event loop
// differ from run to run.
#include <QMenu>
#include <QtTest>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/zugerzeugung.h"
#include "ui/start/programm.h"
#include "ui/tests/affe_pruefung.h"

namespace {

constexpr unsigned StandardSaat = 20261216;
// About 25 s in the sanitizer build on two cores, 10 s in the release build.
constexpr long StandardEreignisse = 5000;

unsigned long Umgebungszahl(const char* name, unsigned long vorgabe) {
    bool gelesen = false;
    const unsigned long wert = qEnvironmentVariable(name).toULong(&gelesen);
    return gelesen ? wert : vorgabe;
}

// Through the window system, as a real click: Qt finds the widget under the point, and an open popup menu closes.
void FensterKlick(QWidget* fenster, QPoint punkt, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseClick(fenster->windowHandle(), knopf, Qt::NoModifier, punkt);
}

QtMessageHandler vorigeAusgabe = nullptr;

// The offscreen platform can neither raise a window nor grab the keyboard, and the monkey clicks beyond the window's
// edges on purpose: those warnings are dropped, the rest goes on to QtTest.
void Rauschfilter(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (art == QtWarningMsg && (text.startsWith(QLatin1String("This plugin does not support")) ||
                                text.contains(QLatin1String("occurs outside target window"))))
        return;
    vorigeAusgabe(art, ort, text);
}

void WidgetKlick(QWidget* ziel, QPoint punkt, Qt::MouseButton knopf = Qt::LeftButton) {
    FensterKlick(ziel->window(), ziel->mapTo(ziel->window(), punkt), knopf);
}

}  // namespace

class TestAffe : public QObject {
    Q_OBJECT

    TProgramm programm_;
    TBrunicForm* form_ = nullptr;
    std::unique_ptr<TAffenPruefung> pruefung_;
    std::mt19937 zufall_;
    long ereignisse_ = 0;
    int modaleFenster_ = 0;
    bool endeGewaehlt_ = false;

    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }
    template <typename T>
    T Eins(std::initializer_list<T> auswahl) {
        return auswahl.begin()[Zahl(0, static_cast<int>(auswahl.size()) - 1)];
    }

    bool Ereignis(const QString& was) {
        ++ereignisse_;
        return pruefung_->Pruefen(QStringLiteral("event %1: %2").arg(ereignisse_).arg(was));
    }

    QString Punkt(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

    Qt::MouseButton Maustaste() { return Zahl(0, 5) == 0 ? Eins({Qt::RightButton, Qt::MiddleButton}) : Qt::LeftButton; }

    // The centre of a field, give or take a third of a field.
    QPoint Feldpunkt(int zeile, int spalte) {
        const TBrettGeometrie geometrie = form_->Geometrie();
        const int f = geometrie.FeldGroesse();
        return geometrie.Mitte({zeile, spalte}) + QPoint(Zahl(-f / 3, f / 3), Zahl(-f / 3, f / 3));
    }

    bool BrettKlick(QPoint p, const QString& was) {
        WidgetKlick(form_->Brett, p);
        return Ereignis(was + QStringLiteral(" at ") + Punkt(p));
    }

    // Anywhere on the board and a few pixels past its edges.
    void ZufallsBrettklick() {
        const int kante = form_->Brett->width();
        BrettKlick({Zahl(-3, kante + 2), Zahl(-3, kante + 2)}, QStringLiteral("click on the board"));
    }

    // A legal move of the human, clicked field by field; a random click on the board when none can be made.
    void Spielerzug() {
        const TSpielzustand& z = programm_.Partie->Zustand();
        TZugListe liste;
        if (z.SpielLaeuft && z.SpielerAmZug()) AlleZuegeErzeugen(z.Stellung, z.Spielerseite, liste);
        if (liste.Anzahl == 0) return ZufallsBrettklick();
        // Half the time a capture if there is one, so that games get further than random moves take them.
        std::vector<TFeldzug> schlaege;
        for (int i = 0; i < liste.Anzahl; ++i) {
            const TFeldzug kandidat = liste.Zuege[static_cast<std::size_t>(i)];
            if (z.Stellung[kandidat.Nach].Besitzer != Leer) schlaege.push_back(kandidat);
        }
        const TFeldzug zug = !schlaege.empty() && Zahl(0, 1) == 0
                                 ? schlaege[static_cast<std::size_t>(Zahl(0, static_cast<int>(schlaege.size()) - 1))]
                                 : liste.Zuege[static_cast<std::size_t>(Zahl(0, liste.Anzahl - 1))];
        if (BrettKlick(Feldpunkt(zug.Von.Zeile(), zug.Von.Spalte()), QStringLiteral("legal move, first click")))
            BrettKlick(Feldpunkt(zug.Nach.Zeile(), zug.Nach.Spalte()), QStringLiteral("legal move, second click"));
    }

    // Anywhere in the main window and a little beyond its edges, but never on "Ende".
    void Fensterklick() {
        const QRect ende = form_->Hauptmenue->actionGeometry(form_->EndeMenuItem)
                               .translated(form_->Hauptmenue->mapTo(form_, QPoint()))
                               .adjusted(-2, -2, 2, 2);
        QPoint p;
        do p = {Zahl(-4, form_->width() + 3), Zahl(-4, form_->height() + 3)};
        while (ende.contains(p));
        const Qt::MouseButton knopf = Maustaste();
        FensterKlick(form_, p, knopf);
        Ereignis(QStringLiteral("click with button %1 in the window at %2").arg(int(knopf)).arg(Punkt(p)));
    }

    void Knopf() {
        // Resigning now and then: most games go on until one side wins.
        QPushButton* knopf = Eins({form_->SpielerStartButton, form_->CompStartButton, form_->SpielerStartButton,
                                   form_->CompStartButton, form_->AufgebenButton, form_->RemisButton});
        WidgetKlick(knopf, knopf->rect().center());
        Ereignis(QStringLiteral("button ") + knopf->objectName());
    }

    void Menuebefehl() {
        QAction* befehl =
            Eins({form_->StufenMenuItem(TStufe::Anfaenger), form_->StufenMenuItem(TStufe::Fortgeschrittener),
                  form_->StufenMenuItem(TStufe::Profi), form_->SpielfeldschwarzweissMenuItem,
                  form_->SpielfeldrotgruenMenuItem, form_->FigurenschwarzweissMenuItem, form_->FigurenrotgruenMenuItem,
                  form_->InfoMenuItem, form_->RegelnMenuItem});
        befehl->trigger();
        Ereignis(QStringLiteral("menu command ") + befehl->objectName());
    }

    // A title of the menu bar, then an entry of each menu that opens, down to the submenus.
    void MenueMitDerMaus() {
        std::vector<QAction*> titel;
        for (QAction* a : form_->Hauptmenue->actions())
            if (a != form_->EndeMenuItem) titel.push_back(a);
        QAction* wahl = titel[static_cast<std::size_t>(Zahl(0, static_cast<int>(titel.size()) - 1))];
        WidgetKlick(form_->Hauptmenue, form_->Hauptmenue->actionGeometry(wahl).center());
        if (!Ereignis(QStringLiteral("menu bar ") + wahl->text())) return;
        for (int tiefe = 0; tiefe < 3; ++tiefe) {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menue || menue->actions().isEmpty() || Zahl(0, 7) == 0) return;
            const QList<QAction*> punkte = menue->actions();
            QAction* punkt = punkte[Zahl(0, static_cast<int>(punkte.size()) - 1)];
            FensterKlick(menue, menue->actionGeometry(punkt).center());
            if (!Ereignis(QStringLiteral("menu entry ") + punkt->text())) return;
        }
    }

    // The rules and the about window: tabs, the close button, a click anywhere in them, closing them. Only a
    // shown window can be clicked; a hidden one is opened by its menu command instead.
    void Nebenfenster() {
        TRegelForm* regeln = programm_.RegelForm.get();
        TInfoForm* info = programm_.InfoForm.get();
        const int wahl = Zahl(0, 5);
        QWidget* ziel = wahl < 3 ? regeln : wahl < 4 ? info : Eins<QWidget*>({regeln, info});
        if (!ziel->isVisible()) {
            QAction* befehl = ziel == regeln ? form_->RegelnMenuItem : form_->InfoMenuItem;
            befehl->trigger();
            Ereignis(QStringLiteral("menu command ") + befehl->objectName());
            return;
        }
        if (wahl < 2) {
            QTabBar* reiter = regeln->RegelTabControl->Reiterleiste();
            WidgetKlick(reiter, reiter->tabRect(Zahl(0, reiter->count() - 1)).center());
            Ereignis(QStringLiteral("rules tab, now %1").arg(regeln->RegelTabControl->TabIndex()));
        } else if (wahl == 2) {
            WidgetKlick(regeln->SchliessenButton, regeln->SchliessenButton->rect().center());
            Ereignis(QStringLiteral("close button of the rules"));
        } else if (wahl == 3 || Zahl(0, 1) == 0) {
            ziel->close();
            Ereignis(ziel->objectName() + QStringLiteral(" closed"));
        } else {
            const QPoint p(Zahl(0, ziel->width() - 1), Zahl(0, ziel->height() - 1));
            FensterKlick(ziel, p);
            Ereignis(QStringLiteral("click in ") + ziel->objectName() + QStringLiteral(" at ") + Punkt(p));
        }
    }

    void Taste() {
        const Qt::Key taste = Eins({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                                    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Enter, Qt::Key_Return, Qt::Key_Space,
                                    Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_A, Qt::Key_5});
        QTest::keyClick(form_->Brett, taste);
        Ereignis(QStringLiteral("key 0x%1 on the board").arg(int(taste), 0, 16));
    }

    // Mostly a few passes of the loop, each a step of the computer's turn; now and then long enough for the clock.
    void Schleife() {
        if (Zahl(0, 14) == 0) {
            const int ms = Zahl(1, 150);
            QTest::qWait(ms);
            Ereignis(QStringLiteral("event loop for %1 ms").arg(ms));
            return;
        }
        const int durchlaeufe = Zahl(1, 40);
        for (int i = 0; i < durchlaeufe; ++i) QCoreApplication::processEvents();
        Ereignis(QStringLiteral("%1 passes of the event loop").arg(durchlaeufe));
    }

    void Schritt() {
        const int r = Zahl(0, 99);
        if (r < 30) return Spielerzug();
        if (r < 40) return ZufallsBrettklick();
        if (r < 47) return Fensterklick();
        if (r < 52) return Knopf();
        if (r < 59) return Menuebefehl();
        if (r < 62) return MenueMitDerMaus();
        if (r < 66) return Nebenfenster();
        if (r < 76) return Taste();
        Schleife();
    }

private slots:
    void ZufaelligeEreignisseLassenDasSpielHeil() {
        const auto saat = static_cast<unsigned>(Umgebungszahl("MORVEX_AFFE_SAAT", StandardSaat));
        const auto anzahl = static_cast<long>(Umgebungszahl("MORVEX_AFFE_EREIGNISSE", StandardEreignisse));
        zufall_.seed(saat);
        // First, so that a crash's log names the seed too.
        qInfo("seed %u, %ld events", saat, anzahl);
        vorigeAusgabe = qInstallMessageHandler(Rauschfilter);
        programm_.Starten();
        form_ = programm_.BrunicForm.get();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        QTRY_VERIFY(programm_.InfoForm);
        pruefung_ = std::make_unique<TAffenPruefung>(*programm_.Partie, *form_);
        connect(form_->EndeMenuItem, &QAction::triggered, this, [this] { endeGewaehlt_ = true; });
        // A modal window would stop the monkey: whatever opens one, it is closed again.
        QTimer waechter;
        connect(&waechter, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
                ++modaleFenster_;
            }
        });
        waechter.start(20);

        QElapsedTimer uhr;
        uhr.start();
        while (ereignisse_ < anzahl && pruefung_->Fehler().isEmpty() && !endeGewaehlt_) Schritt();
        // Straight to standard output: QtTest stops passing messages on after its limit of warnings.
        std::printf(
            "%ld events, %d games, %d moves of the human, %d computer moves, %d board comparisons, "
            "%d modal windows closed, %lld ms (seed %u)\n",
            ereignisse_, pruefung_->Spiele, pruefung_->Spielerzuege, pruefung_->Computerzuege,
            pruefung_->Brettvergleiche, modaleFenster_, static_cast<long long>(uhr.elapsed()), saat);
        for (const auto& [meldung, anzahlEnden] : pruefung_->Enden)
            std::printf("%d games ended with \"%s\"\n", anzahlEnden, qPrintable(meldung));
        std::fflush(stdout);
        qInstallMessageHandler(vorigeAusgabe);
        const QString wiederholen = QStringLiteral("seed %1 (repeat with MORVEX_AFFE_SAAT=%1)").arg(saat);
        QVERIFY2(!endeGewaehlt_, qPrintable(QStringLiteral("the monkey chose Ende; ") + wiederholen));
        QVERIFY2(pruefung_->Fehler().isEmpty(), qPrintable(wiederholen + QStringLiteral(": ") + pruefung_->Fehler()));
        // A run of the default length that never saw the computer move would have checked little.
        if (anzahl >= StandardEreignisse) QVERIFY(pruefung_->Computerzuege > 0);
    }
};

QTEST_MAIN(TestAffe)
#include "test_affe.moc"
