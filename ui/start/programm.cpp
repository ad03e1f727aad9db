#include "ui/start/programm.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <functional>
#include <utility>

#include "ui/brett/bilder.h"

namespace {

// Calls its function in the event-loop pass after the board's first paint,
// or after a second if the board is never painted (a window that starts
// minimised): whichever comes first, once.
class TNachErstemBild : public QObject {
public:
    TNachErstemBild(QWidget& brett, std::function<void()> danach) : brett_(brett), danach_(std::move(danach)) {
        brett_.installEventFilter(this);
        QTimer::singleShot(1000, this, &TNachErstemBild::Ausloesen);
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ziel == &brett_ && ereignis->type() == QEvent::Paint) {
            brett_.removeEventFilter(this);
            // The paint itself and the flush to the screen come first.
            QTimer::singleShot(0, this, &TNachErstemBild::Ausloesen);
        }
        return false;
    }

private:
    void Ausloesen() {
        if (!danach_) return;
        brett_.removeEventFilter(this);
        std::exchange(danach_, nullptr)();
    }

    QWidget& brett_;
    std::function<void()> danach_;
};

}  // namespace

void TProgramm::Starten() {
    // The name gives the X11 window class and the desktop file name the Wayland
    // app id: both must match the installed menu entry for the task bar to show its icon.
    QApplication::setApplicationName(QStringLiteral("morvex"));
    QApplication::setOrganizationName(QStringLiteral("Morvex"));
    QApplication::setApplicationVersion(QStringLiteral(MORVEX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.morvex.Morvex"));
    QApplication::setWindowIcon(AnwendungsIcon());

    // The main window is created and shown first; its creation sets up the game and draws the board.
    // A check that plays a scripted game from outside needs the computer's same answers each time.
    bool saatGesetzt = false;
    const auto saat = static_cast<std::uint32_t>(qEnvironmentVariableIntValue("MORVEX_SAAT", &saatGesetzt));
    if (saatGesetzt) {
        gesaet_ = std::make_unique<TSystemZufall>(saat);
        Partie = std::make_unique<TPartie>(uhr_, *gesaet_);
    } else {
        Partie = std::make_unique<TPartie>();
    }
    BrunicForm = std::make_unique<TBrunicForm>(*Partie);
    BrunicForm->show();
    // The other two windows load two more faces and lay out their texts, a
    // fifth of the start's work: built after the board's first paint, they no
    // longer hold it back, and the about window still comes up above the main window.
    nachDemBrett_ = std::make_unique<TNachErstemBild>(*BrunicForm->Brett, [this] { NebenfensterAnlegen(); });
}

void TProgramm::NebenfensterAnlegen() {
    if (InfoForm) return;
    RegelForm = std::make_unique<TRegelForm>();
    // The about window's timer starts counting here.
    InfoForm = std::make_unique<TInfoForm>();
    BrunicForm->FensterZuordnen(*RegelForm, *InfoForm);

    InfoForm->show();
    InfoForm->raise();
    InfoForm->activateWindow();
}
