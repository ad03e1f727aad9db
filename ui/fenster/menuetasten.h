// The menus by keyboard, their captions left as they are: the menu bar opened
// as Alt pressed alone opens it (the window's key F10), Alt and a letter opens
// a menu of the bar or runs a command on it, and in an open menu a letter,
// with Alt or without, picks an item. The letters come from the key table
// (ui/worte/tasten.h). They are not marked with "&" in the captions, since the
// desktop's style would underline them at all times.
#pragma once

#include <QChar>
#include <QHash>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class TMenueTasten : public QObject {
    Q_OBJECT

public:
    // fenster: the window whose keys open the bar.
    TMenueTasten(QWidget& fenster, QMenuBar& leiste);

    // The entry's letter: Alt and it anywhere in the window for an entry of the bar, it alone or with Alt
    // in its open menu for the other entries. Letters are unique within one menu.
    void Zuordnen(QAction* eintrag, QChar buchstabe);
    // Every menu entry of the key table, found in the window by its name: once all menus are built.
    void TabelleZuordnen();
    // The bar in its keyboard mode, its first entry highlighted.
    void LeisteOeffnen();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void LeisteneintragWaehlen(QAction* eintrag);
    // The item of the open menu with the letter, if it has one.
    bool MenuepunktWaehlen(QMenu* menue, QChar buchstabe);

    QWidget& fenster_;
    QMenuBar& leiste_;
    QHash<QMenu*, QHash<QChar, QAction*>> buchstaben_;
    bool altFilter_ = false;  // waiting for the release of Alt after a command chosen by Alt and its letter
};
