/*
 * Holds the texts of the three tabs as constant arrays, joins each into one string and puts it
 * into a read-only text field of its own. The three fields lie on the same spot inside the tab
 * control, and a change of tab makes one visible and hides the others. Tab captions, fields and
 * the indices 0 to 2 in the methods below share one order and must change together.
 */
#include "ui/fenster/regelform.h"

#include <QShortcut>
#include <QStyle>
#include <array>
#include <string_view>

#include "ui/fenster/schriften.h"

namespace {

// One entry per paragraph, trailing blanks as written.
constexpr std::array<std::string_view, 21> DasSpiel{
    "Brunic ist ein schachähnliches Brettspiel für zwei ",
    "Personen, ausgedacht vom Erfinder des Spiels.",
    "",
    "Kurzerläuterung:",
    "Es wird auf einem 6x6 Felder großem Brett ",
    "gespielt. Jeder Spieler hat 12 Figuren, 6 große ",
    "und 6 kleine, davon je 2 Kreise, Dreiecke und ",
    "Quadrate.",
    "Kreise können in alle acht Richtungen ziehen, ",
    "Dreiecke nur diagonal, Quadrate nur ",
    "waagerecht und senkrecht. Kleine Figuren ",
    "können nur 1 Feld weit ziehen, große soweit ",
    "möglich.",
    "Es dürfen keine Figuren übersprungen werden. ",
    "Trifft die Figur auf eine gegnerische, wird diese ",
    "geschlagen.",
    "Gewonnen hat der Spieler, der zuerst die ",
    "gegnerische Grundline erreicht und dort nicht ",
    "(sofort) geschlagen werden kann. Eine Folge ",
    "davon ist, daß derjenige verloren hat, der keine ",
    "Figuren mehr hat.",
};

// The array's size is written out by hand: one line taken away without lowering it leaves an empty
// entry, seen as a blank line at the end, while one line too many does not compile.
constexpr std::array<std::string_view, 21> ZuMorvex{
    "Morvex kann in drei Schwierigkeitsstufen ",
    "gespielt werden.",
    "Anfänger - Die Rechentiefe beträgt zwischen 2 ",
    "und 4 Zügen. Sobald man die Regeln ",
    "verstanden hat, schlägt man Morvex.",
    "Fortgeschrittener - Die Rechentiefe besträgt bis ",
    "zu 6 Zügen. Man hat gute Chancen Morvex zu ",
    "schlagen.",
    "Profi - Rechentiefe bis zu 8 Zügen. Nicht ",
    "verzweifeln, weiter denken!",
    "",
    "Rechts in der Statuszeile wird die ",
    "Spielstandbewertung aus Sicht von Morvex",
    "angezeigt.",
    "Darüber wird der letzte Morvex Zug ",
    "angegeben, und ihr letzter Zug bzw. Zugversuch. ",
    "Ein Schlag wird mit einem '+' gekennzeichnet, ein ",
    "Grundlinienzug mit '#'.",
    "",
    "Die Uhren geben die Rechenzeit von Morvex ",
    "und Ihre benötigte Zeit in Minuten und Sekunden an.",
};

// The mouse as it always was, then the keys and the screen readers.
constexpr std::array<std::string_view, 25> Steuerung{
    "Wenn Sie sich einen Zug überlegt haben, so klicken ",
    "Sie zunächst auf das Feld auf dem die zu ziehende ",
    "Figur steht. Anschließend auf das Feld auf das die ",
    "Figur ziehen soll.",
    "",
    "Werden die Zugregeln nicht eingehalten, wird der ",
    "gewünschte Zug nicht akzeptiert, eine Meldung ",
    "erscheint in der Statuszeile.",
    "",
    "Soll die Partie vorzeitig beendet werden, ",
    "müssen Sie aufgeben. Sie können Morvex ",
    "auch ein Remie anbieten (später ",
    "mal).",
    "",
    "Es geht auch ohne Maus: Tab bringt den Fokus ",
    "auf das Brett, die Pfeiltasten wählen ein Feld, ",
    "Eingabe oder Leertaste wirken wie ein Klick, ",
    "Escape legt die gewählte Figur zurück. F10 öffnet ",
    "das Menü. G tippt einen Zug ein: zwei Felder, ",
    "dann Eingabe, etwa G C2 C3.",
    "",
    "Mit einem Bildschirmleser wie Orca oder NVDA ",
    "sagt Morvex jeden Zug an, und F1 nennt alle ",
    "Tasten; F und Umschalt+F nennen die Figuren. ",
    "Ohne ihn zeigt F1 diese Seite.",
};

// N is deduced, so arrays of 21 and of 25 lines both fit. The line break stands only between
// entries: 21 entries give 20 breaks, and an empty entry becomes a blank line.
template <std::size_t N>
QString Absaetze(const std::array<std::string_view, N>& zeilen) {
    QStringList absaetze;
    for (std::string_view zeile : zeilen)
        absaetze << QString::fromUtf8(zeile.data(), static_cast<qsizetype>(zeile.size()));
    return absaetze.join(QLatin1Char('\n'));
}

// Takes no input but is meant to be read, also with the keys and a screen reader: Tab reaches it,
// the arrow keys move the caret through it, and Tab leaves it again.
QTextEdit* TextAnlegen(QWidget* eltern, const QString& name, const QString& text, bool sichtbar) {
    auto* edit = new QTextEdit(eltern);
    edit->setObjectName(name);
    // Inside the tab control, which is 323 by 377: the text ends at y 355 and leaves 22 pixels
    // below it, where the tabs are.
    edit->setGeometry(4, 6, 315, 349);
    edit->setFont(FensterSchrift(13));
    edit->setAcceptRichText(false);
    edit->setPlainText(text);
    edit->setReadOnly(true);
    // After setReadOnly, which sets interaction flags of its own without selection by keyboard;
    // the other way round, the caret could not be moved by the arrow keys.
    edit->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setTabChangesFocus(true);
    // A field hidden here stays hidden when the window is shown; the visible one appears along
    // with its parent.
    edit->setVisible(sichtbar);
    return edit;
}

}  // namespace

