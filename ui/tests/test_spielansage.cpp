// What the game sounds like: the sentences a screen reader is given for
// moves, selections, refusals and the ends of games, seen through an update
// handler on a game wired to its announcer alone.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QtTest>
#include <functional>

#include "core/notation.h"
#include "core/stellung.h"
#include "spiel/spiel.h"
#include "ui/ansage.h"
#include "ui/brett.h"
#include "ui/spielansage.h"

namespace {

QStringList ansagen;

void Mitschreiben(QAccessibleEvent* ereignis) {
    QAccessibleInterface* zugang = ereignis->accessibleInterface();
    if (ereignis->type() == QAccessible::ObjectShow && zugang && zugang->role() == QAccessible::Notification)
        ansagen.append(zugang->text(QAccessible::Name));
}

// A game with its announcer and nothing else: the game's notifications go to
// the announcer as the main window passes them on.
class TAnsageAufbau : public TSpielBeobachter {
public:
    TSystemUhr Uhr;
    TSystemZufall Zufall{7};
    TSpiel Spiel{*this, Uhr, Zufall};
    QWidget Fenster;
    TAnsager Ansager{Fenster};
    TBrett Brett{nullptr, Spiel.Zustand()};
    TSpielAnsage Ansage{Ansager, Brett};

    // A game as Weiss, continued from the position.
    void SpielAb(const char* notation, std::int32_t bewertung) {
        Spiel.Starten(Weiss);
        const TLeseergebnis gelesen = StellungLesen(notation);
        QVERIFY2(gelesen.Gueltig, notation);
        Spiel.StellungVorgeben(gelesen.Wert.Stellung, gelesen.Wert.AmZug, bewertung);
    }
    void Ziehen(int vonZeile, int vonSpalte, int nachZeile, int nachSpalte) {
        Spiel.FeldGewaehlt(vonZeile, vonSpalte);
        Spiel.FeldGewaehlt(nachZeile, nachSpalte);
    }
    void ComputerZiehenLassen() {
        for (int i = 0; i < 1000 && Spiel.Zugrecht() == TZugrecht::Computer; ++i) Spiel.ComputerSchritt();
    }

    void MeldungSetzen(const std::string& text) override { Ansage.MeldungGesetzt(text); }
    void SpielBegonnen(TSeite seite) override { Ansage.SpielBegonnen(seite, Spiel.Stufe()); }
    void StellungGeaendert(const TStellung& stellung) override { Ansage.StellungGeaendert(stellung); }
    void ZugGespielt(const TGespielterZug& zug) override { Ansage.ZugGespielt(zug); }
    void AuswahlGeaendert(int zeile, int spalte, bool ausgewaehlt) override {
        Ansage.AuswahlGeaendert(zeile, spalte, ausgewaehlt);
    }
    void EingabeVerworfen() override { Ansage.EingabeVerworfen(); }
    void BewertungGeaendert(std::int32_t) override {}
    void UhrGeaendert(TSpieler, std::uint32_t) override {}
    void ZugrechtGeaendert(TZugrecht) override {}
    void AktionenGeaendert(TAktionen) override {}
    void StufeGewaehlt(TStufe) override {}
    void SpielBeendet(TSpielende) override { Ansage.SpielBeendet(); }
};

}  // namespace

Q_DECLARE_METATYPE(TZug)

class TestSpielansage : public QObject {
    Q_OBJECT

private slots:
    // Offscreen no screen reader asks for accessibility; only the platform's private API switches it on.
    void initTestCase() {
        QPlatformAccessibility* zugang = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(zugang);
        zugang->setActive(true);
        QAccessible::installUpdateHandler(Mitschreiben);
    }

    void init() { ansagen.clear(); }

