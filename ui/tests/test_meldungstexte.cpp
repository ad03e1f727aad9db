// The status bar's words for the banner, each end of a game, each refused rule
// and a full move list: what the person reads and hears, letter for letter.
#include <QtTest>

#include "ui/worte/meldungstexte.h"

// Compares the German texts for the banner, the ends of a game, the rule violations and the
// overflow with fixed literals. The two enum-based groups are table-driven: a data function pairs
// each enum value with its text, and the test of the same name fetches both and calls the text
// function. Registering the enums as metatypes lets them be table columns.
Q_DECLARE_METATYPE(TRegelbruch)
Q_DECLARE_METATYPE(TSpielende)

class TestMeldungstexte : public QObject {
    Q_OBJECT

private slots:
    void Banner() {
        // The text functions' results are decoded as UTF-8, so the dash here and the umlauts below
        // match only if they return UTF-8.
        QCOMPARE(QString::fromStdString(Bannertext()), QStringLiteral("Morvex – Brunic gegen den Computer"));
    }

    // The column names and types must agree with the QFETCH lines in Endetexte, which look them up
    // at run time.
    void Endetexte_data() {
        QTest::addColumn<TSpielende>("grund");
        QTest::addColumn<QString>("text");
        QTest::newRow("won") << TSpielende::Gewonnen << QStringLiteral("Du hast gewonnen!");
        QTest::newRow("lost") << TSpielende::Verloren << QStringLiteral("Du hast verloren!");
        QTest::newRow("base-line move not answered")
            << TSpielende::GrundlinieNichtGeklaert
            << QStringLiteral("Du hast verloren! (nicht geklärter Grundlinienzug)");
        // Differs from the plain loss only by its second exclamation mark, so the exact comparison
        // keeps the two apart.
        QTest::newRow("computer's move won") << TSpielende::ComputerGewinnt << QStringLiteral("Du hast verloren!!");
        QTest::newRow("resigned") << TSpielende::Aufgegeben << QStringLiteral("Du hast aufgegeben!");
        QTest::newRow("computer without a move")
            << TSpielende::ComputerOhneZug << QStringLiteral("Morvex kann nicht mehr ziehen. Du hast gewonnen!");
    }

    void Endetexte() {
        QFETCH(TSpielende, grund);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(Endetext(grund)), text);
    }

    void Regeltexte_data() {
        QTest::addColumn<TRegelbruch>("bruch");
        QTest::addColumn<QString>("text");
        // No violation gives an empty text; QString() compares equal to any empty string, null or
        // not.
        QTest::newRow("none") << TRegelbruch::Keiner << QString();
        QTest::newRow("not an own piece")
            << TRegelbruch::FremdeFigur << QStringLiteral("Es dürfen nur eigene Figuren bewegt werden");
        QTest::newRow("own piece captured")
            << TRegelbruch::EigeneFigurGeschlagen << QStringLiteral("Eine eigene Figur kann nicht geschlagen werden");
        QTest::newRow("circle") << TRegelbruch::KreisRichtung
                                << QStringLiteral("Kreise können nur diagonal oder gerade ziehen.");
        QTest::newRow("square") << TRegelbruch::QuadratRichtung << QStringLiteral("Quadrate können nur gerade ziehen.");
        QTest::newRow("triangle") << TRegelbruch::DreieckRichtung
                                  << QStringLiteral("Dreiecke können nur diagonal ziehen.");
        QTest::newRow("too far") << TRegelbruch::ZuWeit
                                 << QStringLiteral("Kleine Figuren dürfen nur 1 Feld weit ziehen!");
        QTest::newRow("path blocked") << TRegelbruch::ZugwegBesetzt << QStringLiteral("Zugweg nicht frei!");
    }

    // Runs once per row of Regeltexte_data, so a new enum value is covered only after a row is
    // added there.
    void Regeltexte() {
        QFETCH(TRegelbruch, bruch);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(Regeltext(bruch)), text);
    }

    void Ueberlauf() {
        QCOMPARE(QString::fromStdString(Ueberlauftext()),
                 QStringLiteral("Stapelüberlauf - bitte Meldung an der Autor!"));
    }
};

// Creates a full application object, unlike a guiless test, so a Qt platform plugin must be able
// to load.
QTEST_MAIN(TestMeldungstexte)
#include "test_meldungstexte.moc"
