// Announcements that a screen reader speaks at once, wherever the focus is:
// the computer's move, a refused move, the end of a game. Each text becomes a
// notification of its own that reports itself shown. Orca presents a
// notification that appears, while it ignores name changes of labels and
// cells and text inserted away from the focus; Qt before 6.8 has no
// announcement event of its own. Qt's Windows bridge drops that event, so on
// Windows each text is also raised as a UI Automation notification
// (ui/zugang/uiamelder.h), weighed by what kind of announcement it is.
#pragma once

#include <QAccessible>
#include <QString>
#include <cstdint>
#include <deque>
#include <memory>

class QWidget;
class TUiaMelder;

// What an announcement is: a Windows screen reader queues some and lets a newer one replace others.
enum class TAnsageArt : std::uint8_t {
    Spielbeginn,   // a new game, the sides and the level
    Zug,           // a move played: the computer's, the own one, or both in one
    Ablehnung,     // a refused move or key, and why
    Ende,          // the end of a game and why
    Auswahl,       // a piece picked up or put back
    Beschreibung,  // the board's keys, said once
    Auskunft,      // the answer to a key that asks: an overview, the game read back, the clocks, the edge
};

class TAnsager {
public:
    // fenster: the window the notifications belong to.
    explicit TAnsager(QWidget& fenster);
    ~TAnsager();
    TAnsager(const TAnsager&) = delete;
    TAnsager& operator=(const TAnsager&) = delete;

    // Sends one event for the text; an empty text announces nothing.
    void Ansagen(const QString& text, TAnsageArt art = TAnsageArt::Auskunft);

#ifdef _WIN32
    // The window's UI Automation notifications; tests put a recorder in place of the system's function.
    TUiaMelder& Uia() { return *uia_; }
#endif

private:
    QWidget& fenster_;
    // The latest notifications stay alive: a reader asks for the text after the event,
    // perhaps after the next announcement, and must still get this one's text.
    std::deque<QAccessible::Id> ansagen_;
#ifdef _WIN32
    std::unique_ptr<TUiaMelder> uia_;
#endif
};
