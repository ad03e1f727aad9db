/*
 * Collects a move typed key by key and plays it through a callback once the rules allow it.
 * Opening installs an application-wide event filter, which sorts each key press into a typed
 * character, a deletion, a cancel or the finish. The characters gather in text_, whose length
 * alone tells what may come next, and finishing turns them into fields and checks them against the
 * game. Whatever ends the entry goes through Schliessen, so that the filter and offen_ change
 * together.
 */
#include "ui/fenster/zugeingabe.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>
#include <utility>

#include "core/stellung.h"
#include "core/zugpruefung.h"
#include "spiel/spielzustand.h"
#include "ui/worte/meldungstexte.h"
#include "ui/zugang/ansage.h"
#include "ui/zugang/lesertasten.h"

namespace {

// "c2" as the field C2; the characters are checked as they come.
TFeldNr Feld(const QString& text) {
    // Rows count from the top while ranks count from the bottom: with a board size of 6, "c2"
    // gives column 3 and row 6 + 1 - 2 = 5.
    const int spalte = text.at(0).unicode() - 'a' + 1;
    const int rang = text.at(1).unicode() - '0';
    return TFeldNr(Brettgroesse + 1 - rang, spalte);
}

QString Feldwort(TFeldNr feld) { return QString::fromStdString(Feldtext(feld)); }

// "C2 C3" for "c2c3", "C" for "c".
QString Gelesen(const QString& text) {
    // Steps by whole fields; mid stops at the end of the text, so a half-typed "c2c" reads "C2 C".
    QStringList felder;
    for (qsizetype i = 0; i < text.size(); i += 2) felder << text.mid(i, 2).toUpper();
    return felder.join(QLatin1Char(' '));
}

// These keys arrive as presses of their own. Shift alone carries no text and would otherwise draw
// the help sentence before the letter it belongs to.
bool IstModifikator(int taste) {
    return taste == Qt::Key_Shift || taste == Qt::Key_Control || taste == Qt::Key_Alt || taste == Qt::Key_Meta ||
           taste == Qt::Key_AltGr || taste == Qt::Key_CapsLock || taste == Qt::Key_Insert;
}

}  // namespace

TZugeingabe::TZugeingabe(QWidget& fenster, const TSpielzustand& zustand, TAnsager& ansager,
                         const TLesertasten& lesertasten, std::function<void(TFeldzug)> ziehen,
                         std::function<void()> ohneZugrecht)
    : QObject(&fenster),
      fenster_(fenster),
      zustand_(zustand),
      ansager_(ansager),
      lesertasten_(lesertasten),
      ziehen_(std::move(ziehen)),
      ohneZugrecht_(std::move(ohneZugrecht)) {}

