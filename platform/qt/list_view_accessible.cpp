// SPDX-License-Identifier: MIT

// The list view as a table for screen readers: its headings and cells, made when a reader asks
// for them and kept until the rows or columns change.

#include "platform/qt/list_view_accessible.h"

#include <unordered_map>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>

#include "platform/driver.h"
#include "platform/qt/list_view_widget.h"
#include "platform/qt/native_window.h"

namespace platform::qt {
namespace {

// Children are counted as Qt's own item views count them, the heading row first, so that the
// focus and selection events the view sends name the same cells.
int ChildIndex(int row, int column, int columns) {
    // The heading row counts as row -1. With 3 columns the headings take 0 to 2, and the cell at
    // row 1, column 2 gets (1 + 1) * 3 + 2 = 8. ListViewTable::child reverses this with 8 / 3 - 1
    // = 1 and 8 % 3 = 2, so the two must change together.
    return (row + 1) * columns + column;
}

// The rectangle has to be in the given widget's own coordinates; only its corner is mapped, the
// size carries over.
QRect OnScreen(const QWidget& widget, const QRect& rect) {
    return QRect(widget.mapToGlobal(rect.topLeft()), rect.size());
}

// The direction of the sort arrow the program set on the column's heading.
QString SortDescription(ListViewWidget* view, int column) {
    // A view without a native window counts as unsorted, and its headings get an empty
    // description.
    const NativeWindow* native = NativeWindowOf(view);
    const int arrow = native ? view::ListColumnAt(native->Handle(), column).sortArrow : 0;
    if (arrow == HDF_SORTUP) {
        return QStringLiteral("Sorted ascending");
    }
    if (arrow == HDF_SORTDOWN) {
        return QStringLiteral("Sorted descending");
    }
    return {};
}

// What the heading cells and the item cells share: the view they belong to, and the table as
// their parent.
class ListViewPart : public QAccessibleInterface {
public:
    explicit ListViewPart(ListViewWidget* view) : view(view) {}

    // A part has no QObject of its own through which Qt could find it, so the table registers it
    // and keeps its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view ? view->window()->windowHandle() : nullptr; }
    // Asked of Qt each time instead of being stored. Once the view is gone the pointer is null and
    // there is no parent.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    // The place among the table's children.
    virtual int Index() const = 0;

protected:
    // Becomes null when the view is destroyed, which is how isValid in the derived cells notices.
    QPointer<ListViewWidget> view;
};

class HeadingCell : public ListViewPart {
public:
    HeadingCell(ListViewWidget* view, int column) : ListViewPart(view), column(column) {}

    bool isValid() const override { return view && column < view->model()->columnCount(); }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    // The headings come first among the children, so the column number is already the index.
    int Index() const override { return column; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        if (kind == QAccessible::Name) {
            return view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        return kind == QAccessible::Description ? SortDescription(view, column) : QString();
    }

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QHeaderView* heading = view->header();
        // The header takes the model's column number and gives the section's present place, so
        // scrolling or moving a column is accounted for.
        const QRect section(heading->sectionViewportPosition(column), 0, heading->sectionSize(column),
                            heading->height());
        return OnScreen(*heading->viewport(), section);
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !isValid() || !view->header()->isVisible();
        return state;
    }

private:
    int column;
};

// Refers to its item by row and column numbers and reads the model afresh for each answer, keeping
// only the name last read. After rows or columns shift, the same numbers can mean another item,
// which is why the table discards its cells then.
class ItemCell : public ListViewPart, public QAccessibleTableCellInterface {
public:
    ItemCell(ListViewWidget* view, int row, int column) : ListViewPart(view), row(row), column(column) {}

    bool isValid() const override {
        return view && row < view->model()->rowCount() && column < view->model()->columnCount();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    int Index() const override { return ChildIndex(row, column, view ? view->model()->columnCount() : 0); }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) {
            return {};
        }
        // Remembers what the reader was told, for NameChanged to compare with later.
        readName = ModelIndex().data(Qt::DisplayRole).toString();
        return readName;
    }

