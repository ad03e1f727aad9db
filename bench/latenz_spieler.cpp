/*
 * Plays random legal moves by mouse click and times the computer's answers through two hooks
 * around event delivery. SpielSpielen clicks a move and then runs a nested loop in
 * AufComputerzugWarten. Meanwhile the signal of the computer's turn sets the target field, a paint
 * event touching it sets gemalt_, and the end of the outermost event sets the time and quits the
 * loop. With a window system, a watcher thread also times the pixels.
 */
#include "bench/latenz_spieler.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/stellung.h"
#include "engine/zugerzeugung.h"
#include "ui/brett/farben.h"

namespace {

// Only a bound for a hung turn; no answer comes near it.
constexpr int Zeitlimit = 120000;  // ms

}  // namespace

TLatenzspieler::TLatenzspieler(TMessanwendung& anwendung, const TPartie& partie, TBrunicForm& form, bool fenstersystem)
    : anwendung_(anwendung), partie_(partie), form_(form) {
    if (fenstersystem) {
        waechter_ = std::make_unique<TBildschirmwaechter>(static_cast<unsigned>(form_.winId()));
        if (!waechter_->Verbunden()) {
            std::fprintf(stderr, "morvex-latenz: no connection to the X server\n");
            std::exit(1);
        }
    }
    anwendung_.VorDerZustellung = [this](QObject* ziel, QEvent* ereignis, bool aussen) {
        // Only timer events from the loop itself start the clock; one nested in another event
        // would be counted twice.
        if (aussen && ereignis->type() == QEvent::Timer) timerBeginn_ = TUhr::now();
        if (ziel != form_.Brett) return;
        if (ereignis->type() == QEvent::MouseButtonPress && druckMessen_) {
            // Taken before the board gets the press, so handling the human's move is part of the
            // measured time. The flag drops at once, so later presses do not move the start.
            druck_ = TUhr::now();
            druckMessen_ = false;
        } else if (ereignis->type() == QEvent::Paint && zielfeld_ &&
                   static_cast<QPaintEvent*>(ereignis)->region().intersects(*zielfeld_)) {
            // Before zielfeld_ is set, paints are ignored: they cannot show the computer's move
            // yet.
            gemalt_ = true;
        }
    };
    anwendung_.NachDemEreignis = [this](QEvent::Type art) {
        if (art == QEvent::Timer && timerBeginn_) inTimern_ += TUhr::now() - *std::exchange(timerBeginn_, {});
        // Only the first return after a matching paint counts; later events leave the time alone.
        if (!gemalt_ || gezeichnet_) return;
        gezeichnet_ = TUhr::now();
        if (schleife_) schleife_->quit();
    };
    // Told after the window has handled each step of the computer's turn: a played move is applied by now.
    QObject::connect(&partie_, &TPartie::ComputerSchrittGetan, &form_, [this](TComputerSchritt schritt) {
        if (schritt == TComputerSchritt::ZugGespielt) {
            const TFeldzug zug = partie_.Zustand().LetzterZug();
            zielfeld_ = Feldpixel(zug.Nach);
            // What to look for is known now; when it shows is up to the screen.
            if (waechter_) waechter_->Nachreichen(Zugproben(zug, AndereSeite(partie_.Zustand().Spielerseite)));
        } else if (schritt == TComputerSchritt::KeinZug && schleife_) {
            // A turn without a candidate ends the game and plays nothing.
            schleife_->quit();
        }
    });
}

TLatenzspieler::~TLatenzspieler() {
    anwendung_.VorDerZustellung = nullptr;
    anwendung_.NachDemEreignis = nullptr;
}

QRect TLatenzspieler::Feldpixel(TFeldNr feld) const { return form_.Geometrie().Feldflaeche(feld); }

// Fields with an odd sum of row and column are light: row 4, column 3 gives 7, so Hell. The
// centres are mapped from the board to its window, because the watcher reads window pixels.
std::vector<TPixelprobe> TLatenzspieler::Zugproben(TFeldzug zug, TSeite seite) const {
    const QWidget* brett = form_.Brett;
    const auto mitte = [&](TFeldNr feld) { return brett->mapTo(brett->window(), Feldpixel(feld).center()); };
    const auto feldfarbe = [](TFeldNr feld) {
        return RgbAusFarbe((feld.Zeile() + feld.Spalte()) % 2 == 1 ? SpielfeldSchwarzWeiss.Hell
                                                                   : SpielfeldSchwarzWeiss.Dunkel);
    };
    const QRgb figur = RgbAusFarbe(seite == Weiss ? FigurenSchwarzWeiss.Weiss : FigurenSchwarzWeiss.Schwarz);
    return {{mitte(zug.Von), feldfarbe(zug.Von)}, {mitte(zug.Nach), figur}};
}

