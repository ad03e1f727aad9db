#include "ui/start/startmessung.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

class TErstesBildEnde : public QObject {
public:
    TErstesBildEnde(QObject* eltern, QString name) : QObject(eltern), name_(std::move(name)) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Paint || !ziel->isWidgetType() || ziel->objectName() != name_) return false;
        // The widget paints now, inside the paint pass Qt has prepared; the
        // process ends when its paintEvent has returned, before any teardown.
        ziel->event(ereignis);
        std::fflush(nullptr);
        std::_Exit(0);
    }

private:
    QString name_;
};

}  // namespace

void StartMessungEinrichten(QCoreApplication& anwendung) {
    const QString name = qEnvironmentVariable("MORVEX_STARTMESSUNG");
    if (name.isEmpty()) return;
    anwendung.installEventFilter(new TErstesBildEnde(&anwendung, name));
}
