// A whole game played by keys, and what a screen reader is told: each
// announcement once, in order, with its exact text, as the game in
// partie_ansagen.txt lists it. On Windows each must also reach UI Automation
// as a notification of its kind, processing and activity id: the system's
// UiaRaiseNotificationEvent is replaced by a recorder, which also asks the
// provider it is handed what a reader would (Wine has no UI Automation client).
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include "ui/fenster/brunicform.h"
#include "ui/partie/partie.h"
#include "ui/zugang/ansage.h"

#ifdef _WIN32
#include "ui/zugang/uiamelder.h"
#endif

namespace {

// One announcement: its text, and how UI Automation is told of it.
struct TAnsage {
    QString Text;
    QString Art;           // NotificationKind
    QString Verarbeitung;  // NotificationProcessing
    QString Aktivitaet;

    bool operator==(const TAnsage&) const = default;
};

// One step of the game: a key, or a button reached by Tab and pressed.
struct TPartieschritt {
    QString Taste;
    QString Knopf;
};

struct TSkript {
    std::uint32_t Saat = 0;
    std::vector<TPartieschritt> Schritte;
    std::vector<std::size_t> AnsagenBis;  // per step: how many announcements there are after it
    std::vector<TAnsage> Ansagen;
};

TSkript SkriptLesen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("cannot read %s", qPrintable(pfad));
    TSkript partie;
    for (const QString& roh : QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'))) {
        const QString zeile = roh.trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))) continue;
        const QString wort = zeile.section(QLatin1Char(' '), 0, 0);
        const QString rest = zeile.section(QLatin1Char(' '), 1);
        if (wort == QLatin1String("saat")) {
            partie.Saat = rest.toUInt();
        } else if (wort == QLatin1String("taste") || wort == QLatin1String("knopf")) {
            partie.Schritte.push_back(wort == QLatin1String("taste") ? TPartieschritt{rest, {}}
                                                                     : TPartieschritt{{}, rest});
            partie.AnsagenBis.push_back(partie.Ansagen.size());
        } else if (wort == QLatin1String("ansage")) {
            const QStringList art = rest.section(QStringLiteral(" | "), 0, 0).split(QLatin1Char(' '));
            if (art.size() != 3 || partie.AnsagenBis.empty()) qFatal("bad line: %s", qPrintable(zeile));
            partie.Ansagen.push_back({rest.section(QStringLiteral(" | "), 1), art[0], art[1], art[2]});
            partie.AnsagenBis.back() = partie.Ansagen.size();
        } else {
            qFatal("bad line: %s", qPrintable(zeile));
        }
    }
    return partie;
}