    // How a move is said: the piece that moved, the fields, the base line and
    // what it captured, in German grammar for each shape.
    void ZugsaetzeSagenFigurUndSchlag_data() {
        QTest::addColumn<QString>("stellung");
        QTest::addColumn<TZug>("zug");
        QTest::addColumn<bool>("mensch");
        QTest::addColumn<bool>("geschlagen");
        QTest::addColumn<bool>("grundlinie");
        QTest::addColumn<QString>("satz");
        QTest::newRow("computer, plain") << "6/6/6/1f4/6/6 w" << ZugAus(4, 2, 5, 1) << false << false << false
                                         << "Morvex zieht mit dem kleinen Dreieck von B3 nach A2.";
        QTest::newRow("computer takes a circle")
            << "6/6/6/1f4/K5/6 w" << ZugAus(4, 2, 5, 1) << false << true << false
            << "Morvex zieht mit dem kleinen Dreieck von B3 nach A2 und schlägt deinen kleinen Kreis.";
        QTest::newRow("computer takes a square on the base line")
            << "6/6/6/6/1q4/R5 w" << ZugAus(5, 2, 6, 1) << false << true << true
            << "Morvex zieht mit dem großen Kreis von B2 nach A1 auf deine Grundlinie und schlägt dein großes "
               "Quadrat.";
        QTest::newRow("player takes a triangle")
            << "6/6/6/1f4/K5/6 w" << ZugAus(5, 1, 4, 2) << true << true << false
            << "Du ziehst mit dem kleinen Kreis von A2 nach B3 und schlägst das kleine Dreieck.";
        QTest::newRow("player takes a circle on the base line")
            << "q5/W5/6/6/6/6 w" << ZugAus(2, 1, 1, 1) << true << true << true
            << "Du ziehst mit dem kleinen Quadrat von A5 nach A6 auf die Grundlinie von Morvex und schlägst den "
               "großen Kreis.";
    }

    void ZugsaetzeSagenFigurUndSchlag() {
        QFETCH(QString, stellung);
        QFETCH(TZug, zug);
        QFETCH(bool, mensch);
        QFETCH(bool, geschlagen);
        QFETCH(bool, grundlinie);
        QFETCH(QString, satz);
        TSpielzustand zustand;
        zustand.FigurenZeigen = true;
        zustand.SpielerWeiss = true;
        zustand.Stellung = StellungLesen(stellung.toStdString()).Wert.Stellung;
        QWidget fenster;
        TAnsager ansager(fenster);
        TBrett brett(nullptr, zustand);
        TSpielAnsage ansage(ansager, brett);
        ansage.StellungGeaendert(zustand.Stellung);
        ZugAusfuehren(zustand.Stellung, zug);
        ansagen.clear();
        ansage.ZugGespielt(
            {mensch ? TSpieler::Mensch : TSpieler::Computer, mensch ? Weiss : Schwarz, zug, geschlagen, grundlinie});
        QCOMPARE(ansagen, QStringList{satz});
    }

