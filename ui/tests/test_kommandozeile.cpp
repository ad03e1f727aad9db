// The program started as a player or a script starts it: help, version, a wrong
// call and a missing display answer in German with their exit codes, without a
// window, and Qt's own options still open the window.
#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

// Runs the built morvex program once per table row and compares its exit code, standard output and
// standard error with what the row expects. Each row gives the arguments and environment entries
// to start with and two patterns for the output. The data function hands out only row indexes; the
// test function looks the row up, starts the process, waits for its end and then checks the
// results. Patterns may hold the placeholders HILFE and FEHLER, which are expanded just before
// matching.
struct TAufruf {
    const char* Name;
    QStringList Argumente;
    QStringList Umgebung;  // NAME=VALUE on top of an environment without a display
    int Rueckgabe;
    const char* Ausgabe;  // a regular expression for standard output
    const char* Fehler;   // and for standard error; "": anything (Qt's own warnings)
};

// The offscreen platform needs no display; MORVEX_STARTMESSUNG ends the program
// once the board has been painted, so a started window ends with 0.
const QStringList Fenster{QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("MORVEX_STARTMESSUNG=Brett")};
// A dot does not match a newline here, so each (.*\n)* skips whole lines: -h must be listed before
// -v, with any lines between them.
const QString Hilfe = QStringLiteral("^Aufruf: morvex \\[OPTION\\]\n(.*\n)*.*-h, --help.*\n(.*\n)*.*-v, --version");
const QString Fehlerhinweis = QStringLiteral("; »morvex --help« zeigt die Optionen\\.\n$");

// Fenster is copied in here while the globals are initialised, so it must stay defined above this
// table.
const std::vector<TAufruf> Faelle{
    {"--help", {"--help"}, {}, 0, "HILFE", "^$"},
    {"-h", {"-h"}, {}, 0, "HILFE", "^$"},
    {"-h with Qt's options", {"-platform", "offscreen", "-h"}, {}, 0, "HILFE", "^$"},
    {"--help beats --version", {"--version", "--help"}, {}, 0, "HILFE", "^$"},
    {"--version", {"--version"}, {}, 0, "^Morvex [0-9]+\\.[0-9]+\n$", "^$"},
    {"-v", {"-v"}, {}, 0, "^Morvex [0-9]+\\.[0-9]+\n$", "^$"},
    {"unknown option", {"--bogus"}, {}, 2, "^$", "^morvex: unbekannte Option »--bogus«FEHLER"},
    {"unknown single-dash option", {"-x"}, {}, 2, "^$", "^morvex: unbekannte Option »-x«FEHLER"},
    {"a file name", {"partie.txt"}, {}, 2, "^$", "^morvex: unerwartetes Argument »partie.txt«FEHLER"},
    {"a stray argument after Qt's", {"-style", "fusion", "weiss"}, {}, 2, "^$", "unerwartetes Argument »weiss«"},
    {"Qt's option without its value",
     {"-platform"},
     {},
     2,
     "^$",
     "^morvex: der Option »-platform« fehlt ihr WertFEHLER"},
    {"an unknown option, also with a display", {"--bogus"}, Fenster, 2, "^$", "unbekannte Option"},
    {"Qt's options",
     {"-platform", "offscreen", "-style", "fusion", "-reverse"},
     {"MORVEX_STARTMESSUNG=Brett"},
     0,
     "^$",
     ""},
    {"Qt's options with two dashes and =",
     {"--platform", "offscreen", "--style=fusion", "--reverse"},
     {"MORVEX_STARTMESSUNG=Brett"},
     0,
     "^$",
     ""},
    {"no options", {}, Fenster, 0, "^$", ""},
#ifndef _WIN32
    {"no display",
     {},
     {},
     1,
     "^$",
     "^morvex: Kein Bildschirm ist erreichbar, denn weder DISPLAY \\(X11\\) noch WAYLAND_DISPLAY \\(Wayland\\) ist "
     "gesetzt\\.\n$"},
    {"no display for X11", {"-platform", "xcb"}, {}, 1, "^$", "^morvex: Kein Bildschirm"},
    {"no display for X11 by the environment", {}, {"QT_QPA_PLATFORM=xcb"}, 1, "^$", "^morvex: Kein Bildschirm"},
    {"no display for a list of platforms", {}, {"QT_QPA_PLATFORM=wayland;xcb"}, 1, "^$", "^morvex: Kein Bildschirm"},
#endif
};

QString Programm() {
    // Resolved from the test binary's own directory, not the working directory, so it needs the
    // application object and cannot run during static initialisation.
    QString pfad = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../morvex"));
#ifdef _WIN32
    return pfad + QStringLiteral(".exe");
#else
    return pfad;
#endif
}

// Expands the placeholders, so "»-x«FEHLER" becomes "»-x«; »morvex --help« zeigt die
// Optionen\.\n$". The replacement is case-sensitive and hits every occurrence, so a pattern cannot
// contain either word literally.
QString Muster(const char* text) {
    QString muster = QString::fromUtf8(text);
    muster.replace(QStringLiteral("HILFE"), Hilfe);
    muster.replace(QStringLiteral("FEHLER"), Fehlerhinweis);
    return muster;
}

}  // namespace

class TestKommandozeile : public QObject {
    Q_OBJECT

private slots:
    void Aufrufe_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Faelle.size(); ++i) QTest::newRow(Faelle[i].Name) << static_cast<int>(i);
    }

    void Aufrufe() {
        QFETCH(int, index);
        const TAufruf& aufruf = Faelle[static_cast<std::size_t>(index)];
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // Removed before the row's entries go in, or those would be lost. A platform or display
        // inherited from the caller would change the outcome of the "no display" rows.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "MORVEX_STARTMESSUNG"})
            umgebung.remove(QString::fromLatin1(name));
        // Splits at the first equals sign only, so a value may contain further ones:
        // "QT_QPA_PLATFORM=wayland;xcb" sets QT_QPA_PLATFORM to "wayland;xcb".
        for (const QString& eintrag : aufruf.Umgebung)
            umgebung.insert(eintrag.section(QLatin1Char('='), 0, 0), eintrag.section(QLatin1Char('='), 1));

        QProcess prozess;
        prozess.setProcessEnvironment(umgebung);
        prozess.start(Programm(), aufruf.Argumente);
        // False both when the program cannot be started and when it still runs after 60 seconds.
        QVERIFY2(prozess.waitForFinished(60000), qPrintable(prozess.errorString()));
        const QString ausgabe = QString::fromUtf8(prozess.readAllStandardOutput());
        const QString fehler = QString::fromUtf8(prozess.readAllStandardError());
        const QString bericht = QStringLiteral("stdout: %1\nstderr: %2").arg(ausgabe, fehler);
        // Checked before the exit code, which is only meaningful after a normal exit.
        QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
        QVERIFY2(prozess.exitCode() == aufruf.Rueckgabe, qPrintable(bericht));
        QVERIFY2(QRegularExpression(Muster(aufruf.Ausgabe)).match(ausgabe).hasMatch(), qPrintable(bericht));
        // An empty pattern matches any text, which is how rows that open a window tolerate
        // warnings.
        QVERIFY2(QRegularExpression(Muster(aufruf.Fehler)).match(fehler).hasMatch(), qPrintable(bericht));
        // A wrong call is one line.
        if (aufruf.Rueckgabe != 0) QCOMPARE(fehler.count(QLatin1Char('\n')), 1);
    }
};

// The test itself needs no display, as it creates only a core application.
QTEST_GUILESS_MAIN(TestKommandozeile)
#include "test_kommandozeile.moc"