TRegelForm::TRegelForm(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("RegelForm"));
    setWindowTitle(QStringLiteral("Brunic Regeln"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(323, 403);
    move(268, 165);
    setFont(FensterSchrift(11));

    // Built before the texts, which are its children and move and hide with it. The order of the
    // captions fixes the index of each tab.
    RegelTabControl =
        new TReiterfeld(this, QStringLiteral("RegelTabControl"),
                        {QStringLiteral("Das Spiel"), QStringLiteral("Zu Morvex"), QStringLiteral("Steuerung")});
    RegelTabControl->setGeometry(0, 0, 323, 377);
    RegelRichEdit = TextAnlegen(RegelTabControl, QStringLiteral("RegelRichEdit"), Absaetze(DasSpiel), true);
    HinweiseRichEdit = TextAnlegen(RegelTabControl, QStringLiteral("HinweiseRichEdit"), Absaetze(ZuMorvex), false);
    SteuerungRichEdit = TextAnlegen(RegelTabControl, QStringLiteral("SteuerungRichEdit"), Absaetze(Steuerung), false);

    // Made after the tab control, so it lies above it where the two overlap: the control reaches
    // down to y 377, the button starts at 368. The "&" makes Alt+C press it.
    SchliessenButton =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("S&chließen"), this);
    SchliessenButton->setObjectName(QStringLiteral("SchliessenButton"));
    SchliessenButton->setGeometry(221, 368, 89, 25);
    // Each call puts its second widget right behind its first, so the calls have to run along the
    // chain: button, tabs, then the three texts.
    setTabOrder(SchliessenButton, RegelTabControl->Reiterleiste());
    // The shown text follows its tab; the hidden ones are skipped.
    setTabOrder(RegelTabControl->Reiterleiste(), RegelRichEdit);
    setTabOrder(RegelRichEdit, HinweiseRichEdit);
    setTabOrder(HinweiseRichEdit, SteuerungRichEdit);

    // Connected once all three texts exist, since the slot uses each of them. No signal has set
    // the first view; it comes from the visibility given to TextAnlegen, which matches tab 0.
    connect(RegelTabControl, &TReiterfeld::ReiterGewechselt, this, &TRegelForm::GewaehltenTextZeigen);
    connect(SchliessenButton, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window like the button, from any control in it.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

// Setting the index is enough: the tab bar's change signal leads to GewaehltenTextZeigen. If the
// tab is already chosen no signal comes, and its text is already the one visible.
void TRegelForm::SteuerungZeigen() { RegelTabControl->Reiterleiste()->setCurrentIndex(2); }

void TRegelForm::GewaehltenTextZeigen() {
    const int index = RegelTabControl->TabIndex();
    // QTabBar uses -1 for no current tab; any index without a text leaves the view as it is
    // instead of hiding all three.
    if (index < 0 || index > 2) return;
    RegelRichEdit->setVisible(index == 0);
    HinweiseRichEdit->setVisible(index == 1);
    SteuerungRichEdit->setVisible(index == 2);
}
