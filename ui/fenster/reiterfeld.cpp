/*
 * Draws a raised frame with a row of tabs along its lower edge and passes tab changes on as
 * ReiterGewechselt; what belongs to a tab is shown and hidden by the user of the class.
 */
#include "ui/fenster/reiterfeld.h"

TReiterfeld::TReiterfeld(QWidget* eltern, const QString& name, const QStringList& reiter) : QWidget(eltern) {
    setObjectName(name);
    // Created first, so that the controls placed inside lie above it.
    rahmen_ = new QFrame(this);
    rahmen_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    reiterleiste_ = new QTabBar(this);
    reiterleiste_->setShape(QTabBar::RoundedSouth);
    reiterleiste_->setDrawBase(false);
    reiterleiste_->setExpanding(false);
    for (const QString& text : reiter) reiterleiste_->addTab(text);
    reiterleiste_->setCurrentIndex(0);
    // Connected after the tabs are in, so filling the bar reports no change.
    connect(reiterleiste_, &QTabBar::currentChanged, this, &TReiterfeld::ReiterGewechselt);
    Anordnen();
}

void TReiterfeld::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    Anordnen();
}

void TReiterfeld::Anordnen() {
    const int reiterHoehe = reiterleiste_->sizeHint().height();
    // With a height of 377 and tabs 24 high, the tabs start at 353 and the frame is 354 high: they
    // overlap by one pixel, leaving no gap.
    const int oben = height() - reiterHoehe;
    rahmen_->setGeometry(0, 0, width(), oben + 1);
    reiterleiste_->setGeometry(2, oben, width() - 4, reiterHoehe);
    rahmen_->lower();
}
