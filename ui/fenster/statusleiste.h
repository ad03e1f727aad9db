// A status bar of panels with fixed widths, side by side from the left, each
// with its own alignment, and no size grip.
#pragma once

#include <QLabel>
#include <QWidget>
#include <vector>

struct TPanelVorgabe {
    int Breite;
    Qt::Alignment Ausrichtung;
};

class TStatusleiste : public QWidget {
    Q_OBJECT

public:
    TStatusleiste(QWidget* eltern, const QString& name, const std::vector<TPanelVorgabe>& panels);

    QLabel* Panel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }
    void PanelTextSetzen(int index, const QString& text) { Panel(index)->setText(text); }
    void PanelBreiteSetzen(int index, int breite);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Anordnen();

    std::vector<QLabel*> panels_;
    std::vector<int> breiten_;
};