// Press and release at the field's centre, delivered to the board as the loop would deliver them.
void TLatenzspieler::FeldKlicken(TFeldNr feld) {
    QWidget* brett = form_.Brett;
    const QPointF mitte = QRectF(Feldpixel(feld)).center();
    const QPointF global = brett->mapToGlobal(mitte);
    QMouseEvent druck(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(brett, &druck);
    QMouseEvent loslassen(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(brett, &loslassen);
}

bool TLatenzspieler::AufComputerzugWarten() {
    // Clears what the last answer left, or its target field could end this wait too early. It must
    // run before the computer's move is applied, since a target field set earlier would be lost
    // and the wait would last until the limit.
    zielfeld_.reset();
    gemalt_ = false;
    gezeichnet_.reset();
    inTimern_ = {};
    QEventLoop schleife;
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, &schleife, &QEventLoop::quit);
    notbremse.start(Zeitlimit);
    // The hooks quit the loop through this pointer, so it is set only while the local loop runs.
    schleife_ = &schleife;
    schleife.exec();
    schleife_ = nullptr;
    zielfeld_.reset();
    // Nothing drawn while the game still runs means that the time limit struck. If the game is
    // over, the turn simply had no move.
    if (!gezeichnet_ && partie_.Zustand().SpielLaeuft) {
        std::fprintf(stderr, "morvex-latenz: the computer did not answer within %d ms\n", Zeitlimit);
        std::exit(1);
    }
    return gezeichnet_.has_value();
}

void TLatenzspieler::SpielSpielen(bool spielerWeiss, int zuege, std::mt19937& zufall, std::vector<TAntwort>& zeiten) {
    const TSpielzustand& z = partie_.Zustand();
    if (spielerWeiss) {
        form_.SpielerStartButton->click();
    } else {
        form_.CompStartButton->click();
        // The computer's opening move follows no click on the board, so it is waited for but not
        // recorded.
        if (!AufComputerzugWarten()) return;
    }
    for (int zug = 0; zug < zuege && z.SpielLaeuft; ++zug) {
        // What the loop still holds is handled while the human thinks.
        QCoreApplication::processEvents();
        TZugListe liste;
        AlleZuegeErzeugen(z.Stellung, z.Spielerseite, liste);
        // Without this exit the distribution below would get the invalid range 0 to -1.
        if (liste.Anzahl == 0) break;
        const TFeldzug wahl = liste.Zuege[std::uniform_int_distribution<std::int32_t>(0, liste.Anzahl - 1)(zufall)];
        FeldKlicken(wahl.Von);
        // Handles the effects of the first click now, so that they do not fall into the measured
        // time.
        QCoreApplication::processEvents();

        // sendEvent returns after the board has handled the click, so an accepted move shows at
        // once as a count one higher.
        const std::int32_t zugzahl = z.Zugzahl(z.Spielerseite);
        druck_.reset();
        druckMessen_ = true;
        // Started before the second click, so the watch is running when the move appears. It also
        // has to precede Nachreichen, because it discards the second set.
        if (waechter_) waechter_->Beobachten(Zugproben(wahl, z.Spielerseite));
        FeldKlicken(wahl.Nach);
        if (z.Zugzahl(z.Spielerseite) != zugzahl + 1 || !druck_) {
            std::fprintf(stderr, "morvex-latenz: the window refused a legal move: %s\n",
                         qPrintable(form_.MeldungStatusBar->Panel(0)->text()));
            std::exit(1);
        }
        // A move that ends the game leaves nothing to answer.
        if (!z.SpielLaeuft || !AufComputerzugWarten()) {
            if (waechter_) waechter_->Anhalten();
            break;
        }
        using TMs = std::chrono::duration<double, std::milli>;
        // With the press at 100 ms, the drawing done at 180 ms and 60 ms in timers, Gesamt is 80
        // and InTimern 60. Timers handled in the wait below no longer change these values.
        TAntwort antwort{TMs(*gezeichnet_ - *druck_).count(), TMs(inTimern_).count(), {}, {}};
        if (waechter_) {
            // The loop goes on, so that Qt's requests reach the server, until the screen shows the answer.
            const TUhr::time_point grenze = TUhr::now() + std::chrono::seconds(2);
            while (!waechter_->ZweiteGesehen() && TUhr::now() < grenze)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            waechter_->Anhalten();
            if (const auto gesehen = waechter_->ErsteGesehen())
                antwort.SpielerzugGezeigt = TMs(*gesehen - *druck_).count();
            if (const auto gesehen = waechter_->ZweiteGesehen())
                antwort.ComputerzugGezeigt = TMs(*gesehen - *druck_).count();
            if (!antwort.ComputerzugGezeigt)
                std::fprintf(stderr, "morvex-latenz: the screen did not show the computer's move within 2 s\n");
        }
        zeiten.push_back(antwort);
    }
    // Reached with a running game when the move limit is used up; resigning ends it before the
    // next one starts.
    if (z.SpielLaeuft) form_.AufgebenButton->click();
}

// The generator is passed on from game to game, so each continues its sequence instead of
// repeating the same choices.
std::vector<TAntwort> TLatenzspieler::StufeSpielen(QAction* stufe, int spiele, int zuege, std::mt19937& zufall) {
    stufe->trigger();
    std::vector<TAntwort> zeiten;
    for (int spiel = 0; spiel < spiele; ++spiel) SpielSpielen(spiel % 2 == 0, zuege, zufall, zeiten);
    return zeiten;
}
