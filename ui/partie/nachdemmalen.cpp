/*
 * Keeps jobs in a queue and posts one low-priority event for each, so that every event delivered
 * runs the oldest job.
 */
#include "ui/partie/nachdemmalen.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Registered at run time, so the number collides with no other registered event type.
const QEvent::Type Arbeitsereignis = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

void TNachDemMalen::Einreihen(std::function<void()> arbeit) {
    arbeiten_.push_back(std::move(arbeit));
    QCoreApplication::postEvent(this, new QEvent(Arbeitsereignis), Qt::LowEventPriority);
}

bool TNachDemMalen::event(QEvent* ereignis) {
    if (ereignis->type() != Arbeitsereignis) return QObject::event(ereignis);
    if (arbeiten_.empty()) return true;
    // Taken out first: the work may queue more.
    const std::function<void()> arbeit = std::move(arbeiten_.front());
    // Removed before it runs, so a job that queues another leaves the front entry correct.
    arbeiten_.pop_front();
    arbeit();
    return true;
}
