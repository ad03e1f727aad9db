#include "ui/fenster/statusleiste.h"

#include <QAccessibleWidget>

#include "ui/zugang/zugangsfabrik.h"

namespace {

// Between two panels, and above and below them: a panel never reaches the window's bottom border, where
// its lower edge would be lost (at a pixel ratio of 1.5 the window's last half pixel is not shown).
constexpr int Abstand = 2;

// Screen readers find the status bar by its role ("read status bar" in Orca); its panels are its children.
QAccessibleInterface* StatusleistenFabrik(const QString&, QObject* objekt) {
    auto* leiste = qobject_cast<TStatusleiste*>(objekt);
    return leiste ? new QAccessibleWidget(leiste, QAccessible::StatusBar) : nullptr;
}

}  // namespace

TStatusleiste::TStatusleiste(QWidget* eltern, const QString& name, const std::vector<TPanelVorgabe>& panels)
    : QWidget(eltern) {
    ZugangsFabrikEinrichten<StatusleistenFabrik>();
    setObjectName(name);
    setAccessibleName(QStringLiteral("Statuszeile"));
    for (const TPanelVorgabe& vorgabe : panels) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
        panel->setAlignment(vorgabe.Ausrichtung | Qt::AlignVCenter);
        panel->setTextFormat(Qt::PlainText);
        panel->setIndent(3);
        panels_.push_back(panel);
        breiten_.push_back(vorgabe.Breite);
    }
    Anordnen();
}

void TStatusleiste::PanelBreiteSetzen(int index, int breite) {
    breiten_.at(static_cast<std::size_t>(index)) = breite;
    Anordnen();
}

void TStatusleiste::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    Anordnen();
}

void TStatusleiste::Anordnen() {
    int links = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i]->setGeometry(links, Abstand, breiten_[i], height() - 2 * Abstand);
        links += breiten_[i] + Abstand;
    }
}
