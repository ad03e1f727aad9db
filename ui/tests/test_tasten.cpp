// The key table (ui/worte/tasten.h) against itself, the docs and the window:
// no key taken twice on the board and in the window, no letter twice in one
// menu; the man page's and the README's lists of keys name exactly the
// table's keys; F1's help word for word; and the main window binds every key
// of the table, each on the object it names.
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QtTest>

#include "ui/fenster/brunicform.h"
#include "ui/worte/tasten.h"

namespace {

QString Lesen(const char* datei) {
    QFile f(QStringLiteral(QUELLEN "/") + QLatin1String(datei));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

bool ImMenue(const TTaste& t) { return t.Ort == TTastenort::Menue && QLatin1String(t.Menue) != "Hauptmenue"; }

// The keys the docs must name: the board's, the window's and the menu bar's; a letter in an open menu and Qt's
// Tab they may name.
bool Dokumentiert(const TTaste& t) { return t.Ort != TTastenort::Qt && !ImMenue(t); }

// A key as the man page names it, in German: "Pos1", "Umschalt+L", "Alt+I".
QString Handbuchname(QKeyCombination k) {
    static const QHash<int, QString> namen{
        {Qt::Key_Left, QStringLiteral("Pfeiltasten")},    {Qt::Key_Right, QStringLiteral("Pfeiltasten")},
        {Qt::Key_Up, QStringLiteral("Pfeiltasten")},      {Qt::Key_Down, QStringLiteral("Pfeiltasten")},
        {Qt::Key_Home, QStringLiteral("Pos1")},           {Qt::Key_End, QStringLiteral("Ende")},
        {Qt::Key_PageUp, QStringLiteral("Bild auf")},     {Qt::Key_PageDown, QStringLiteral("Bild ab")},
        {Qt::Key_Return, QStringLiteral("Eingabetaste")}, {Qt::Key_Enter, QStringLiteral("Eingabetaste")},
        {Qt::Key_Space, QStringLiteral("Leertaste")},     {Qt::Key_Escape, QStringLiteral("Esc")},
    };
    QString name = namen.value(k.key(), QKeySequence(k.key()).toString(QKeySequence::PortableText));
    if (k.keyboardModifiers() & Qt::AltModifier) name = QStringLiteral("Alt+") + name;
    if (k.keyboardModifiers() & Qt::ControlModifier) name = QStringLiteral("Strg+") + name;
    if (k.keyboardModifiers() & Qt::ShiftModifier) name = QStringLiteral("Umschalt+") + name;
    return name;
}

// The names the README may give a key: Qt's ("Shift+L", "PgUp", "Esc") and the usual English ones.
QStringList Readmenamen(QKeyCombination k) {
    static const QHash<int, QStringList> andere{
        {Qt::Key_PageUp, {QStringLiteral("Page Up")}}, {Qt::Key_PageDown, {QStringLiteral("Page Down")}},
        {Qt::Key_Escape, {QStringLiteral("Escape")}},  {Qt::Key_Return, {QStringLiteral("Enter")}},
        {Qt::Key_Enter, {QStringLiteral("Return")}},
    };
    QString mods;
    if (k.keyboardModifiers() & Qt::ControlModifier) mods += QStringLiteral("Ctrl+");
    if (k.keyboardModifiers() & Qt::AltModifier) mods += QStringLiteral("Alt+");
    if (k.keyboardModifiers() & Qt::ShiftModifier) mods += QStringLiteral("Shift+");
    QStringList namen{QKeySequence(k).toString(QKeySequence::PortableText)};
    for (const QString& n : andere.value(k.key())) namen << mods + n;
    for (QString& n : namen) n = n.toLower();
    return namen;
}

QString Normal(QString name) { return name.remove(QLatin1Char(' ')).toLower(); }

// The keys the man page lists in its section TASTEN: the words set in bold after each ".TP".
QSet<QString> HandbuchTasten() {
    QSet<QString> namen;
    bool tasten = false;
    bool nachTp = false;
    const QRegularExpression wort(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    for (const QString& zeile : Lesen("paket/morvex.6.in").split(QLatin1Char('\n'))) {
        if (zeile.startsWith(QLatin1String(".SH "))) tasten = zeile == QLatin1String(".SH TASTEN");
        if (!tasten) continue;
        if (nachTp && (zeile.startsWith(QLatin1String(".B ")) || zeile.startsWith(QLatin1String(".BR ")))) {
            auto treffer = wort.globalMatch(zeile.mid(zeile.indexOf(QLatin1Char(' ')) + 1));
            while (treffer.hasNext()) {
                const auto t = treffer.next();
                const QString name = t.captured(1).isNull() ? t.captured(2) : t.captured(1);
                if (name.trimmed() != QLatin1String(",")) namen.insert(name);
            }
        }
        nachTp = zeile == QLatin1String(".TP");
    }
    return namen;
}

// The keys in the README's table of keys: the words in backticks in the first column of the first table under
// the first heading that says "Keys" or "Tasten".
QSet<QString> ReadmeTasten() {
    QSet<QString> namen;
    bool unterUeberschrift = false;
    bool inTabelle = false;
    int zeileDerTabelle = 0;
    const QRegularExpression backticks(QStringLiteral("`([^`]+)`"));
    for (const QString& zeile : Lesen("README.md").split(QLatin1Char('\n'))) {
        if (zeile.startsWith(QLatin1Char('#'))) {
            if (inTabelle) break;
            unterUeberschrift = zeile.contains(QLatin1String("Keys"), Qt::CaseInsensitive) ||
                                zeile.contains(QLatin1String("Tasten"), Qt::CaseInsensitive);
            continue;
        }
        if (!unterUeberschrift) continue;
        if (!zeile.trimmed().startsWith(QLatin1Char('|'))) {
            if (inTabelle) break;
            continue;
        }
        inTabelle = true;
        if (zeileDerTabelle++ < 2) continue;  // the head and the line under it
        const QString ersteSpalte = zeile.trimmed().mid(1).section(QLatin1Char('|'), 0, 0);
        auto treffer = backticks.globalMatch(ersteSpalte);
        while (treffer.hasNext()) namen.insert(Normal(treffer.next().captured(1)));
    }
    return namen;
}

}  // namespace

class TestTasten : public QObject {
    Q_OBJECT

private slots:
    // What a key does on the board or in the window: a shortcut of the window would take a key of the board
    // before the board sees it, and the board takes its keys with any modifier.
    void KeineTasteZweimal() {
        QHash<int, const char*> brett;
        QHash<int, const char*> fenster;
        for (const TTaste& t : Tasten) {
            const QString was = QLatin1String(t.Name) + QLatin1Char(' ') + QKeySequence(t.Taste).toString();
            if (t.Ort == TTastenort::Brett) {
                QVERIFY2(!brett.contains(t.Taste.key()), qPrintable(was));
                brett.insert(t.Taste.key(), t.Name);
            } else if (t.Ort == TTastenort::Fenster || (t.Ort == TTastenort::Menue && !ImMenue(t))) {
                QVERIFY2(!fenster.contains(t.Taste.toCombined()), qPrintable(was));
                fenster.insert(t.Taste.toCombined(), t.Name);
            }
        }
        for (const TTaste& t : Tasten)
            if (t.Ort != TTastenort::Brett && !ImMenue(t))
                QVERIFY2(!brett.contains(t.Taste.key()), qPrintable(QKeySequence(t.Taste).toString()));
    }

    // A letter picks one entry of its menu; each menu entry and shortcut has a name of its own.
    void MenuebuchstabenUndNamenEinmalig() {
        QSet<QString> buchstaben;
        QSet<QString> namen;
        for (const TTaste& t : Tasten) {
            if (t.Ort == TTastenort::Menue) {
                const QString buchstabe = QLatin1String(t.Menue) + QLatin1Char(' ') + QChar(t.Taste.key());
                QVERIFY2(!buchstaben.contains(buchstabe), qPrintable(buchstabe));
                buchstaben.insert(buchstabe);
                QVERIFY2(t.Taste.key() >= Qt::Key_A && t.Taste.key() <= Qt::Key_Z, t.Name);
                QCOMPARE(bool(t.Taste.keyboardModifiers() & Qt::AltModifier), !ImMenue(t));
            }
            if (t.Ort == TTastenort::Fenster || t.Ort == TTastenort::Menue) {
                QVERIFY2(*t.Name && !namen.contains(QLatin1String(t.Name)), t.Name);
                namen.insert(QLatin1String(t.Name));
            }
        }
    }

    void HandbuchNenntDieTasten() {
        const QSet<QString> handbuch = HandbuchTasten();
        QVERIFY(!handbuch.isEmpty());
        QSet<QString> tabelle;
        for (const TTaste& t : Tasten) {
            const QString name = Handbuchname(t.Taste);
            tabelle.insert(name);
            if (Dokumentiert(t))
                QVERIFY2(handbuch.contains(name), qPrintable(name + QStringLiteral(" not in the man page")));
        }
        for (const QString& name : handbuch)
            QVERIFY2(tabelle.contains(name), qPrintable(name + QStringLiteral(" in the man page, not in the table")));
    }

    void ReadmeNenntDieTasten() {
        const QSet<QString> readme = ReadmeTasten();
        QVERIFY2(!readme.isEmpty(), "no table of keys under a heading \"Keys\" in README.md");
        QSet<QString> tabelle;
        for (const TTaste& t : Tasten) {
            const QStringList namen = Readmenamen(t.Taste);
            bool genannt = false;
            for (const QString& name : namen) {
                tabelle.insert(Normal(name));
                genannt = genannt || readme.contains(Normal(name));
            }
            if (Dokumentiert(t))
                QVERIFY2(genannt, qPrintable(namen.join(QLatin1Char('/')) + QStringLiteral(" not in README.md")));
        }
        for (const QString& name : readme)
            QVERIFY2(tabelle.contains(name), qPrintable(name + QStringLiteral(" in README.md, not in the table")));
    }

    // F1 says every key in the words of the table.
    void TastenhilfeWortFuerWort() {
        QCOMPARE(Tastenhilfe(),
                 QStringLiteral(
                     "Pfeiltasten, Pos1, Ende, Bild auf und Bild ab wählen ein Feld. Eingabe oder Leertaste "
                     "nimmt eine Figur und zieht sie, Escape legt sie zurück. G tippt einen Zug: zwei Felder, dann "
                     "Eingabe, etwa G C2 C3. R liest die Reihe, S die "
                     "Spalte. F nennt deine Figuren, Umschalt F die von Morvex, zweimal gedrückt "
                     "ausführlich. W sagt den letzten Zug "
                     "ausführlich. L liest die letzten Züge, Umschalt L das ganze Spiel, V und N gehen Zug "
                     "für Zug zurück und vor. Z sagt die Zeiten, die Bewertung und die Spielstärke. F10 "
                     "öffnet das Menü, Tab führt zu den Knöpfen, Eingabe drückt sie."));
    }

    // Every window key is one shortcut of its name, every menu entry sits in the menu the table names; the window
    // has no other shortcut than these and the menu bar's.
    void FensterBindetDieTabelle() {
        TPartie partie;
        TBrunicForm form(partie);
        int kurzwahlen = 0;
        for (const TTaste& t : Tasten) {
            const QString name = QLatin1String(t.Name);
            if (t.Ort == TTastenort::Fenster) {
                const auto* kurz = form.findChild<QShortcut*>(name);
                if (!kurz) QFAIL(t.Name);
                QCOMPARE(kurz->key(), QKeySequence(t.Taste));
                ++kurzwahlen;
            }
            if (t.Ort != TTastenort::Menue) continue;
            QAction* eintrag = form.findChild<QAction*>(name);
            if (!eintrag && form.findChild<QMenu*>(name)) eintrag = form.findChild<QMenu*>(name)->menuAction();
            if (!eintrag) QFAIL(t.Name);
            QObject* menue = form.findChild<QWidget*>(QLatin1String(t.Menue));
            QVERIFY2(menue && eintrag->associatedObjects().contains(menue), t.Name);
            if (!ImMenue(t)) ++kurzwahlen;
        }
        QCOMPARE(form.findChildren<QShortcut*>().size(), kurzwahlen);
    }
};

QTEST_MAIN(TestTasten)
#include "test_tasten.moc"