    // Whole turns of the real game: each thing said once, in order, a
    // winning or losing move before the end of the game.
    void SpielendenWerdenNachDemZugAngesagt() {
        struct TFall {
            const char* name;
            std::function<void(TAnsageAufbau&)> spielen;
            QStringList erwartet;  // after the start; a trailing "*" matches any rest
        };
        const std::vector<TFall> faelle{
            {"goal row reached",
             [](TAnsageAufbau& a) {
                 a.SpielAb("6/2K3/6/6/6/5r w", 0);
                 a.Ziehen(2, 3, 1, 3);
             },
             {"C5, weißer kleiner Kreis gewählt.",
              "Du ziehst mit dem kleinen Kreis von C5 nach C6 auf die Grundlinie von Morvex.", "Du hast gewonnen!"}},
            {"last piece taken",
             [](TAnsageAufbau& a) {
                 a.SpielAb("6/6/6/k5/6/R5 w", 0);
                 a.Ziehen(6, 1, 4, 1);
             },
             {"A1, weißes großes Quadrat gewählt.",
              "Du ziehst mit dem großen Quadrat von A1 nach A3 und schlägst den kleinen Kreis.", "Du hast gewonnen!"}},
            {"base-line piece not answered: the message comes before the move",
             [](TAnsageAufbau& a) {
                 a.SpielAb("6/6/6/3W2/6/R1k3 w", 1000);
                 a.Ziehen(4, 4, 3, 4);
             },
             {"D3, weißes kleines Quadrat gewählt.", "Du ziehst mit dem kleinen Quadrat von D3 nach D4.",
              "Du hast verloren! (nicht geklärter Grundlinienzug)"}},
            {"lost after the move",
             [](TAnsageAufbau& a) {
                 a.SpielAb("6/6/6/6/4W1/R1k3 w", 1000);
                 a.Ziehen(5, 5, 6, 5);
             },
             {"E2, weißes kleines Quadrat gewählt.", "Du ziehst mit dem kleinen Quadrat von E2 nach E1.",
              "Du hast verloren!"}},
            {"the computer's winning move",
             [](TAnsageAufbau& a) {
                 a.SpielAb("R5/6/6/6/2k3/6 b", 0);
                 a.ComputerZiehenLassen();
             },
             {"Morvex zieht mit dem kleinen Kreis von C2 nach *", "Du hast verloren!!"}},
            {"picked up, refused, put back, resigned with a piece in hand",
             [](TAnsageAufbau& a) {
                 a.Spiel.Starten(Weiss);
                 a.Ziehen(5, 3, 3, 3);
                 a.Spiel.FeldGewaehlt(5, 2);
                 a.Spiel.AuswahlAufheben();
                 a.Spiel.FeldGewaehlt(5, 2);
                 a.Spiel.Aufgeben();
             },
             {"Neues Spiel. Du spielst Weiß und ziehst zuerst. Spielstärke Fortgeschrittener.",
              "C2, weißer kleiner Kreis gewählt.", "Kleine Figuren dürfen nur 1 Feld weit ziehen!",
              "B2, weißes kleines Dreieck gewählt.", "Auswahl aufgehoben.", "B2, weißes kleines Dreieck gewählt.",
              "Du hast aufgegeben!"}},
        };
        for (const TFall& fall : faelle) {
            TAnsageAufbau aufbau;
            ansagen.clear();
            fall.spielen(aufbau);
            QStringList gehoert = ansagen;
            // A game continued from a position was started first: its start is not the case's.
            if (!gehoert.isEmpty() && gehoert[0] != fall.erwartet.value(0) && gehoert[0].startsWith("Neues Spiel"))
                gehoert.removeFirst();
            QVERIFY2(gehoert.size() == fall.erwartet.size(), qPrintable(fall.name + (": " + gehoert.join(" | "))));
            for (int i = 0; i < gehoert.size(); ++i) {
                const QString& satz = fall.erwartet[i];
                const bool passt =
                    satz.endsWith(QLatin1Char('*')) ? gehoert[i].startsWith(satz.chopped(1)) : gehoert[i] == satz;
                QVERIFY2(passt, qPrintable(fall.name + (": " + gehoert[i])));
            }
        }
    }

    // The start names the side by the colour the player sees on the pieces and the start buttons.
    void SpielbeginnNenntDieSichtbareFarbe_data() {
        QTest::addColumn<bool>("weiss");
        QTest::addColumn<bool>("rotGruen");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("weiss") << true << false
                               << QStringList{
                                      "Neues Spiel. Du spielst Weiß und ziehst zuerst. Spielstärke Fortgeschrittener.",
                                      "C2, weißer kleiner Kreis gewählt."};
        QTest::newRow("schwarz")
            << false << false
            << QStringList{"Neues Spiel. Du spielst Schwarz, Morvex zieht zuerst. Spielstärke Fortgeschrittener.",
                           "D5, schwarzer kleiner Kreis gewählt."};
        QTest::newRow("grün") << true << true
                              << QStringList{
                                     "Neues Spiel. Du spielst Grün und ziehst zuerst. Spielstärke Fortgeschrittener.",
                                     "C2, grüner kleiner Kreis gewählt."};
        QTest::newRow("rot") << false << true
                             << QStringList{
                                    "Neues Spiel. Du spielst Rot, Morvex zieht zuerst. Spielstärke Fortgeschrittener.",
                                    "D5, roter kleiner Kreis gewählt."};
    }

    void SpielbeginnNenntDieSichtbareFarbe() {
        QFETCH(bool, weiss);
        QFETCH(bool, rotGruen);
        QFETCH(QStringList, erwartet);
        TAnsageAufbau aufbau;
        aufbau.Brett.FarbenSetzen(false, rotGruen);
        ansagen.clear();
        aufbau.Spiel.Starten(weiss ? Weiss : Schwarz);
        QCOMPARE(ansagen.value(0), erwartet[0]);
        aufbau.ComputerZiehenLassen();
        ansagen.clear();
        // The player's own small circle on the second row from the player's side.
        aufbau.Spiel.FeldGewaehlt(weiss ? 5 : 2, weiss ? 3 : 4);
        QCOMPARE(ansagen, erwartet.mid(1));
    }
};

QTEST_MAIN(TestSpielansage)
#include "test_spielansage.moc"