// The filter is installed only while the entry is open, and at shutdown the application object may
// already be gone.
TZugeingabe::~TZugeingabe() {
    if (offen_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

// Called again while open, it starts the entry afresh: the text is emptied and the opening
// announced again, but the filter stays as it is.
void TZugeingabe::Oeffnen() {
    text_.clear();
    ansager_.Ansagen(QStringLiteral("Zugeingabe."));
    if (offen_) return;
    offen_ = true;
    // Before the window's shortcuts and whichever widget has the focus.
    QCoreApplication::instance()->installEventFilter(this);
}

// Says nothing itself, since the callers have different things to announce. It empties text_, so
// whoever still needs the text takes it first.
void TZugeingabe::Schliessen() {
    if (!offen_) return;
    offen_ = false;
    text_.clear();
    QCoreApplication::instance()->removeEventFilter(this);
}

// Sees the events of every object in the application, hence the checks on type and window; true
// swallows the event, false lets it go on.
bool TZugeingabe::eventFilter(QObject*, QEvent* ereignis) {
    const bool override = ereignis->type() == QEvent::ShortcutOverride;
    if (!override && ereignis->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    // A screen reader's keys stay its own; another window's keys stay that window's.
    if (IstModifikator(taste->key()) || lesertasten_.Gehalten() || !fenster_.isActiveWindow()) return false;
    // A menu's key ends the entry and goes on.
    if (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        Schliessen();
        return false;
    }
    // Qt asks with ShortcutOverride before it sends the KeyPress. Handling the key in both passes
    // would enter each character twice.
    if (override) {
        // The key comes as a key press, here, and no shortcut takes it.
        ereignis->accept();
        return true;
    }
    switch (taste->key()) {
        case Qt::Key_Escape:
            Schliessen();
            ansager_.Ansagen(QStringLiteral("Zugeingabe abgebrochen."));
            return true;
        case Qt::Key_Enter:
            // The keypad's Enter is a screen reader's own key while one listens.
            if (QAccessible::isActive()) return true;
            [[fallthrough]];
        case Qt::Key_Return: Abschliessen(); return true;
        case Qt::Key_Backspace: Loeschen(); return true;
        // Swallowed without a word, so "c2 c3" may be typed with its space and a focused button is
        // not pressed by it.
        case Qt::Key_Space: return true;
        default: break;
    }
    // Lower case here lets the range checks and Feld deal with one form only. Keys without a
    // printable character, such as the arrows, get the help sentence instead.
    if (taste->text().size() == 1 && taste->text().at(0).isPrint())
        Zeichen(taste->text().at(0).toLower());
    else
        ansager_.Ansagen(QStringLiteral("Zugeingabe: Felder wie C2 C3, Eingabe zieht, Escape bricht ab."));
    return true;
}

// A column's letter where a field starts, a row's digit after it; each field said back when it is complete.
void TZugeingabe::Zeichen(QChar zeichen) {
    if (text_.size() == 4) {
        ansager_.Ansagen(QStringLiteral("Schon zwei Felder: %1. Eingabe zieht.").arg(Gelesen(text_)));
        return;
    }
    // Lengths 0 and 2 wait for a column, 1 and 3 for a row: after "c2c" only a digit fits. A
    // refused character leaves text_ unchanged, so this order holds.
    const bool spalte = text_.size() % 2 == 0;
    const QString gross = QString(zeichen).toUpper();
    if (spalte && (zeichen < QLatin1Char('a') || zeichen > QLatin1Char('f'))) {
        ansager_.Ansagen(QStringLiteral("%1 ist keine Spalte, Spalten sind A bis F.").arg(gross));
        return;
    }
    if (!spalte && (zeichen < QLatin1Char('1') || zeichen > QLatin1Char('6'))) {
        ansager_.Ansagen(QStringLiteral("%1%2 ist kein Feld, Reihen sind 1 bis 6.").arg(text_.back().toUpper(), gross));
        return;
    }
    text_ += zeichen;
    if (!spalte) ansager_.Ansagen(Feldwort(Feld(text_.right(2))) + QLatin1Char('.'));
}

void TZugeingabe::Loeschen() {
    // Takes back one character, not a whole field: "c2c3" becomes "c2c" and is read as "C2 C.".
    if (!text_.isEmpty()) text_.chop(1);
    ansager_.Ansagen(text_.isEmpty() ? QStringLiteral("Zugeingabe leer.") : Gelesen(text_) + QLatin1Char('.'));
}

// Tries each field of the board as the origin. zug is overwritten by every hit, so it counts only
// when the result is true; warum is set only when it is false.
bool TZugeingabe::ZugZumZiel(TFeldNr ziel, TFeldzug& zug, QString& warum) const {
    QStringList von;
    for (int nr = 0; nr < Brettgroesse * Brettgroesse; ++nr) {
        const TFeldzug versuch{TFeldNr(nr), ziel};
        if (zustand_.Stellung[versuch.Von].Besitzer != zustand_.AmZug) continue;
        if (ZugPruefen(zustand_.Stellung, versuch, zustand_.AmZug) != TRegelbruch::Keiner) continue;
        von << Feldwort(versuch.Von);
        zug = versuch;
    }
    if (von.size() == 1) return true;
    // With origins A1, B2 and C3 the list reads "A1, B2 und C3"; the last one is split off for the
    // "und".
    warum = von.isEmpty() ? QStringLiteral("Keine deiner Figuren kann nach %1 ziehen.").arg(Feldwort(ziel))
                          : QStringLiteral("Nach %1 können %2 und %3 ziehen, gib beide Felder ein.")
                                .arg(Feldwort(ziel), von.mid(0, von.size() - 1).join(QStringLiteral(", ")), von.last());
    return false;
}

// Refused or played, the entry closes: the next try starts with G again.
void TZugeingabe::Abschliessen() {
    // Taken out before Schliessen, which would empty it.
    const QString text = std::exchange(text_, QString());
    Schliessen();
    // Checked at Enter, not at opening, because the game can end or the turn can pass while the
    // entry is open.
    if (!zustand_.SpielLaeuft || !zustand_.SpielerAmZug()) {
        ohneZugrecht_();
        return;
    }
    // Lengths 1 and 3 end in a column without its row, and Feld needs both characters.
    if (text.size() != 2 && text.size() != 4) {
        ansager_.Ansagen(text.isEmpty()
                             ? QStringLiteral("Kein Zug eingegeben.")
                             : QStringLiteral("%1 ist kein Zug: zwei Felder, etwa C2 C3.").arg(Gelesen(text)));
        return;
    }
    // For a target alone, left and right are the same two characters: "d4" gives D4 twice, and
    // ZugZumZiel then puts in the real origin.
    TFeldzug zug{Feld(text.left(2)), Feld(text.right(2))};
    if (text.size() == 2) {
        QString warum;
        if (!ZugZumZiel(zug.Nach, zug, warum)) {
            ansager_.Ansagen(warum);
            return;
        }
    }
    // The piece is checked before the move, so a wrong origin is refused with its own reason.
    TRegelbruch bruch = FigurPruefen(zustand_.Stellung, zug.Von, zustand_.AmZug);
    if (bruch == TRegelbruch::Keiner) bruch = ZugPruefen(zustand_.Stellung, zug, zustand_.AmZug);
    if (bruch != TRegelbruch::Keiner) {
        ansager_.Ansagen(QStringLiteral("%1 nach %2: %3")
                             .arg(Feldwort(zug.Von), Feldwort(zug.Nach), QString::fromStdString(Regelsatz(bruch))));
        return;
    }
    ziehen_(zug);
}