// A key in xdotool's names: "Return", "shift+f", "alt+s".
QKeyCombination Taste(const QString& name) {
    static const std::map<QString, Qt::Key> namen{
        {QStringLiteral("Return"), Qt::Key_Return}, {QStringLiteral("space"), Qt::Key_Space},
        {QStringLiteral("Escape"), Qt::Key_Escape}, {QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Home"), Qt::Key_Home},     {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("F1"), Qt::Key_F1},         {QStringLiteral("F10"), Qt::Key_F10},
    };
    Qt::KeyboardModifiers modifikatoren;
    QStringList teile = name.split(QLatin1Char('+'));
    const QString taste = teile.takeLast();
    for (const QString& m : teile) modifikatoren |= m == QLatin1String("shift") ? Qt::ShiftModifier : Qt::AltModifier;
    if (const auto it = namen.find(taste); it != namen.end()) return QKeyCombination(modifikatoren, it->second);
    if (taste.size() != 1 || !taste[0].isLetter()) qFatal("unknown key %s", qPrintable(name));
    return QKeyCombination(modifikatoren, Qt::Key(taste[0].toUpper().unicode()));
}

std::vector<TAnsage> gehoert;  // the announcements Qt hands to the accessibility bridge
// The focus events: of all the board's events the only ones Qt 6.4's UI Automation bridge passes on
// (notifyAccessibilityUpdate drops name changes but a combo box's, state changes but checked and active,
// Selection, ObjectShow). It raises AutomationFocusChanged on the event's interface, the focused cell.
std::vector<QAccessibleInterface*> fokusse;

void Mitschreiben(QAccessibleEvent* ereignis) {
    QAccessibleInterface* zugang = ereignis->accessibleInterface();
    if (ereignis->type() == QAccessible::ObjectShow && zugang && zugang->role() == QAccessible::Notification)
        gehoert.push_back({zugang->text(QAccessible::Name), {}, {}, {}});
    if (ereignis->type() == QAccessible::Focus && zugang) fokusse.push_back(zugang);
}

// What Qt 6.4's provider answers for a cell, from the same interfaces: Name, ControlType (a cell is a
// DataItem), HasKeyboardFocus, and the GridItem pattern's Row and Column (0-based) and ContainingGrid.
QString ZellAnsicht(QAccessibleInterface* zelle) {
    QAccessibleTableCellInterface* gitter = zelle->tableCellInterface();
    return QStringLiteral("%1 [%2 focused=%3 selected=%4 row=%5 column=%6 grid=%7]")
        .arg(zelle->text(QAccessible::Name))
        .arg(zelle->role() == QAccessible::Cell ? QStringLiteral("DataItem") : QStringLiteral("?"))
        .arg(zelle->state().focused)
        .arg(zelle->state().selected)
        .arg(gitter ? gitter->rowIndex() : -1)
        .arg(gitter ? gitter->columnIndex() : -1)
        .arg(gitter && gitter->table() ? gitter->table()->text(QAccessible::Name) : QString());
}

#ifdef _WIN32
// As the game's file writes it.
QString Zeile(const TAnsage& a) {
    return QStringLiteral("ansage %1 %2 %3 | %4").arg(a.Art, a.Verarbeitung, a.Aktivitaet, a.Text);
}

std::vector<TAnsage> gemeldet;  // the notifications raised, as the stand-in for UiaRaiseNotificationEvent saw them
QStringList quellenfehler;      // what the provider handed to it answered amiss

QString ArtName(int art) {
    static const QStringList namen{QStringLiteral("ItemAdded"), QStringLiteral("ItemRemoved"),
                                   QStringLiteral("ActionCompleted"), QStringLiteral("ActionAborted"),
                                   QStringLiteral("Other")};
    return art >= 0 && art < namen.size() ? namen[art] : QString::number(art);
}

QString VerarbeitungName(int verarbeitung) {
    static const QStringList namen{QStringLiteral("ImportantAll"), QStringLiteral("ImportantMostRecent"),
                                   QStringLiteral("All"), QStringLiteral("MostRecent"),
                                   QStringLiteral("CurrentThenMostRecent")};
    return verarbeitung >= 0 && verarbeitung < namen.size() ? namen[verarbeitung] : QString::number(verarbeitung);
}

// What UI Automation would ask of the provider before passing the event on.
void QuellePruefen(IRawElementProviderSimple* quelle) {
    if (!quelle) {
        quellenfehler << QStringLiteral("no provider");
        return;
    }
    IRawElementProviderSimple* selbst = nullptr;
    if (quelle->QueryInterface(__uuidof(IRawElementProviderSimple), reinterpret_cast<void**>(&selbst)) != S_OK ||
        selbst != quelle)
        quellenfehler << QStringLiteral("QueryInterface");
    if (selbst) selbst->Release();
    ProviderOptions optionen{};
    if (quelle->get_ProviderOptions(&optionen) != S_OK ||
        optionen != (ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading))
        quellenfehler << QStringLiteral("ProviderOptions %1").arg(int(optionen));
    VARIANT wert;
    if (quelle->GetPropertyValue(30005 /* UIA_NamePropertyId */, &wert) != S_OK || wert.vt != VT_EMPTY)
        quellenfehler << QStringLiteral("a property of its own");
    IUnknown* muster = nullptr;
    if (quelle->GetPatternProvider(10000 /* UIA_InvokePatternId */, &muster) != S_OK || muster)
        quellenfehler << QStringLiteral("a pattern of its own");
    // On the Windows platform the window has a handle, and its host provider stands beneath.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        IRawElementProviderSimple* wirt = nullptr;
        if (quelle->get_HostRawElementProvider(&wirt) != S_OK || !wirt)
            quellenfehler << QStringLiteral("no host provider for the window");
        if (wirt) wirt->Release();
    }
}

