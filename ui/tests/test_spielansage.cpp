// What the game sounds like: the sentences a screen reader is given for
// moves, selections, refusals and the ends of games, seen through an update
// handler on a game wired to its announcer alone.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QtTest>
#include <functional>
#include <utility>

#include "core/notation.h"
#include "core/stellung.h"
#include "ui/brett/brett.h"
#include "ui/partie/partie.h"
#include "ui/partie/rueckblick.h"
#include "ui/worte/meldungstexte.h"
#include "ui/worte/zugsaetze.h"
#include "ui/zugang/ansage.h"
#include "ui/zugang/spielansage.h"
#include "ui/zugang/uebersicht.h"

namespace {

QStringList ansagen;

void Mitschreiben(QAccessibleEvent* ereignis) {
    QAccessibleInterface* zugang = ereignis->accessibleInterface();
    if (ereignis->type() == QAccessible::ObjectShow && zugang && zugang->role() == QAccessible::Notification)
        ansagen.append(zugang->text(QAccessible::Name));
}

// A running game with its announcer and nothing else, which listens to the game's notifications; no main window.
class TAnsageAufbau {
public:
    TSystemUhr Uhr;
    TSystemZufall Zufall{7};
    TPartie Partie{Uhr, Zufall};
    QWidget Fenster;
    TAnsager Ansager{Fenster};
    TSpielAnsage Ansage{Ansager, Partie};

    // A game as Weiss, continued from the position.
    void SpielAb(const char* notation, std::int32_t bewertung) {
        Partie.Starten(Weiss);
        const TLeseergebnis gelesen = StellungLesen(notation);
        QVERIFY2(gelesen.Gueltig, notation);
        Partie.StellungVorgeben(gelesen.Wert.Stellung, gelesen.Wert.AmZug, bewertung);
    }
    void Ziehen(int vonZeile, int vonSpalte, int nachZeile, int nachSpalte) {
        Partie.FeldGewaehlt(TFeldNr(vonZeile, vonSpalte));
        Partie.FeldGewaehlt(TFeldNr(nachZeile, nachSpalte));
    }
    // The game runs the computer's turn in the loop; its move is said once the loop has had its turn, after the
    // board's repaint.
    void ComputerZiehenLassen() {
        QTRY_VERIFY_WITH_TIMEOUT(Partie.Zugrecht() != TZugrecht::Computer, 60000);
        QCoreApplication::sendPostedEvents();
    }
};

}  // namespace