    QRect rect() const override {
        // visualRect answers in the viewport's coordinates, so the viewport is mapped and not the
        // view, which also holds the heading.
        return isValid() ? OnScreen(*view->viewport(), view->visualRect(ModelIndex())) : QRect();
    }

    // Not transient: the cell stays the same object while its item is there, so a reader may
    // keep what it learnt of it; a changed text is announced instead.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invisible = true;
            return state;
        }
        const QModelIndex index = ModelIndex();
        // A cell scrolled wholly out of the viewport is invisible; one that still shows in part is
        // not.
        state.invisible = !view->isVisible() || !view->viewport()->rect().intersects(view->visualRect(index));
        if (index.flags() & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
            state.multiSelectable = view->selectionMode() == QAbstractItemView::MultiSelection;
            state.extSelectable = view->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        state.selected = view->selectionModel()->isSelected(index);
        // Marks the view's current cell even while the keyboard focus is elsewhere; focusChild of
        // the table tests the view's focus as well.
        state.focused = view->currentIndex() == index;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast comes before the conversion to void*, because the two base classes lie at
        // different addresses and Qt uses the pointer as the interface it asked for.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return isValid() && view->selectionModel()->isSelected(ModelIndex()); }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QAccessibleInterface* table = parent();
        // A heading's child index equals its column, so this finds the heading cell, or makes it
        // on first use.
        QAccessibleInterface* heading = table ? table->child(column) : nullptr;
        return heading ? QList<QAccessibleInterface*>{heading} : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // True when the cell now shows another text than it gave when it was last read.
    bool NameChanged() const {
        // A name that was never read needs no correction. If "Open" was read and the model now
        // says "Closed", this is true until text() reads the name again.
        return !readName.isNull() && ModelIndex().data(Qt::DisplayRole).toString() != readName;
    }

private:
    // Built for each use, since a plain model index must not be kept across changes of the model.
    // Callers need a view that still exists.
    QModelIndex ModelIndex() const { return view->model()->index(row, column); }

    int row;
    int column;
    mutable QString readName;  // null until a reader has asked for the name
};

// Answers for the whole view, reading rows, columns and selection from it on each call. Only the
// children are kept: child() makes one on first request, registers it with Qt and records its id
// in parts. The table is responsible for deleting them, which Forget does when the table's shape
// changes and when the table itself goes.
class ListViewTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListViewTable(ListViewWidget* view) : QAccessibleWidget(view, QAccessible::Table), view(view) {}
    ~ListViewTable() override { Forget(); }
    // A copy would hold the same ids and delete the same parts a second time.
    ListViewTable(const ListViewTable&) = delete;
    ListViewTable& operator=(const ListViewTable&) = delete;