HRESULT WINAPI Aufzeichnen(IRawElementProviderSimple* quelle, int art, int verarbeitung, BSTR text, BSTR aktivitaet) {
    QuellePruefen(quelle);
    const auto lesen = [](BSTR s) { return QString::fromWCharArray(s, static_cast<qsizetype>(SysStringLen(s))); };
    gemeldet.push_back({lesen(text), ArtName(art), VerarbeitungName(verarbeitung), lesen(aktivitaet)});
    return S_OK;
}
#endif

}  // namespace

class TestPartieansagen : public QObject {
    Q_OBJECT

    TSystemUhr uhr_;
    std::unique_ptr<TSystemZufall> zufall_;
    std::unique_ptr<TPartie> partie_;
    std::unique_ptr<TBrunicForm> form_;

    // The window on a game of its own, whose random choices come from the seed.
    void FensterAnlegen(std::uint32_t saat) {
        form_.reset();
        partie_.reset();
        zufall_ = std::make_unique<TSystemZufall>(saat);
        partie_ = std::make_unique<TPartie>(uhr_, *zufall_);
        form_ = std::make_unique<TBrunicForm>(*partie_);
    }

    static QWidget* Empfaenger() {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup : QApplication::focusWidget();
    }

    // Tab until the button has the focus, then Space: as a person reaches it by keys.
    void KnopfDruecken(const QString& name) {
        for (int i = 0; i < 12; ++i) {
            auto* knopf = qobject_cast<QPushButton*>(QApplication::focusWidget());
            if (knopf && knopf->text() == name) {
                QTest::keyClick(knopf, Qt::Key_Space);
                return;
            }
            QTest::keyClick(Empfaenger(), Qt::Key_Tab);
        }
        QFAIL(qPrintable(QStringLiteral("Tab never reached the button %1").arg(name)));
    }

private slots:
    void initTestCase() {
        QPlatformAccessibility* zugang = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(zugang);
        zugang->setActive(true);
        QAccessible::installUpdateHandler(Mitschreiben);
    }

    void cleanupTestCase() {
        QAccessible::installUpdateHandler(nullptr);
        form_.reset();
        partie_.reset();
    }

