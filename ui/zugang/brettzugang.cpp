/*
 * Presents the board to screen readers as a table with one cell per field, and tells them when a
 * cell changes. The factory makes a TBrettZugang for a board, which creates its TFeldZugang cells
 * on demand; both read names, focus and selection live from the board. TZellenWaechter listens to
 * the game's signals, compares each cell with what was last recorded and sends events for the
 * differences. Cells are addressed by table index in the interfaces but by field number in the
 * watcher's record, and TBrettGeometrie converts between the two.
 */
#include "ui/zugang/brettzugang.h"

#include <QAccessibleWidget>
#include <array>
#include <optional>
#include <span>

#include "core/stellung.h"
#include "ui/brett/brett.h"
#include "ui/partie/partie.h"
#include "ui/worte/figurtexte.h"
#include "ui/zugang/zugangsfabrik.h"

QString FeldName(const TSpielzustand& zustand, TFarbwahl figurfarben, TFeldNr feld) {
    const QString name = QString::fromStdString(Feldtext(feld)) + QStringLiteral(", ");
    const TFigur& inhalt = zustand.Stellung[feld];
    // Before a game has started, each field reads as empty whatever the position holds.
    if (!zustand.SpielGestartet || inhalt.Besitzer == Leer) return name + QStringLiteral("leer");
    return name + FigurBeschreibung(inhalt, figurfarben);
}

QString FeldName(const TBrett& brett, TFeldNr feld) {
    return FeldName(brett.Zustand(), brett.Farbschema().Figuren, feld);
}

QString Zellname(const TBrett& brett, TFeldNr feld) {
    const QString name = FeldName(brett, feld);
    // With nothing selected the optional is empty and equals no field, so the suffix is left out.
    return brett.Auswahl() == feld ? name + QStringLiteral(", gewählt") : name;
}

