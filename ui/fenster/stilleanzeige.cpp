#include "ui/fenster/stilleanzeige.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "ui/zugang/zugangsfabrik.h"

namespace {

constexpr char StillMerkmal[] = "morvexStill";

class TStilleAnzeige : public QAccessibleWidget {
public:
    explicit TStilleAnzeige(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // The visible text, not the fixed accessible name that only keeps the label quiet.
    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(art);
    }
};

QAccessibleInterface* StilleAnzeigeFabrik(const QString&, QObject* objekt) {
    auto* label = qobject_cast<QLabel*>(objekt);
    if (!label || !label->property(StillMerkmal).toBool()) return nullptr;
    return new TStilleAnzeige(label);
}

}  // namespace

void AnzeigeStillSchalten(QLabel& label) {
    ZugangsFabrikEinrichten<StilleAnzeigeFabrik>();
    label.setProperty(StillMerkmal, true);
    // A label with an accessible name of its own sends no name change when its text changes.
    label.setAccessibleName(label.objectName());
    // Setting the text has already made the ordinary interface; the next query goes through the factory.
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(&label))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}
