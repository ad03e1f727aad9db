/*
 * Presents the painted board to Qt's accessibility layer as a table of cells, although the fields
 * are no widgets. The installed factory builds a TBrettZugang for a paint box that has a
 * TBrettFokus; the table then creates a TFeldZugang for a field when it is first asked for. A cell
 * holds nothing but its screen index: names, places, focus and selection are worked out at each
 * call from the focus object, the view and the game's state. Cells therefore need no updating when
 * a piece moves or the board turns.
 */
#include "ui/brettzugang.h"

#include <QAccessibleWidget>
#include <array>

#include "core/stellung.h"
#include "ui/brettansicht.h"
#include "ui/brettfokus.h"
#include "ui/zeichenflaeche.h"

// Puts colour, size and shape together, with the ending following the shape's gender: a small
// white Kreis becomes "weißer kleiner Kreis", a large one of Form Dreieck "weißes großes Dreieck".
// The field must hold a piece, since an owner other than Weiss is worded as the dark side;
// TFeldZugang::text sorts out empty fields first.
QString FigurBeschreibung(const TFeld& feld, bool rotGruen) {
    // Kreis is masculine, Quadrat and Dreieck neuter.
    const bool maennlich = feld.Form == Kreis;
    const bool weiss = feld.Besitzer == Weiss;
    const QString farbe = rotGruen ? (weiss ? QStringLiteral("grün") : QStringLiteral("rot"))
                                   : (weiss ? QStringLiteral("weiß") : QStringLiteral("schwarz"));
    const QString groesse = feld.Groesse == Gross ? QStringLiteral("groß") : QStringLiteral("klein");
    const QString endung = maennlich ? QStringLiteral("er") : QStringLiteral("es");
    // Form is used as the index into this list, so the order here has to match the values of the
    // enum, and a new shape needs an entry.
    static const std::array<QString, 3> Formen{QStringLiteral("Kreis"), QStringLiteral("Quadrat"),
                                               QStringLiteral("Dreieck")};
    return farbe + endung + QLatin1Char(' ') + groesse + endung + QLatin1Char(' ') + Formen[feld.Form];
}

namespace {

constexpr int Felder = Brettgroesse * Brettgroesse;

// One letter of a field's name: 0 the column letter, 1 the rank digit.
QString FeldtextTeil(TBrettfeld feld, std::size_t teil) {
    return QString(QChar::fromLatin1(Feldtext(feld.Zeile, feld.Spalte)[teil]));
}

// Only declared here, so the cell's methods that call into the board are defined after the board's
// class.
class TBrettZugang;

// One field; it has no object of its own, so the board keeps it.
class TFeldZugang : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The index counts screen fields row by row from 0 to 35. The reference stays valid because
    // the board deletes its cells in its own destructor.
    TFeldZugang(const TBrettZugang& brett, int index) : brett_(brett), index_(index) {}

    bool isValid() const override { return true; }
    // With no QObject behind a field, Qt cannot find the cell's parent by itself; parent() goes by
    // way of the paint box.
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
        // The result is a bare void pointer, so the cast must happen here: the table cell base
        // lies at another address than the first base class.
        return art == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Index 30 is column 30 % 6 = 0 and row 30 / 6 = 5, the bottom left cell on the screen.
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
    TBrettZugang(TZeichenflaeche* paintBox, const TBrettFokus& fokus)
        : QAccessibleWidget(paintBox, QAccessible::Table, QStringLiteral("Spielfeld")), fokus_(fokus) {}