Q_DECLARE_METATYPE(TFeldzug)
Q_DECLARE_METATYPE(TFeldNr)
Q_DECLARE_METATYPE(TFarbwahl)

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

    // How a move is said as it is played, and in full on request: the player's own move briefly by its fields and
    // its capture, the computer's with a capture or a base line first; in full with the piece, and German grammar
    // for each shape.
    void ZugsaetzeKurzUndVoll_data() {
        QTest::addColumn<QString>("stellung");
        QTest::addColumn<TFeldzug>("zug");
        QTest::addColumn<bool>("mensch");
        QTest::addColumn<bool>("geschlagen");
        QTest::addColumn<bool>("grundlinie");
        QTest::addColumn<QString>("gesagt");
        QTest::addColumn<QString>("voll");
        QTest::newRow("computer, plain") << "6/6/6/1f4/6/6 w" << TFeldzug{TFeldNr(4, 2), TFeldNr(5, 1)} << false
                                         << false << false << "Morvex: B3 nach A2, kleines Dreieck."
                                         << "Morvex zieht mit dem kleinen Dreieck von B3 nach A2.";
        QTest::newRow("computer takes a circle")
            << "6/6/6/1f4/K5/6 w" << TFeldzug{TFeldNr(4, 2), TFeldNr(5, 1)} << false << true << false
            << "Morvex schlägt deinen kleinen Kreis: B3 nach A2, kleines Dreieck."
            << "Morvex zieht mit dem kleinen Dreieck von B3 nach A2 und schlägt deinen kleinen Kreis.";
        QTest::newRow("computer takes a square on the base line")
            << "6/6/6/6/1q4/R5 w" << TFeldzug{TFeldNr(5, 2), TFeldNr(6, 1)} << false << true << true
            << "Morvex auf deiner Grundlinie und schlägt dein großes Quadrat: B2 nach A1, großer Kreis. Schlage ihn "
               "sofort, sonst hast du verloren."
            << "Morvex zieht mit dem großen Kreis von B2 nach A1 auf deine Grundlinie und schlägt dein großes "
               "Quadrat. Schlage ihn sofort, sonst hast du verloren.";
        QTest::newRow("player, plain") << "6/6/6/6/K5/6 w" << TFeldzug{TFeldNr(5, 1), TFeldNr(4, 1)} << true << false
                                       << false << "A2 nach A3."
                                       << "Du ziehst mit dem kleinen Kreis von A2 nach A3.";
        QTest::newRow("player takes a triangle")
            << "6/6/6/1f4/K5/6 w" << TFeldzug{TFeldNr(5, 1), TFeldNr(4, 2)} << true << true << false
            << "A2 nach B3, du schlägst das kleine Dreieck."
            << "Du ziehst mit dem kleinen Kreis von A2 nach B3 und schlägst das kleine Dreieck.";
        QTest::newRow("player takes a circle on the base line")
            << "q5/W5/6/6/6/6 w" << TFeldzug{TFeldNr(2, 1), TFeldNr(1, 1)} << true << true << true
            << "A5 nach A6, du schlägst den großen Kreis, Grundlinie von Morvex."
            << "Du ziehst mit dem kleinen Quadrat von A5 nach A6 auf die Grundlinie von Morvex und schlägst den "
               "großen Kreis. Morvex muss es sofort schlagen, sonst hast du gewonnen.";
    }

    void ZugsaetzeKurzUndVoll() {
        QFETCH(QString, stellung);
        QFETCH(TFeldzug, zug);
        QFETCH(bool, mensch);
        QFETCH(bool, geschlagen);
        QFETCH(bool, grundlinie);
        QFETCH(QString, gesagt);
        QFETCH(QString, voll);
        TSpielzustand zustand;
        zustand.SpielGestartet = true;
        zustand.Stellung = StellungLesen(stellung.toStdString()).Wert.Stellung;
        TAnsageAufbau aufbau;
        const TFigur figur = zustand.Stellung[zug.Von];
        const std::optional<TFigur> opfer = geschlagen ? std::optional(zustand.Stellung[zug.Nach]) : std::nullopt;
        const TGespielterZug gespielt{mensch ? Weiss : Schwarz, zug, figur, opfer, grundlinie, TZugfolge::Weiter};
        ansagen.clear();
        aufbau.Ansage.ZugGespielt(gespielt);
        // The own move waits a moment for an answer to go first.
        QTRY_COMPARE(ansagen, QStringList{gesagt});
        zustand.Zuege = {gespielt};
        QCOMPARE(LetzterZugVoll(zustand), voll);
    }

    // An answer within that moment is said first, the own move after it in the same utterance; an answer that
    // takes longer comes alone, after the own move.
    void AntwortKommtVorDemEigenenZug() {
        for (const bool schnell : {true, false}) {
            TAnsageAufbau a;
            a.Partie.StufeWaehlen(TStufe::Anfaenger);
            a.Partie.Starten(Weiss);
            // A slow answer: its first step takes longer than the own move waits.
            bool erster = true;
            QObject::connect(&a.Partie, &TPartie::ComputerSchrittGetan, &a.Partie, [&] {
                if (!schnell && std::exchange(erster, false)) QThread::msleep(TSpielAnsage::AntwortWarteMs + 100);
            });
            a.Ziehen(5, 3, 4, 3);
            ansagen.clear();
            a.ComputerZiehenLassen();
            QCOMPARE(ansagen.size(), schnell ? 1 : 2);
            const QString antwort = ansagen.last();
            QVERIFY2(antwort.startsWith(QStringLiteral("Morvex")), qPrintable(antwort));
            if (schnell) {
                QVERIFY2(antwort.endsWith(QStringLiteral(". Dein Zug: C2 nach C3.")), qPrintable(antwort));
            } else {
                QCOMPARE(ansagen[0], QStringLiteral("C2 nach C3."));
                QVERIFY2(!antwort.contains(QStringLiteral("Dein Zug")), qPrintable(antwort));
            }
            // Nothing left waiting.
            QTest::qWait(TSpielAnsage::AntwortWarteMs + 100);
            QCOMPARE(ansagen.size(), schnell ? 1 : 2);
        }
    }

    // The board at a glance: a row from the player's left, a column from the player's side, each side's pieces
    // by kind; on a turned board too, and for no pieces at all.
    void UebersichtInEinemSatz_data() {
        // art: 0 row, 1 column, 2 own pieces, 3 the computer's, 4 and 5 the same in short
        QTest::addColumn<QString>("stellung");
        QTest::addColumn<bool>("weiss");
        QTest::addColumn<int>("art");
        QTest::addColumn<TFeldNr>("feld");
        QTest::addColumn<QString>("satz");
        const QString start = QString::fromLatin1(StartNotation.data(), static_cast<int>(StartNotation.size()));
        QTest::newRow("row of the start, weiss")
            << start << true << 0 << TFeldNr(5, 4)
            << "Reihe 2: A2 weißes kleines Quadrat, B2 weißes kleines Dreieck, C2 weißer kleiner Kreis, D2 weißer "
               "kleiner Kreis, E2 weißes kleines Dreieck, F2 weißes kleines Quadrat.";
        QTest::newRow("row, schwarz: from F on the left")
            << "6/6/6/1f3K/6/6 b" << false << 0 << TFeldNr(4, 1)
            << "Reihe 3: F3 weißer kleiner Kreis, B3 schwarzes kleines Dreieck, sonst leer.";
        QTest::newRow("empty row") << start << true << 0 << TFeldNr(3, 2) << "Reihe 4 leer.";
        QTest::newRow("column, weiss: from 1 up")
            << "6/6/6/1f4/6/1R4 w" << true << 1 << TFeldNr(1, 2)
            << "Spalte B: B1 weißes großes Quadrat, B3 schwarzes kleines Dreieck, sonst leer.";
        QTest::newRow("column, schwarz: from 6 down")
            << "6/6/6/1f4/6/1R4 b" << false << 1 << TFeldNr(4, 2)
            << "Spalte B: B3 schwarzes kleines Dreieck, B1 weißes großes Quadrat, sonst leer.";
        QTest::newRow("own pieces of the start")
            << start << true << 2 << TFeldNr(1, 1)
            << "Du hast 12 Figuren: große Kreise C1 und D1, große Quadrate A1 und F1, große Dreiecke B1 und E1, "
               "kleine Kreise C2 und D2, kleine Quadrate A2 und F2, kleine Dreiecke B2 und E2.";
        QTest::newRow("the computer's, three of one kind") << "f1f3/6/6/4f1/6/2Q3 w" << true << 3 << TFeldNr(1, 1)
                                                           << "Morvex hat 3 Figuren: kleine Dreiecke A6, C6 und E3.";
        QTest::newRow("one piece left, as schwarz")
            << "6/6/6/1f4/6/1R4 b" << false << 3 << TFeldNr(1, 1) << "Morvex hat eine Figur: großes Quadrat B1.";
        QTest::newRow("no piece left") << "6/6/6/1f4/6/6 w" << true << 2 << TFeldNr(1, 1)
                                       << "Du hast keine Figur mehr.";
        // The short form: count first, each size once, kinds in the plural once, fields in a row; a size whose
        // six pieces stand where they started, in one word.
        QTest::newRow("short, start") << start << true << 4 << TFeldNr(1, 1) << "12 Figuren, alle in Grundstellung.";
        QTest::newRow("short, the computer's at the start, as schwarz")
            << start << false << 5 << TFeldNr(1, 1) << "12 Figuren, alle in Grundstellung.";
        QTest::newRow("short, a small circle moved")
            << "rbqqbr/wfkkfw/6/2K3/WF1KFW/RBQQBR b" << true << 4 << TFeldNr(1, 1)
            << "12 Figuren. Große in Grundstellung. Klein: Kreise C3 D2, Quadrate A2 F2, Dreiecke B2 E2.";
        // Six small pieces, but not on their own start fields: listed.
        QTest::newRow("short, six small ones elsewhere")
            << "6/6/wfkkfw/6/6/6 w" << false << 4 << TFeldNr(1, 1)
            << "6 Figuren. Klein: Kreise C4 D4, Quadrate A4 F4, Dreiecke B4 E4.";
        QTest::newRow("short, one of a kind, both sizes")
            << "6/6/6/1f4/6/1R2K1 w" << true << 4 << TFeldNr(1, 1) << "2 Figuren. Groß: Quadrat B1. Klein: Kreis E1.";
        QTest::newRow("short, the computer's")
            << "6/6/6/1f4/6/1R2k1 w" << true << 5 << TFeldNr(1, 1) << "2 Figuren. Klein: Kreis E1, Dreieck B3.";
        QTest::newRow("short, one piece, as schwarz")
            << "6/6/6/1f4/6/1R4 b" << false << 4 << TFeldNr(1, 1) << "Eine Figur. Klein: Dreieck B3.";
        QTest::newRow("short, none") << "6/6/6/1f4/6/6 w" << true << 4 << TFeldNr(1, 1) << "Du hast keine Figur mehr.";
    }

    void UebersichtInEinemSatz() {
        QFETCH(QString, stellung);
        QFETCH(bool, weiss);
        QFETCH(int, art);
        QFETCH(TFeldNr, feld);
        QFETCH(QString, satz);
        TSpielzustand zustand;
        zustand.SpielGestartet = true;
        zustand.Spielerseite = weiss ? Weiss : Schwarz;
        zustand.Stellung = StellungLesen(stellung.toStdString()).Wert.Stellung;
        const TFarbschema farbschema;
        const TBrett brett(nullptr, zustand, farbschema);
        const QString gesagt = art == 0   ? Reihenuebersicht(brett, feld)
                               : art == 1 ? Spaltenuebersicht(brett, feld)
                               : art < 4  ? Figurenuebersicht(brett, art == 2)
                                          : Figurenkurz(brett, art == 4);
        QCOMPARE(gesagt, satz);
    }

    // Ply by ply: back from the newest, forward from the first, each way from the ply read last, with a word at
    // either end; a new ply starts afresh.
    void RueckblickZugFuerZug() {
        TRueckblick rueckblick;
        TSpielzustand zuege;
        QCOMPARE(rueckblick.Zurueck(zuege), QStringLiteral("Noch kein Zug in diesem Spiel."));
        const TFigur kreis{Kreis, Klein, Weiss};
        for (int i = 0; i < 3; ++i)
            zuege.Zuege.push_back({i % 2 == 0 ? Weiss : Schwarz, TFeldzug{TFeldNr(5, i + 1), TFeldNr(4, i + 1)}, kreis,
                                   std::nullopt, false, TZugfolge::Weiter});
        const QString zug1 = NummerierterZug(zuege, 0), zug2 = NummerierterZug(zuege, 1),
                      zug3 = NummerierterZug(zuege, 2);
        QCOMPARE(zug1, QStringLiteral("Zug 1: Du ziehst mit dem kleinen Kreis von A2 nach A3."));
        const QString anfang = QStringLiteral("Anfang des Spiels, Zug 1 war der erste.");
        const QString ende = QStringLiteral("Ende des Spiels, Zug 3 ist der neueste.");
        QStringList gehoert;
        for (const char schritt : std::string("VVVVNNNN")) {
            gehoert << (schritt == 'V' ? rueckblick.Zurueck(zuege) : rueckblick.Vor(zuege));
        }
        QCOMPARE(gehoert, (QStringList{zug3, zug2, zug1, anfang, zug2, zug3, ende, ende}));
        rueckblick.Zuruecksetzen();
        QCOMPARE(rueckblick.Vor(zuege), zug1);
        rueckblick.Zuruecksetzen();
        QCOMPARE(rueckblick.Zurueck(zuege), zug3);
        // A new game's shorter list: the reading starts afresh from its newest ply.
        zuege.Zuege.resize(1);
        QCOMPARE(rueckblick.Zurueck(zuege), zug1);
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
             {"C5, weißer kleiner Kreis gewählt.", "C5 nach C6, Grundlinie von Morvex.",
              "Du hast gewonnen! Dein kleiner Kreis auf C6 steht auf der Grundlinie von Morvex und kann nicht "
              "geschlagen werden."}},
            {"last piece taken",
             [](TAnsageAufbau& a) {
                 a.SpielAb("6/6/6/k5/6/R5 w", 0);
                 a.Ziehen(6, 1, 4, 1);
             },
             {"A1, weißes großes Quadrat gewählt.", "A1 nach A3, du schlägst den kleinen Kreis.",
              "Du hast gewonnen! Morvex hat keine Figur mehr."}},
            {"base-line piece not answered: the message comes before the move",
             [](TAnsageAufbau& a) {
                 a.SpielAb("6/6/6/3W2/6/R1k3 w", 1000);
                 a.Ziehen(4, 4, 3, 4);
             },
             {"D3, weißes kleines Quadrat gewählt.", "D3 nach D4.",
              "Du hast verloren! (nicht geklärter Grundlinienzug) Der kleine Kreis von Morvex auf C1 stand auf deiner "
              "Grundlinie, und du hast ihn nicht sofort geschlagen."}},
            {"lost after the move",
             [](TAnsageAufbau& a) {
                 a.SpielAb("6/6/6/6/4W1/R1k3 w", 1000);
                 a.Ziehen(5, 5, 6, 5);
             },
             {"E2, weißes kleines Quadrat gewählt.", "E2 nach E1.",
              "Du hast verloren! Der kleine Kreis von Morvex auf C1 steht noch auf deiner Grundlinie: dein Zug "
              "dorthin hat ihn nicht geschlagen."}},
            {"the computer's winning move",
             [](TAnsageAufbau& a) {
                 a.SpielAb("R5/6/6/6/2k3/6 b", 0);
                 a.ComputerZiehenLassen();
             },
             {"Morvex auf deiner Grundlinie: C2 nach *", "Du hast verloren!! Der kleine Kreis von Morvex auf *"}},
            {"no move left",
             [](TAnsageAufbau& a) {
                 a.SpielAb("k5/6/6/3W2/6/6 w", -701);
                 a.Ziehen(4, 4, 3, 4);
                 a.ComputerZiehenLassen();
             },
             {"D3, weißes kleines Quadrat gewählt.", "D3 nach D4*",
              "Morvex kann nicht mehr ziehen. Du hast gewonnen! Keine Figur von Morvex kann ziehen."}},
            {"picked up, refused, put back, resigned with a piece in hand",
             [](TAnsageAufbau& a) {
                 a.Partie.Starten(Weiss);
                 a.Ziehen(5, 3, 3, 3);
                 a.Partie.FeldGewaehlt(TFeldNr(5, 2));
                 a.Partie.AuswahlAufheben();
                 a.Partie.FeldGewaehlt(TFeldNr(5, 2));
                 a.Partie.Aufgeben();
             },
             {"Neues Spiel. Du spielst Weiß und ziehst zuerst. Spielstärke Fortgeschrittener.",
              "C2, weißer kleiner Kreis gewählt.", "Kleine Figuren dürfen nur 1 Feld weit ziehen! Auswahl aufgehoben.",
              "B2, weißes kleines Dreieck gewählt.", "Auswahl aufgehoben.", "B2, weißes kleines Dreieck gewählt.",
              "Du hast aufgegeben! Damit hat Morvex das Spiel gewonnen."}},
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

    // The game read back from its list: the last four plies newest first, or all of them from the start.
    void ZuegeWerdenVorgelesen() {
        QCOMPARE(LetzteZuege(TSpielzustand{}), QStringLiteral("Noch kein Zug in diesem Spiel."));
        const TFigur kreis{Kreis, Klein, Weiss};
        // The same plies with the human on either side: "Du" is whoever plays the human's side.
        for (const TSeite spielerseite : {Weiss, Schwarz}) {
            TSpielzustand spiel;
            spiel.Spielerseite = spielerseite;
            for (int i = 0; i < 6; ++i)
                spiel.Zuege.push_back({i % 2 == 0 ? Weiss : Schwarz, TFeldzug{TFeldNr(5, i + 1), TFeldNr(4, i + 1)},
                                       kreis, std::nullopt, false, TZugfolge::Weiter});
            const QString weiss = spielerseite == Weiss ? QStringLiteral("Du ziehst") : QStringLiteral("Morvex zieht");
            const QString schwarz =
                spielerseite == Weiss ? QStringLiteral("Morvex zieht") : QStringLiteral("Du ziehst");
            const QString letzte = LetzteZuege(spiel);
            QVERIFY2(letzte.startsWith(QStringLiteral("Letzte Züge, der neueste zuerst. Zug 6: %1 mit dem "
                                                      "kleinen Kreis von F2 nach F3. Zug 5: %2")
                                           .arg(schwarz, weiss)),
                     qPrintable(letzte));
            QCOMPARE(letzte.count(QStringLiteral("Zug ")), 4);
            QVERIFY(!letzte.contains(QStringLiteral("Zug 2:")));
            const QString alle = GanzesSpiel(spiel);
            QVERIFY2(alle.startsWith(QStringLiteral("Alle 6 Züge von Anfang an. Zug 1: %1 mit dem kleinen Kreis "
                                                    "von A2 nach A3. Zug 2: %2")
                                         .arg(weiss, schwarz)),
                     qPrintable(alle));
            QVERIFY(alle.endsWith(QStringLiteral("Zug 6: %1 mit dem kleinen Kreis von F2 nach F3.").arg(schwarz)));
        }
    }

    // The start names the side by the colour the player sees on the pieces and the start buttons.
    void SpielbeginnNenntDieSichtbareFarbe_data() {
        QTest::addColumn<bool>("weiss");
        QTest::addColumn<TFarbwahl>("figurfarben");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("weiss") << true << TFarbwahl::SchwarzWeiss
                               << QStringList{
                                      "Neues Spiel. Du spielst Weiß und ziehst zuerst. Spielstärke Fortgeschrittener.",
                                      "C2, weißer kleiner Kreis gewählt."};
        QTest::newRow("schwarz")
            << false << TFarbwahl::SchwarzWeiss
            << QStringList{"Neues Spiel. Du spielst Schwarz, Morvex zieht zuerst. Spielstärke Fortgeschrittener.",
                           "D5, schwarzer kleiner Kreis gewählt."};
        QTest::newRow("grün") << true << TFarbwahl::RotGruen
                              << QStringList{
                                     "Neues Spiel. Du spielst Grün und ziehst zuerst. Spielstärke Fortgeschrittener.",
                                     "C2, grüner kleiner Kreis gewählt."};
        QTest::newRow("rot") << false << TFarbwahl::RotGruen
                             << QStringList{
                                    "Neues Spiel. Du spielst Rot, Morvex zieht zuerst. Spielstärke Fortgeschrittener.",
                                    "D5, roter kleiner Kreis gewählt."};
    }

    void SpielbeginnNenntDieSichtbareFarbe() {
        QFETCH(bool, weiss);
        QFETCH(TFarbwahl, figurfarben);
        QFETCH(QStringList, erwartet);
        TAnsageAufbau aufbau;
        aufbau.Partie.FarbschemaWaehlen({TFarbwahl::SchwarzWeiss, figurfarben});
        ansagen.clear();
        aufbau.Partie.Starten(weiss ? Weiss : Schwarz);
        QCOMPARE(ansagen.value(0), erwartet[0]);
        aufbau.ComputerZiehenLassen();
        ansagen.clear();
        // The player's own small circle on the second row from the player's side.
        aufbau.Partie.FeldGewaehlt(weiss ? TFeldNr(5, 3) : TFeldNr(2, 4));
        QCOMPARE(ansagen, erwartet.mid(1));
    }
};

QTEST_MAIN(TestSpielansage)
#include "test_spielansage.moc"
