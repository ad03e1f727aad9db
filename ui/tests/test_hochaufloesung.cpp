// The board on screens of pixel ratio 1, 2 and 1.5 (offscreen screens,
// bildschirme.json): above 1 the board is painted at the device's
// resolution, fields and grid keep the geometry of the board's pixels with
// sharp edges, and circles and triangles get smooth edges; at 1 nothing is
// smoothed. A click is placed by the pixel it lies in, not the nearest one.
#include <QScreen>
#include <QtTest>

#include "core/notation.h"
#include "ui/brett/brett.h"
#include "ui/fenster/brunicform.h"

namespace {

constexpr QRgb RgbSchwarz = RgbAusFarbe(FarbeSchwarz);
constexpr QRgb RgbWeiss = RgbAusFarbe(FarbeWeiss);
constexpr QRgb Dunkel = RgbAusFarbe(SpielfeldSchwarzWeiss.Dunkel);
constexpr QRgb Hell = RgbAusFarbe(SpielfeldSchwarzWeiss.Hell);
constexpr int F = 64;

// The colour of pixel k of the box along a row or column of the board that
// holds no piece; feld1 is the colour of the first field of that line.
QRgb Linienfarbe(int k, QRgb feld1, QRgb feld2) {
    if (k == 6 * F + 1) return 0;  // outside the frame, never drawn
    const int rest = k % F;
    if (rest == F - 1 || rest == 0 || rest == 1) return RgbSchwarz;
    return (k / F) % 2 == 0 ? feld1 : feld2;
}

}  // namespace

class TestHochaufloesung : public QObject {
    Q_OBJECT

    TSpielzustand zustand_;
    const TFarbschema farbschema_{};
    std::unique_ptr<QWidget> panel_;
    TBrett* brett_ = nullptr;
    QImage bild_;  // the board's paint in device pixels
    int v_ = 1;    // device pixels per pixel of the board

    QRgb Geraetepixel(int x, int y) const { return bild_.pixel(x, y); }

    static QScreen* Bildschirm(qreal verhaeltnis) {
        for (QScreen* s : QGuiApplication::screens())
            if (s->devicePixelRatio() == verhaeltnis) return s;
        return nullptr;
    }

    // The start position on a screen of the given ratio, seen from Weiss.
    void Zeichnen(int verhaeltnis) {
        QScreen* bildschirm = Bildschirm(verhaeltnis);
        QVERIFY2(bildschirm, "no offscreen screen of that ratio: is bildschirme.json loaded?");
        panel_ = std::make_unique<QWidget>();
        panel_->setScreen(bildschirm);
        zustand_ = TSpielzustand{};
        zustand_.Stellung = StellungLesen("rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w").Wert.Stellung;
        zustand_.Spielerseite = true ? Weiss : Schwarz;
        zustand_.SpielLaeuft = true;
        zustand_.SpielGestartet = true;
        brett_ = new TBrett(panel_.get(), zustand_, farbschema_);
        brett_->FeldGroesseSetzen(F);
        zustand_.Spielerseite = false ? Schwarz : Weiss;
        brett_->AllesAktualisieren();
        bild_ = brett_->Bild();
        v_ = verhaeltnis;
        QCOMPARE(bild_.size(), QSize(6 * F + 2, 6 * F + 2) * v_);
    }

    // Pixels in the box's area (x1..x2-1, y1..y2-1) whose colour is none of the given ones.
    int Mischpixel(QRect bereich, std::initializer_list<QRgb> reine) const {
        int anzahl = 0;
        for (int y = bereich.top() * v_; y < (bereich.bottom() + 1) * v_; ++y)
            for (int x = bereich.left() * v_; x < (bereich.right() + 1) * v_; ++x)
                if (std::find(reine.begin(), reine.end(), Geraetepixel(x, y)) == reine.end()) ++anzahl;
        return anzahl;
    }

    // The game's selection, as the main window repaints it.
    void AuswahlSetzen(std::optional<TFeldNr> feld) {
        const std::optional<TFeldNr> alt = zustand_.Auswahl;
        zustand_.Auswahl = feld;
        if (alt) brett_->FelderAktualisieren({*alt});
        if (feld) brett_->FelderAktualisieren({*feld});
    }

private slots:
    void init() { QCOMPARE(QGuiApplication::screens().size(), 3); }
    void cleanup() { panel_.reset(); }

    void Verhaeltnisse_data() {
        QTest::addColumn<int>("verhaeltnis");
        QTest::newRow("ratio 1") << 1;
        QTest::newRow("ratio 2") << 2;
    }

