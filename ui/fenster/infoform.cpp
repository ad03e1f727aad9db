/*
 * Builds the whole about window in its constructor: a logo at the left and seven text lines at
 * fixed pixel positions, each made by one helper. After that only two connections act: a timer
 * that hides the window and Escape, which closes it.
 */
#include "ui/fenster/infoform.h"

#include <QShortcut>

#include "ui/brett/bilder.h"
#include "ui/brett/farben.h"
#include "ui/fenster/schriften.h"

namespace {

QLabel* ZeileAnlegen(QWidget* eltern, const QString& name, int links, int oben, const QString& text,
                     const QFont& schrift, TFarbe farbe = FarbeSchwarz) {
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(schrift);
    // A changed copy of the label's own palette: only the text colour differs, the other roles
    // stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QFarbe(farbe));
    label->setPalette(palette);
    label->move(links, oben);
    // Needs the text and font set above, since the label's size is worked out from them.
    label->adjustSize();
    // Tab walks the lines, so that a screen reader reads each one.
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Must follow the interaction flags: setting those makes QLabel choose a focus policy itself,
    // which would replace this one and take the line out of the Tab order.
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

}  // namespace

TInfoForm::TInfoForm(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("InfoForm"));
    setWindowTitle(QStringLiteral("Morvex "));
    // A dialog border: not resizable, only a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(649, 339);
    move(204, 165);
    setFont(FensterSchrift(11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QFarbe(FarbeAqua));
    setPalette(palette);
    setAutoFillBackground(true);

    // The logo's transparent pixels let the window colour through.
    Logo = new QLabel(this);
    Logo->setObjectName(QStringLiteral("Logo"));
    Logo->setGeometry(24, 40, 188, 237);
    Logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Logo->setPixmap(LogoBild());

    // Qt's Tab order follows the order of creation, so the lines are made from top to bottom, from
    // y 29 to y 296. A new line belongs at its place in this sequence, or a screen reader meets it
    // out of turn.
    NameZeile = ZeileAnlegen(this, QStringLiteral("NameZeile"), 232, 29, QStringLiteral("Morvex "),
                             TitelSchrift(48, true), FarbeBlau);
    SpielZeile = ZeileAnlegen(this, QStringLiteral("SpielZeile"), 232, 104,
                              QStringLiteral("Brunic – ein Brettspiel für zwei"), ZeilenSchrift(21));
    GegnerZeile = ZeileAnlegen(this, QStringLiteral("GegnerZeile"), 281, 136,
                               QStringLiteral("gegen den Computer gespielt"), ZeilenSchrift(21));
    VersionZeile =
        ZeileAnlegen(this, QStringLiteral("VersionZeile"), 336, 168, QStringLiteral("Version 1.0"), ZeilenSchrift(21));
    MacherZeile = ZeileAnlegen(this, QStringLiteral("MacherZeile"), 216, 216,
                               QStringLiteral("Programm, Bewertungstabellen und Suche: das Morvex-Team. "
                                              "Die Regeln stehen im Fenster „Regeln“."),
                               ZeilenSchrift(15));
    // The helper sized the label without wrapping. With the width held at 421, from x 216 to 637
    // of the window's 649, the second adjustSize finds the height of the wrapped text.
    MacherZeile->setWordWrap(true);
    MacherZeile->setFixedWidth(421);
    MacherZeile->adjustSize();
    WunschZeile = ZeileAnlegen(this, QStringLiteral("WunschZeile"), 335, 256, QStringLiteral("Viel Spaß beim Spielen!"),
                               ZeilenSchrift(21), FarbeBlau);
    TeamZeile = ZeileAnlegen(this, QStringLiteral("TeamZeile"), 289, 296, QStringLiteral("Das Morvex-Team"),
                             ZeilenSchrift(21), FarbeBlau);

    // Counts from the window's creation, whether it is shown or not.
    AusblendTakt = new QTimer(this);
    AusblendTakt->setObjectName(QStringLiteral("AusblendTakt"));
    AusblendTakt->setSingleShot(true);
    connect(AusblendTakt, &QTimer::timeout, this, &QWidget::hide);
    // In milliseconds. A window first shown eight seconds after its creation vanishes two seconds
    // later; one shown after the timer has fired stays until it is closed.
    AusblendTakt->start(10000);
    // The window has no button: Escape closes it as its close box does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}
