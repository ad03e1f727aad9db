// Runs work after the repaints already asked for: Qt posts a window's
// repaint at low priority, so work posted behind it at the same priority
// runs once the window shows what changed before it. The board's answer
// move is seen before it is said, and the human's move before the
// computer's turn takes the loop.
#pragma once

#include <QObject>
#include <deque>
#include <functional>

class TNachDemMalen : public QObject {
public:
    explicit TNachDemMalen(QObject* eltern = nullptr) : QObject(eltern) {}

    // In the order given; work still waiting when this object goes is dropped.
    void Einreihen(std::function<void()> arbeit);
    bool Wartet() const { return !arbeiten_.empty(); }

protected:
    bool event(QEvent* ereignis) override;

private:
    std::deque<std::function<void()>> arbeiten_;
};