    // Row 3 and column 1 through the empty middle rows, every device pixel:
    // frame, three-pixel grid lines and fields where the box's pixels put them,
    // with no blended pixel at any edge.
    void GitterUndFelderScharf_data() { Verhaeltnisse_data(); }
    void GitterUndFelderScharf() {
        QFETCH(int, verhaeltnis);
        Zeichnen(verhaeltnis);
        const int zeileMitte = 2 * F + F / 2;  // row 3 starts with a dark field (3 + 1 even)
        for (int x = 0; x < (6 * F + 2) * v_; ++x)
            for (int y = zeileMitte * v_; y < (zeileMitte + 1) * v_; ++y)
                QVERIFY2(Geraetepixel(x, y) == Linienfarbe(x / v_, Dunkel, Hell), qPrintable(QString::number(x)));
        // Column 1 between rows 3 and 4 only: rows 1, 2, 5 and 6 hold pieces.
        for (int y = 2 * F * v_; y < (4 * F + 1) * v_; ++y)
            QVERIFY2(Geraetepixel(F / 2 * v_, y) == Linienfarbe(y / v_, Dunkel, Hell), qPrintable(QString::number(y)));
    }

    // Each piece's fill at its centre, and nothing drawn outside its box.
    void FigurfarbenInDerMitte_data() { Verhaeltnisse_data(); }
    void FigurfarbenInDerMitte() {
        QFETCH(int, verhaeltnis);
        Zeichnen(verhaeltnis);
        for (int zeile : {1, 2, 5, 6})
            for (int spalte = 1; spalte <= 6; ++spalte) {
                const int cx = spalte * F - F / 2;
                const int cy = zeile * F - F / 2;
                const QRgb fuellung = zeile <= 2 ? RgbSchwarz : RgbWeiss;
                const QRgb feld = (zeile + spalte) % 2 == 1 ? Hell : Dunkel;
                const int h = (zeile == 1 || zeile == 6 ? 54 : 38) / 2;
                QCOMPARE(Geraetepixel(cx * v_, cy * v_), fuellung);
                QCOMPARE(Geraetepixel((cx + 1) * v_ - 1, (cy + 1) * v_ - 1), fuellung);
                QCOMPARE(Geraetepixel((cx - h) * v_ - 1, cy * v_), feld);
                QCOMPARE(Geraetepixel((cx + h) * v_, cy * v_), feld);
            }
    }

    // Blended pixels inside a piece's box: none at ratio 1; at ratio 2 none for
    // a square and many along the outline of a circle and a triangle.
    void GlatteKanten_data() {
        QTest::addColumn<int>("verhaeltnis");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<bool>("glatt");
        // Row 6 holds Weiss's large pieces: R B Q Q B R.
        QTest::newRow("ratio 1, square") << 1 << 1 << false;
        QTest::newRow("ratio 1, triangle") << 1 << 2 << false;
        QTest::newRow("ratio 1, circle") << 1 << 3 << false;
        QTest::newRow("ratio 2, square") << 2 << 1 << false;
        QTest::newRow("ratio 2, triangle") << 2 << 2 << true;
        QTest::newRow("ratio 2, circle") << 2 << 3 << true;
    }
    void GlatteKanten() {
        QFETCH(int, verhaeltnis);
        QFETCH(int, spalte);
        QFETCH(bool, glatt);
        Zeichnen(verhaeltnis);
        const int cx = spalte * F - F / 2;
        const int cy = 6 * F - F / 2;
        const QRgb feld = (6 + spalte) % 2 == 1 ? Hell : Dunkel;
        const int misch =
            Mischpixel(QRect(QPoint(cx - 27, cy - 27), QPoint(cx + 26, cy + 26)), {RgbWeiss, RgbSchwarz, feld});
        if (glatt)
            // The outline's two edges run all around the piece, more than 2 x 54 device pixels each.
            QVERIFY2(misch > 4 * 54, qPrintable(QString::number(misch)));
        else
            QCOMPARE(misch, 0);
    }

    // The widget shows its paint pixel for pixel, also where only a part of it is repainted.
    void GezeigtWieGezeichnet_data() { Verhaeltnisse_data(); }
    void GezeigtWieGezeichnet() {
        QFETCH(int, verhaeltnis);
        Zeichnen(verhaeltnis);
        const QImage gezeigt = brett_->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(gezeigt.devicePixelRatio(), qreal(verhaeltnis));
        const QRect teil(QPoint(100, 200), QSize(70, 90));
        const QImage teilbild = brett_->grab(teil).toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect geraeteteil(teil.topLeft() * v_, teil.size() * v_);
        QCOMPARE(teilbild.copy(), bild_.copy(geraeteteil));
        // Nothing is drawn in the last pixel column and row: the widget's background shows there.
        const QRect gezeichnet(0, 0, (6 * F + 1) * v_, (6 * F + 1) * v_);
        QCOMPARE(gezeigt.copy(gezeichnet), bild_.copy(gezeichnet));
    }

