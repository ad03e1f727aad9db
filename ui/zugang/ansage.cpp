/*
 * Gives each announcement an accessible interface of its own, whose name is the text, and reports
 * it to assistive software as shown. Ansagen first raises the UI Automation notification on
 * Windows, then registers the interface, sends the event and drops the oldest entry beyond the
 * limit. The deque of ids is what keeps track of the interfaces for deletion.
 */
#include "ui/zugang/ansage.h"

#include <QWidget>

#ifdef _WIN32
#include "ui/zugang/uiamelder.h"
#endif

namespace {

// Enough for the announcements of several moves while a slow reader catches up.
constexpr std::size_t Aufbewahrt = 32;

// One announcement: a notification without a widget, invisible, whose name is its text.
class TAnsageZugang : public QAccessibleInterface {
public:
    TAnsageZugang(QWidget& fenster, QString text) : fenster_(fenster), text_(std::move(text)) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Looked up at each call, so no pointer to the window's interface is held that could go stale.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&fenster_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text art) const override { return art == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State zustand;
        zustand.invisible = true;
        return zustand;
    }

private:
    QWidget& fenster_;
    QString text_;
};

}  // namespace

#ifdef _WIN32
TAnsager::TAnsager(QWidget& fenster) : fenster_(fenster), uia_(std::make_unique<TUiaMelder>(fenster)) {}
#else
TAnsager::TAnsager(QWidget& fenster) : fenster_(fenster) {}
#endif

TAnsager::~TAnsager() {
    // The interfaces have no QObject whose end would remove them from Qt's registry, so they are
    // deleted by id.
    for (QAccessible::Id id : ansagen_) QAccessible::deleteAccessibleInterface(id);
}

void TAnsager::Ansagen(const QString& text, [[maybe_unused]] TAnsageArt art) {
    if (text.isEmpty()) return;
#ifdef _WIN32
    uia_->Melden(text, art);
#endif
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(new TAnsageZugang(fenster_, text));
    ansagen_.push_back(id);
    QAccessibleEvent ereignis(QAccessible::accessibleInterface(id), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&ereignis);
    // Trimming follows the event, so the new text is never the one dropped: the 33rd announcement
    // deletes the first and leaves 32.
    if (ansagen_.size() > Aufbewahrt) {
        QAccessible::deleteAccessibleInterface(ansagen_.front());
        ansagen_.pop_front();
    }
}
