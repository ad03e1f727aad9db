// Announcements that a screen reader speaks at once, wherever the focus is:
// the computer's move, a refused move, the end of a game. Each text becomes a
// notification of its own that reports itself shown. Orca presents a
// notification that appears, while it ignores name changes of labels and
// cells and text inserted away from the focus; Qt before 6.8 has no
// announcement event of its own.
#pragma once

#include <QAccessible>
#include <QString>
#include <deque>

class QWidget;

class TAnsager {
public:
    // fenster: the window the notifications belong to.
    explicit TAnsager(QWidget& fenster) : fenster_(fenster) {}
    ~TAnsager();
    TAnsager(const TAnsager&) = delete;
    TAnsager& operator=(const TAnsager&) = delete;

    // Sends one event for the text; an empty text announces nothing.
    void Ansagen(const QString& text);

private:
    QWidget& fenster_;
    // The latest notifications stay alive: a reader asks for the text after the event,
    // perhaps after the next announcement, and must still get this one's text.
    std::deque<QAccessible::Id> ansagen_;
};
