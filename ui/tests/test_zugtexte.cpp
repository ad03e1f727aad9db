// The last moves beside the board: every move text, the longest with a capture onto the base
// line ("B6 - B1+#"), fits inside its box in the fonts of the platform it runs on. Under Wine
// the tests of the Windows build run this on the Windows platform, with Windows' fonts.
// Moves are those a piece can make: along a row, a column or a diagonal, onto another field,
// and onto a base line where the text says so.
#include <QtTest>
#include <cstdlib>

#include "core/stellung.h"
#include "ui/fenster/brunicform.h"
#include "ui/fenster/zuglabel.h"

namespace {

bool AufEinerLinie(TFeldzug zug) {
    const int zeilen = std::abs(zug.Nach.Zeile() - zug.Von.Zeile());
    const int spalten = std::abs(zug.Nach.Spalte() - zug.Von.Spalte());
    return (zeilen != 0 || spalten != 0) && (zeilen == 0 || spalten == 0 || zeilen == spalten);
}

bool AufGrundlinie(TFeldzug zug) { return zug.Nach.Zeile() == 1 || zug.Nach.Zeile() == Brettgroesse; }

}  // namespace

class TestZugtexte : public QObject {
    Q_OBJECT

private slots:
    void JederZugPasstInSeinenKasten_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("kasten");
        QTest::newRow("computer") << "ZugLabel"
                                  << "ComputerZugBox";
        QTest::newRow("spieler") << "SpielerZugLabel"
                                 << "SpielerZugBox";
    }

    void JederZugPasstInSeinenKasten() {
        QFETCH(QString, label);
        QFETCH(QString, kasten);
        TPartie partie;
        TBrunicForm form(partie);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* text = form.findChild<QLabel*>(label);
        auto* box = form.findChild<QGroupBox*>(kasten);
        QVERIFY(text && box && text->parentWidget() == box);
        // The frame's line is the box's outermost column; the text's ink must end before it.
        const int rand = box->width() - 1;
        int breitester = 0;
        QString breitesterText;
        for (int von = 0; von < Brettgroesse * Brettgroesse; ++von)
            for (int nach = 0; nach < Brettgroesse * Brettgroesse; ++nach)
                for (const bool geschlagen : {false, true})
                    for (const bool grundlinie : {false, true}) {
                        const TFeldzug zug = TFeldzug{TFeldNr(von), TFeldNr(nach)};
                        if (!AufEinerLinie(zug) || (grundlinie && !AufGrundlinie(zug))) continue;
                        ZugLabelSetzen(text, QString::fromStdString(ZugText(zug, geschlagen, grundlinie)));
                        const int ende = text->x() + text->fontMetrics().tightBoundingRect(text->text()).right();
                        if (ende > breitester) {
                            breitester = ende;
                            breitesterText = text->text();
                        }
                    }
        QVERIFY2(breitester < rand,
                 qPrintable(QStringLiteral("\"%1\" ends at x %2, the frame of \"%3\" at %4 (font %5)")
                                .arg(breitesterText)
                                .arg(breitester)
                                .arg(box->title())
                                .arg(rand)
                                .arg(text->fontInfo().family())));
    }
};

QTEST_MAIN(TestZugtexte)
#include "test_zugtexte.moc"