    void GanzePartie() {
        const TSkript partie = SkriptLesen(QStringLiteral(PARTIE));
        QVERIFY(!partie.Ansagen.empty());
        FensterAnlegen(partie.Saat);
#ifdef _WIN32
        form_->Ansager.Uia().MeldenErsetzen(&Aufzeichnen);
#endif
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        gehoert.clear();
        QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(form_->Brett);
        std::size_t vorher = 0;
        for (std::size_t i = 0; i < partie.Schritte.size(); ++i) {
            const TPartieschritt& schritt = partie.Schritte[i];
            fokusse.clear();
            if (!schritt.Knopf.isEmpty()) {
                KnopfDruecken(schritt.Knopf);
            } else {
                const QKeyCombination taste = Taste(schritt.Taste);
                QTest::keyClick(Empfaenger(), taste.key(), taste.keyboardModifiers());
            }
            // Each step's announcements before the next key, as a person waits for the computer's answer.
            QTRY_VERIFY_WITH_TIMEOUT(gehoert.size() >= partie.AnsagenBis[i], 10000);
            QTest::qWait(50);
            // A focus event on the board is for its focused cell, the one its focus child names.
            QStringList zellen;
            for (QAccessibleInterface* fokus : fokusse) {
                if (fokus->role() != QAccessible::Cell) continue;
                QCOMPARE(fokus, brett->focusChild());
                QVERIFY(fokus->state().focused);
                zellen << ZellAnsicht(fokus);
            }
            // An arrow key moves the focus by one cell and says that cell, or at the edge says "Rand." instead.
            const bool pfeil = schritt.Taste == QLatin1String("Left") || schritt.Taste == QLatin1String("Right") ||
                               schritt.Taste == QLatin1String("Up") || schritt.Taste == QLatin1String("Down");
            if (pfeil) QCOMPARE(static_cast<int>(zellen.size() + partie.AnsagenBis[i] - vorher), 1);
            qInfo().noquote() << (schritt.Knopf.isEmpty() ? schritt.Taste : QStringLiteral("[%1]").arg(schritt.Knopf))
                              << "| focus:"
                              << (zellen.isEmpty() ? QStringLiteral("-") : zellen.join(QStringLiteral("; ")));
            vorher = partie.AnsagenBis[i];
        }
        // Late ones, or one said twice, would come now.
        QTest::qWait(800);
        QStringList erwartet, ist;
        for (const TAnsage& a : partie.Ansagen) erwartet << a.Text;
        for (const TAnsage& a : gehoert) ist << a.Text;
        if (ist != erwartet) qWarning().noquote() << "heard:\n" << ist.join(QLatin1Char('\n'));
        QCOMPARE(ist, erwartet);
#ifdef _WIN32
        QStringList zeilen, soll;
        for (const TAnsage& a : gemeldet) zeilen << Zeile(a);
        for (const TAnsage& a : partie.Ansagen) soll << Zeile(a);
        if (zeilen != soll) qWarning().noquote() << "raised:\n" << zeilen.join(QLatin1Char('\n'));
        QCOMPARE(zeilen, soll);
        QCOMPARE(quellenfehler, QStringList());
#endif
    }

#ifdef _WIN32
    // On the Windows platform (a test of its own under Wine) the window has a real handle: the provider the
    // notification is raised on stands on the handle's host provider, and its text and kind arrive unchanged.
    void QuelleDesFensters() {
        if (QGuiApplication::platformName() != QLatin1String("windows")) QSKIP("needs the Windows platform");
        FensterAnlegen(1);
        form_->Ansager.Uia().MeldenErsetzen(&Aufzeichnen);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        gemeldet.clear();
        quellenfehler.clear();
        form_->Ansager.Ansagen(QStringLiteral("Du hast aufgegeben! Damit hat Morvex das Spiel gewonnen."),
                               TAnsageArt::Ende);
        QCOMPARE(gemeldet.size(), 1u);
        QCOMPARE(Zeile(gemeldet.front()), QStringLiteral("ansage ActionCompleted ImportantAll Morvex.Ende | Du hast "
                                                         "aufgegeben! Damit hat Morvex das Spiel gewonnen."));
        QCOMPARE(quellenfehler, QStringList());
    }
#endif

    // The board's description, UI Automation's FullDescription; the status bar found as NVDA's "read status bar"
    // finds it: the element at the window's bottom left corner (Qt's ElementProviderFromPoint descends by
    // childAt), then its parents up to the one whose control type is StatusBar; its text are its children's names.
    void BrettbeschreibungUndStatusleiste() {
        FensterAnlegen(1);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(form_->Brett);
        QCOMPARE(brett->role(), QAccessible::Grouping);
        QVERIFY(brett->text(QAccessible::Description).startsWith(QStringLiteral("Pfeiltasten wählen ein Feld")));
        QCOMPARE(brett->childCount(), 36);
        QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(form_.get());
        const QRect rahmen = fenster->rect();
        const QPoint ecke(rahmen.left() + 1, rahmen.bottom() - 1);
        QAccessibleInterface* ziel = nullptr;
        for (QAccessibleInterface* z = fenster->childAt(ecke.x(), ecke.y()); z; z = z->childAt(ecke.x(), ecke.y()))
            ziel = z;
        while (ziel && ziel->role() != QAccessible::StatusBar) ziel = ziel->parent();
        QVERIFY(ziel);
        QStringList texte;
        for (int i = 0; i < ziel->childCount(); ++i) texte << ziel->child(i)->text(QAccessible::Name);
        QVERIFY(texte.contains(form_->MeldungStatusBar->Panel(TBrunicForm::MeldungPanel)->text()));
    }
};

QTEST_MAIN(TestPartieansagen)
#include "test_partieansagen.moc"