    // The mark inverts every device pixel of the field, smooth edges included;
    // dropping it restores them all.
    void MarkeKehrtJedesGeraetepixelUm_data() { Verhaeltnisse_data(); }
    void MarkeKehrtJedesGeraetepixelUm() {
        QFETCH(int, verhaeltnis);
        Zeichnen(verhaeltnis);
        const QImage vorher = bild_.copy();
        AuswahlSetzen(TFeldNr(6, 3));  // column C, row 6: a large circle
        bild_ = brett_->Bild();
        const QRect feld(QPoint((2 * F + 1) * v_, (5 * F + 1) * v_), QPoint(3 * F * v_ - 1, 6 * F * v_ - 1));
        for (int y = 0; y < vorher.height(); y += 1)
            for (int x = 0; x < vorher.width(); x += 1) {
                const QRgb erwartet = feld.contains(x, y) ? vorher.pixel(x, y) ^ 0x00FFFFFFu : vorher.pixel(x, y);
                if (Geraetepixel(x, y) != erwartet) QFAIL(qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
            }
        AuswahlSetzen(std::nullopt);
        QCOMPARE(brett_->Bild(), vorher);
    }

    // At 1.5 a pixel of the board covers one and a half device pixels: lines
    // and squares stay unblended, circles and triangles are smooth, and the
    // mark still restores exactly.
    void AnderthalbfachScharfUndGlatt() {
        QScreen* bildschirm = Bildschirm(1.5);
        QVERIFY(bildschirm);
        panel_ = std::make_unique<QWidget>();
        panel_->setScreen(bildschirm);
        zustand_ = TSpielzustand{};
        zustand_.Stellung = StellungLesen("rbqqbr/wfkkfw/6/6/WFKKFW/RBQQBR w").Wert.Stellung;
        zustand_.Spielerseite = Weiss;
        zustand_.SpielLaeuft = zustand_.SpielGestartet = true;
        brett_ = new TBrett(panel_.get(), zustand_, farbschema_);
        brett_->FeldGroesseSetzen(F);
        zustand_.Spielerseite = false ? Schwarz : Weiss;
        brett_->AllesAktualisieren();
        const QImage vorher = brett_->Bild();
        QCOMPARE(vorher.size(), QSize(579, 579));
        const auto misch = [&](QRect bereich, std::initializer_list<QRgb> reine) {
            int anzahl = 0;
            for (int y = bereich.top(); y <= bereich.bottom(); ++y)
                for (int x = bereich.left(); x <= bereich.right(); ++x)
                    if (std::find(reine.begin(), reine.end(), vorher.pixel(x, y)) == reine.end()) ++anzahl;
            return anzahl;
        };
        // The empty rows 3 and 4, and the large square on A1 with its field.
        QCOMPARE(misch(QRect(0, 2 * 96 + 10, 577, 3), {RgbSchwarz, Dunkel, Hell}), 0);
        QCOMPARE(misch(QRect(2, 5 * 96 + 2, 92, 92), {RgbSchwarz, RgbWeiss, Hell}), 0);
        // The large triangle on B1 and the large circle on C1.
        QVERIFY(misch(QRect(96 + 2, 5 * 96 + 2, 92, 92), {RgbSchwarz, RgbWeiss, Dunkel}) > 4 * 54);
        QVERIFY(misch(QRect(192 + 2, 5 * 96 + 2, 92, 92), {RgbSchwarz, RgbWeiss, Hell}) > 4 * 54);
        AuswahlSetzen(TFeldNr(6, 3));
        const QImage markiert = brett_->Bild();
        for (int y = 0; y < 579; ++y)
            for (int x = 0; x < 579; ++x)
                if (markiert.pixel(x, y) != vorher.pixel(x, y) &&
                    markiert.pixel(x, y) != (vorher.pixel(x, y) ^ 0x00FFFFFFu))
                    QFAIL(qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
        AuswahlSetzen(std::nullopt);
        QCOMPARE(brett_->Bild(), vorher);
    }

    // At ratio 2 a click in the right half of a field's last pixel column
    // lies in that pixel, so it chooses that field and not the next one.
    void KlickAufDieLetztePixelspalte() {
        TPartie partie;
        TBrunicForm form(partie);
        form.setScreen(Bildschirm(2));
        form.move(Bildschirm(2)->geometry().topLeft() + QPoint(50, 50));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.Brett->devicePixelRatioF(), 2.0);
        QTest::mouseClick(form.SpielerStartButton, Qt::LeftButton);
        // C2 is screen field (3, 5): pixels 129..191 across; 191.5 is the right half of its last column.
        QWidget* ziel = form.Brett;
        for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF punkt(191.5, 4 * 64 + 32);
            QMouseEvent ereignis(art, punkt, ziel->mapToGlobal(punkt), Qt::LeftButton,
                                 art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(ziel, &ereignis);
        }
        QCOMPARE(form.SpielerZugLabel->text(), QStringLiteral("C2 - ??"));
    }
};

QTEST_MAIN(TestHochaufloesung)
#include "test_hochaufloesung.moc"