namespace {

constexpr int Felder = Brettgroesse * Brettgroesse;

int Fokusindex(const TBrett& brett) { return TBrettGeometrie::Zellindex(brett.Fokusfeld()); }

// One letter of a field's name: 0 the column letter, 1 the rank digit.
QString FeldtextTeil(TFeldNr feld, std::size_t teil) { return QString(QChar::fromLatin1(Feldtext(feld)[teil])); }

class TBrettZugang;

// One field; it has no object of its own, so the board keeps it.
class TFeldZugang : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The cell keeps a reference to its board interface and must not outlive it; the destructor of
    // TBrettZugang sees to that.
    TFeldZugang(const TBrettZugang& brett, int index) : brett_(brett), index_(index) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text art) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType art) override {
        // The cast matters: the table-cell base may lie at another address than the object itself,
        // and a plain this would lose that offset once turned into void*.
        return art == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Cells are numbered row by row from 0, so index Brettgroesse + 2 is column 2 of row 1. cellAt
    // does the reverse.
    int columnIndex() const override { return index_ % Brettgroesse; }
    int rowIndex() const override { return index_ / Brettgroesse; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    const TBrettZugang& brett_;
    int index_;
};

class TBrettZugang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TBrettZugang(TBrett* brett)
        : QAccessibleWidget(brett, QAccessible::Grouping, QStringLiteral("Spielfeld")), brett_(*brett) {}

    // Cells are registered with Qt by id and have no QObject, so they are removed here. An id of 0
    // marks a cell that was never asked for.
    ~TBrettZugang() override {
        for (QAccessible::Id id : ids_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    const TBrett& Brett() const { return brett_; }

    static TFeldNr Feld(int index) { return TBrettGeometrie::FeldDerZelle(index); }
    bool Ausgewaehlt(int index) const { return brett_.Auswahl() == Feld(index); }
    // The board remembers a focus field even without keyboard focus, so hasFocus() is needed too,
    // or a cell would claim focus while another widget has it.
    bool Fokussiert(int index) const { return brett_.hasFocus() && index == Fokusindex(brett_); }

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name) return QStringLiteral("Spielfeld");
        return QAccessibleWidget::text(art);
    }
    int childCount() const override { return Felder; }
    // Creates the cell at its first request and keeps its id, so later requests return the same
    // interface. This identity is what indexOfChild relies on.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= Felder) return nullptr;
        auto& id = ids_[static_cast<std::size_t>(index)];
        if (!id) id = QAccessible::registerAccessibleInterface(new TFeldZugang(*this, index));
        return QAccessible::accessibleInterface(id);
    }
    // Only cells that already exist are compared, since kind cannot be one that was never created;
    // searching therefore creates none.
    int indexOfChild(const QAccessibleInterface* kind) const override {
        for (int i = 0; i < Felder; ++i)
            if (ids_[static_cast<std::size_t>(i)] &&
                QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(i)]) == kind)
                return i;
        return -1;
    }
    // x and y are screen coordinates and are mapped into the widget before the geometry is asked.
    // A point off the playing area has no field, so it yields null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = brett_.mapFromGlobal(QPoint(x, y));
        const TBrettGeometrie geometrie = brett_.Geometrie();
        return geometrie.AufDemBrett(p) ? child(TBrettGeometrie::Zellindex(geometrie.FeldBei(p))) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return brett_.hasFocus() ? child(Fokusindex(brett_)) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int zeile, int spalte) const override {
        if (zeile < 0 || zeile >= Brettgroesse || spalte < 0 || spalte >= Brettgroesse) return nullptr;
        return child(zeile * Brettgroesse + spalte);
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> zellen;
        for (int i = 0; i < Felder; ++i)
            if (Ausgewaehlt(i)) zellen.append(child(i));
        return zellen;
    }
    // The column letter and the rank digit of the field's name: "F" and "3" for F3.
    QString columnDescription(int spalte) const override { return FeldtextTeil(Feld(spalte), 0); }
    // The row's first cell stands for the row; columnDescription likewise uses the cell of row 0,
    // whose index equals the column.
    QString rowDescription(int zeile) const override { return FeldtextTeil(Feld(zeile * Brettgroesse), 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Brettgroesse; }
    int rowCount() const override { return Brettgroesse; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Selecting is done by playing: Enter on the focus field.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const TBrett& brett_;
    // Mutable because child() is const yet fills it in; the initial zeros mean not yet registered.
    mutable std::array<QAccessible::Id, Felder> ids_{};
};

QAccessibleInterface* TFeldZugang::parent() const { return QAccessible::queryAccessibleInterface(brett_.object()); }

QAccessibleInterface* TFeldZugang::table() const { return parent(); }

QString TFeldZugang::text(QAccessible::Text art) const {
    return art == QAccessible::Name ? Zellname(brett_.Brett(), brett_.Feld(index_)) : QString();
}

// Readers expect screen coordinates, so the corner is mapped while the size stays as the geometry
// gives it.
QRect TFeldZugang::rect() const {
    const QRect flaeche = brett_.Brett().Geometrie().Feldflaeche(brett_.Feld(index_));
    return QRect(brett_.Brett().mapToGlobal(flaeche.topLeft()), flaeche.size());
}

QAccessible::State TFeldZugang::state() const {
    QAccessible::State zustand;
    zustand.focusable = true;
    zustand.selectable = true;
    zustand.focused = brett_.Fokussiert(index_);
    zustand.selected = brett_.Ausgewaehlt(index_);
    return zustand;
}

bool TFeldZugang::isSelected() const { return brett_.Ausgewaehlt(index_); }

QAccessibleInterface* BrettZugangFabrik(const QString&, QObject* objekt) {
    auto* brett = qobject_cast<TBrett*>(objekt);
    // Null tells Qt that this factory does not handle the object.
    return brett ? new TBrettZugang(brett) : nullptr;
}

// Screen readers follow the focused cell of the board's table.
void FokusMelden(TBrett* brett) {
    // Without an active accessibility client there is nobody to tell, so no event is built.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent ereignis(brett, QAccessible::Focus);
    // The event names the board as object and the cell as child, with the same index that child()
    // takes.
    ereignis.setChild(Fokusindex(*brett));
    QAccessible::updateAccessibility(&ereignis);
}

// Remembers what each field's cell was last told to be, and tells a cell's new
// name or selection once: a move names its two fields, a selection its one; a
// new game or position and the colours may change them all.
class TZellenWaechter : public QObject {
public:
    // Names and selection are recorded before the signals are connected, so the first signal
    // reports only real differences. The board is the QObject parent and deletes the watcher.
    TZellenWaechter(TBrett& brett, const TSpielSignale& signale) : QObject(&brett), brett_(brett) {
        for (int nr = 0; nr < Felder; ++nr) namen_[static_cast<std::size_t>(nr)] = Zellname(brett, TFeldNr(nr));
        auswahl_ = brett.Auswahl();
        connect(&signale, &TSpielSignale::SpielBegonnen, this, &TZellenWaechter::AlleAbgleichen);
        connect(&signale, &TSpielSignale::StellungGeaendert, this, &TZellenWaechter::AlleAbgleichen);
        connect(&brett, &TBrett::FarbenGeaendert, this, &TZellenWaechter::AlleAbgleichen);
        // A move checks only its two fields, which spares comparing the whole board at each ply.
        connect(&signale, &TSpielSignale::ZugGespielt, this, [this](const TGespielterZug& zug) {
            Abgleichen(std::array{zug.Zug.Von, zug.Zug.Nach});
        });
        connect(&signale, &TSpielSignale::AuswahlGeaendert, this,
                [this](TFeldNr feld) { Abgleichen(std::array{feld}); });
    }

private:
    // The event goes to the field's cell: only here does the watcher need the cell's number.
    void Melden(QAccessibleEvent& ereignis, TFeldNr feld) {
        ereignis.setChild(TBrettGeometrie::Zellindex(feld));
        // The check for a client sits here and not in Abgleichen, so the record stays current
        // while nobody listens, and a reader started later is not sent old changes.
        if (QAccessible::isActive()) QAccessible::updateAccessibility(&ereignis);
    }

    void AlleAbgleichen() {
        std::array<TFeldNr, Felder> alle{};
        // Filled by cell index rather than by field number, so the events go out row by row.
        for (int zelle = 0; zelle < Felder; ++zelle)
            alle[static_cast<std::size_t>(zelle)] = TBrettGeometrie::FeldDerZelle(zelle);
        Abgleichen(alle);
    }

    // felder: the fields whose names may have changed, in the table's order of their cells.
    void Abgleichen(std::span<const TFeldNr> felder) {
        // The focused cell changes only by what an announcement says already (a move, a piece picked up or put
        // back, a new game); a reader speaks the focused cell's new name as well, and ahead of the computer's
        // answer. Its name is new all the same when asked.
        const bool fokussiert = brett_.hasFocus();
        const TFeldNr fokus = brett_.Fokusfeld();
        for (const TFeldNr feld : felder) {
            QString name = Zellname(brett_, feld);
            QString& alt = namen_[static_cast<std::size_t>(feld.Nr)];
            // An unchanged name sends nothing, so overlapping signals for one change do not make a
            // reader repeat it.
            if (name == alt) continue;
            // Stored before the focus test below: a change skipped on the focused cell counts as
            // known and is not reported late once the focus has moved on.
            alt = std::move(name);
            if (fokussiert && feld == fokus) continue;
            QAccessibleEvent ereignis(&brett_, QAccessible::NameChanged);
            Melden(ereignis, feld);
        }
        // The selection is compared at each call, whichever fields were passed, so a move that
        // also clears it is covered. Whichever signal comes first reports the change, and the next
        // one finds auswahl_ up to date.
        const std::optional<TFeldNr> auswahl = brett_.Auswahl();
        if (auswahl == auswahl_) return;
        // The cell that lost the selection first, then the one that has it.
        for (const std::optional<TFeldNr> feld : {auswahl_, auswahl}) {
            // Going from A2 to B3 sends events for both cells; picking up the first piece or
            // putting it back leaves one side empty and sends them for one cell.
            if (!feld) continue;
            QAccessible::State ausgewaehlt;
            // The state in this event marks which flags changed, not their new values, so it is
            // true for the deselected cell as well. The reader gets the current value from the
            // cell's state().
            ausgewaehlt.selected = true;
            QAccessibleStateChangeEvent zustand(&brett_, ausgewaehlt);
            Melden(zustand, *feld);
            // Qt's AT-SPI bridge turns this one into the cell's "selected" state change.
            QAccessibleEvent auswahlEreignis(&brett_, QAccessible::Selection);
            Melden(auswahlEreignis, *feld);
        }
        auswahl_ = auswahl;
    }

    TBrett& brett_;
    std::array<QString, Felder> namen_;  // by field number
    std::optional<TFeldNr> auswahl_;
};

}  // namespace

// Call this once per board: a second call would add another watcher, and each change would be told
// twice.
void BrettZugangEinrichten(TBrett& brett, const TPartie& partie) {
    const TSpielSignale& signale = partie.Signale();
    ZugangsFabrikEinrichten<BrettZugangFabrik>();
    QObject::connect(&brett, &TBrett::FokusGewandert, &brett, [&brett] { FokusMelden(&brett); });
    // No pointer is kept because the watcher belongs to the board through its QObject parent.
    new TZellenWaechter(brett, signale);
}