    ~TBrettZugang() override {
        // An id of 0 belongs to a field that was never asked for. The others are registered with
        // Qt, which deletes the cell together with its entry.
        for (QAccessible::Id id : ids_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    const TBrettFokus& Fokus() const { return fokus_; }

    // Fetched anew for each question, because the geometry is a value made from the field size and
    // orientation of the moment.
    TBrettGeometrie Geometrie() const { return fokus_.Brett().Geometrie(); }

    // The field of the board under the screen field with this index (row by row from the top left).
    TBrettfeld Feld(int index) const {
        // The geometry counts screen columns and rows from 1: index 8 is column 8 % 6 + 1 = 3 in
        // row 8 / 6 + 1 = 2.
        return Geometrie().FeldAmBildschirm(QPoint(index % Brettgroesse + 1, index / Brettgroesse + 1));
    }
    // What stands on it in the game's position.
    TFeld Inhalt(TBrettfeld feld) const {
        const TSpielzustand& z = fokus_.Zustand();
        // While the pieces are hidden, every field reads as empty. Leer alone matters then; shape
        // and size are mere fillers.
        return z.FigurenZeigen ? z.Stellung(feld.Zeile, feld.Spalte) : TFeld{Kreis, Gross, Leer};
    }
    bool Ausgewaehlt(int index) const {
        const TSpielzustand& z = fokus_.Zustand();
        const TBrettfeld feld = Feld(index);
        // KlickZug counts only while a game runs with a first click made, so coordinates left from
        // earlier do not show as a selection. It is compared in board coordinates, which is why
        // the screen index is translated first.
        return z.SpielLaeuft && z.ErsterKlick && z.KlickZug.VonZeile == feld.Zeile &&
               z.KlickZug.VonSpalte == feld.Spalte;
    }
    bool Fokussiert(int index) const {
        return fokus_.PaintBox().hasFocus() && index == (fokus_.Y() - 1) * Brettgroesse + fokus_.X() - 1;
    }

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name) return QStringLiteral("Spielfeld");
        return QAccessibleWidget::text(art);
    }
    // Replaces the count of child widgets, which would offer the frame layer as a child instead of
    // the fields.
    int childCount() const override { return Felder; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= Felder) return nullptr;
        auto& id = ids_[static_cast<std::size_t>(index)];
        // Registering passes the new cell to Qt, and the remembered id makes later calls return
        // the same object. That is why ids_ is mutable in this const method.
        if (!id) id = QAccessible::registerAccessibleInterface(new TFeldZugang(*this, index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        // Searches only the cells created so far; an interface that is none of them gives -1.
        for (int i = 0; i < Felder; ++i)
            if (ids_[static_cast<std::size_t>(i)] &&
                QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(i)]) == kind)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Only the fields themselves: the frame around them holds no cell.
        const QPoint p = fokus_.PaintBox().mapFromGlobal(QPoint(x, y));
        const TBrettGeometrie geometrie = Geometrie();
        const int f = geometrie.FeldGroesse();
        // With fields of 64 pixels the cells end at pixel 383, so the closing line of the board at
        // 384 is left out, as is a board whose field size is not set yet.
        if (f <= 0 || p.x() < 0 || p.y() < 0 || p.x() >= Brettgroesse * f || p.y() >= Brettgroesse * f) return nullptr;
        const QPoint feld = geometrie.Bildschirmfeld(geometrie.FeldBei(QPointF(p)));
        return child((feld.y() - 1) * Brettgroesse + feld.x() - 1);
    }
    QAccessibleInterface* focusChild() const override {
        if (!fokus_.PaintBox().hasFocus()) return nullptr;
        return child((fokus_.Y() - 1) * Brettgroesse + fokus_.X() - 1);
    }
    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int zeile, int spalte) const override {
        // Both parts are checked on their own: row 0 with column 6 would otherwise give index 6,
        // the first cell of the next row.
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
    // The column letter and the rank digit of the field's name.
    QString columnDescription(int spalte) const override { return FeldtextTeil(Feld(spalte), 0); }
    // One cell per row is enough, as its neighbours share the rank: screen row 2 asks index 12. On
    // a turned board the digits follow by themselves.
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
    const TBrettFokus& fokus_;
    mutable std::array<QAccessible::Id, Felder> ids_{};
};

QAccessibleInterface* TFeldZugang::parent() const {
    // Asking through the paint box gives the interface Qt keeps for it, and brett_ is only const
    // here.
    return QAccessible::queryAccessibleInterface(&brett_.Fokus().PaintBox());
}

QAccessibleInterface* TFeldZugang::table() const { return parent(); }

QString TFeldZugang::text(QAccessible::Text art) const {
    if (art != QAccessible::Name) return {};
    const TBrettfeld ort = brett_.Feld(index_);
    const TFeld feld = brett_.Inhalt(ort);
    const QString name = QString::fromStdString(Feldtext(ort.Zeile, ort.Spalte)) + QStringLiteral(", ");
    if (feld.Besitzer == Leer) return name + QStringLiteral("leer");
    // The scheme is told by the colour of the white pieces, so the spoken colour agrees with the
    // painted one.
    const bool rotGruen = brett_.Fokus().Brett().Figurfarben().Weiss == FigurenRotGruen.Weiss;
    return name + FigurBeschreibung(feld, rotGruen);
}

QRect TFeldZugang::rect() const {
    const QRect flaeche = brett_.Geometrie().Feldflaeche(brett_.Feld(index_));
    // The field's rectangle is relative to the paint box, whereas screen readers expect screen
    // coordinates; only the corner needs converting.
    return QRect(brett_.Fokus().PaintBox().mapToGlobal(flaeche.topLeft()), flaeche.size());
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

// Qt calls this for other objects as well. Null means that this factory has nothing to offer, and
// Qt goes on to look elsewhere.
QAccessibleInterface* BrettZugangFabrik(const QString&, QObject* objekt) {
    auto* paintBox = qobject_cast<TZeichenflaeche*>(objekt);
    if (!paintBox) return nullptr;
    const auto* fokus = paintBox->findChild<TBrettFokus*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fokus) return nullptr;
    return new TBrettZugang(paintBox, *fokus);
}

}  // namespace

void BrettZugangEinrichten() {
    // A static local is initialised once, so repeated calls do not install the factory again.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(BrettZugangFabrik);
        return true;
    }();
    (void)eingerichtet;
}
