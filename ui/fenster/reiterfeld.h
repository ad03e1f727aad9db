// A tab control: a row of tabs under a framed client area. It has no pages of
// its own; its owner shows and hides the controls inside when the tab changes.
#pragma once

#include <QFrame>
#include <QStringList>
#include <QTabBar>

class TReiterfeld : public QWidget {
    Q_OBJECT

public:
    TReiterfeld(QWidget* eltern, const QString& name, const QStringList& reiter);

    int TabIndex() const { return reiterleiste_->currentIndex(); }
    QTabBar* Reiterleiste() const { return reiterleiste_; }

signals:
    // Another tab was chosen.
    void ReiterGewechselt();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Anordnen();

    QFrame* rahmen_;
    QTabBar* reiterleiste_;
};
