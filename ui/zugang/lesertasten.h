// A screen reader's own keys stay its own. While its modifier is held --
// Insert or the keypad's Insert (Orca's desktop layout, NVDA, JAWS), Caps
// Lock (their laptop layouts, Narrator) -- no key of the program fires: not
// the window's shortcuts, not the board's keys, not a button or a menu. The
// key goes on to the reader instead, as a key press, and the widgets refuse it
// if the reader hands it back.
//
// On Linux Qt's AT-SPI bridge holds back every key press and release until the
// reader has answered and posts them anew if it leaves them; the window's
// shortcuts are matched before that, on the key's way in. So the guard acts at
// two places: on the way in, where it keeps shortcuts from matching (the
// application's filter), and at the widgets, after the bridge (their own
// filters). A key pressed while the modifier was held stays refused when the
// bridge hands it back late, after the modifier's release.
#pragma once

#include <QObject>
#include <QSet>

class QWidget;

class TLesertasten : public QObject {
    Q_OBJECT

public:
    explicit TLesertasten(QObject* eltern = nullptr);
    ~TLesertasten() override;

    // The window and every widget in it refuse keys pressed with a reader's modifier; call once it is built.
    void Schuetzen(QWidget& fenster);
    // A reader's modifier is held now.
    bool Gehalten() const { return !gehalten_.isEmpty(); }

protected:
    // On the way in, for the whole application.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    friend class TLesertastenSperre;
    // A key press to refuse at a widget.
    bool Gesperrt(int taste) const { return Gehalten() || gesperrt_.contains(taste); }

    QSet<int> gehalten_;  // the readers' modifiers held down
    QSet<int> gesperrt_;  // keys last pressed while one was held
    QObject* sperre_;     // the widgets' filter
};