    // The headings add one row: 4 rows of 3 columns give 3 * (4 + 1) = 15 children, and a list
    // without rows still has its 3 headings.
    int childCount() const override { return columnCount() * (rowCount() + 1); }

    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // The same index has to give the same object while the rows and columns stand, because the
        // name last read is stored in it.
        if (const auto known = parts.find(index); known != parts.end()) {
            return QAccessible::accessibleInterface(known->second);
        }
        // With 3 columns, index 2 is a heading, and index 7 is row 7 / 3 - 1 = 1, column 7 % 3 =
        // 1.
        QAccessibleInterface* made = index < columns
                                         ? static_cast<QAccessibleInterface*>(new HeadingCell(view, index))
                                         : new ItemCell(view, index / columns - 1, index % columns);
        // The id is the key to Qt's registry of interfaces; later lookups and the deletion in
        // Forget go through it.
        parts[index] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    int indexOfChild(const QAccessibleInterface* part) const override {
        // Parts of another list view have the same class, so the parent decides whether the part
        // is one of this table's.
        const auto* ours = dynamic_cast<const ListViewPart*>(part);
        return ours && ours->parent() == this ? ours->Index() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point(x, y);
        const QHeaderView* heading = view->header();
        // The heading and the items have separate viewports, so the screen point is mapped into
        // each, the heading first.
        const QPoint inHeading = heading->viewport()->mapFromGlobal(point);
        if (heading->isVisible() && heading->viewport()->rect().contains(inHeading)) {
            const int column = heading->logicalIndexAt(inHeading);
            // Beyond the last section the header gives -1, and there is no child to name.
            return column >= 0 ? child(column) : nullptr;
        }
        const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(point));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = view->currentIndex();
        return view->hasFocus() && current.isValid() ? cellAt(current.row(), current.column()) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Both numbers are checked here because child() checks only the total. With 3 columns, row
        // 0 and column 3 would give index 6, which is the cell at row 1, column 0.
        return row >= 0 && column >= 0 && row < rowCount() && column < columnCount()
                   ? child(ChildIndex(row, column, columnCount()))
                   : nullptr;
    }
    // Counts cells, not rows: one row selected across 3 columns counts 3.
    int selectedCellCount() const override { return static_cast<int>(Selection()->selectedIndexes().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : Selection()->selectedIndexes()) {
            cells.append(cellAt(index.row(), index.column()));
        }
        return cells;
    }
    QString columnDescription(int column) const override {
        return view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return view->model()->columnCount(); }
    int rowCount() const override { return view->model()->rowCount(); }
    QList<int> selectedColumns() const override {
        QList<int> columns;
        // Qt lists a column here only when all its rows are selected, so a single selected cell in
        // a taller list adds none.
        for (const QModelIndex& index : Selection()->selectedColumns()) {
            columns.append(index.column());
        }
        return columns;
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        // Each fully selected row comes as one index, so no row number appears twice.
        for (const QModelIndex& index : Selection()->selectedRows()) {
            rows.append(index.row());
        }
        return rows;
    }
    bool isColumnSelected(int column) const override { return Selection()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return Selection()->isRowSelected(row); }
    // The selection is the program's: it changes by the user's clicks and keys only.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Rows and columns came or went: the cells made so far may stand for other places now.
    void modelChange(QAccessibleTableModelChangeEvent*) override { Forget(); }

    // Goes through the parts made so far only, since a reader cannot hold an outdated name of a
    // cell it never asked for. Headings fail the cast and are passed over.
    void AnnounceChangedNames() const {
        for (const auto& [index, id] : parts) {
            const auto* cell = dynamic_cast<const ItemCell*>(QAccessible::accessibleInterface(id));
            if (cell && cell->NameChanged()) {
                // Reading the name stores the new text as the one last told, so the next call does
                // not announce the same change again.
                cell->text(QAccessible::Name);
                QAccessibleEvent changed(QAccessible::accessibleInterface(id), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&changed);
            }
        }
    }

private:
    QItemSelectionModel* Selection() const { return view->selectionModel(); }

    void Forget() {
        for (const auto& [index, id] : parts) {
            // This deletes the interface along with its id, so pointers that child() gave out
            // earlier must not be used afterwards.
            QAccessible::deleteAccessibleInterface(id);
        }
        parts.clear();
    }

    ListViewWidget* view;
    // Mutable because child() is const in Qt's interface and still has to record what it makes.
    mutable std::unordered_map<int, QAccessible::Id> parts;  // the headings and cells made so far, by index
};

}  // namespace

QAccessibleInterface* ListViewAccessible(QObject* object) {
    auto* view = dynamic_cast<ListViewWidget*>(object);
    // Objects of other classes get null, so a table can rely on its view being a ListViewWidget.
    return view ? new ListViewTable(view) : nullptr;
}

void AnnounceChangedCellNames(ListViewWidget* view) {
    if (!QAccessible::isActive()) {
        return;
    }
    // The query may make the table only now; it then has no cells that were read, and nothing is
    // announced.
    if (const auto* table = dynamic_cast<const ListViewTable*>(QAccessible::queryAccessibleInterface(view))) {
        table->AnnounceChangedNames();
    }
}

void AnnounceCurrentCell(ListViewWidget* view, const QModelIndex& current) {
    if (!QAccessible::isActive() || !current.isValid()) {
        return;
    }
    QAccessibleEvent focused(view, QAccessible::Focus);
    // The event names the cell by its child index, so no cell object has to be made here. The
    // index must be counted with the model's present number of columns, as child() divides by the
    // same number.
    focused.setChild(ChildIndex(current.row(), current.column(), view->model()->columnCount()));
    QAccessible::updateAccessibility(&focused);
}

}  // namespace platform::qt
