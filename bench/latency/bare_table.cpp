// SPDX-License-Identifier: MIT

// The yardstick for input latency: a plain Qt main window with the editor's menu bar and a sortable
// seven-column table holding the same recipe file's text as the editor shows, with Insert and
// Delete on the same keys. It is what a straightforward Qt program of the editor would paint.

#include <fstream>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleHints>
#include <QTableWidget>

namespace {

constexpr int NAME_CHARS = 44;
constexpr int INDEX_CHARS = 4;
constexpr int RECORD_CHARS = 142;
constexpr int NAME_COLUMN_WIDTH = 200;
constexpr int HEADING_PADDING = 15;

using Row = std::vector<QString>;

QString Field(const std::string& record, size_t start, size_t length) {
    return QString::fromLatin1(record.substr(start, length)).trimmed();
}

// An index of 0 means no producer and shows as an empty cell.
QString IndexField(const std::string& record, size_t start) {
    const QString index = Field(record, start, INDEX_CHARS);
    return index == QLatin1String("0") ? QString() : index;
}

std::vector<Row> ReadRecipes(const char* path) {
    std::vector<Row> rows;
    std::ifstream file(path, std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() != RECORD_CHARS) {
            continue;
        }
        const size_t on = NAME_CHARS + INDEX_CHARS;
        const size_t produce = 2 * on;
        rows.push_back(
            {QString::number(rows.size() + 1), Field(line, 0, NAME_CHARS), IndexField(line, NAME_CHARS),
             Field(line, on, NAME_CHARS), IndexField(line, on + NAME_CHARS), Field(line, produce, NAME_CHARS),
             line[produce + NAME_CHARS] == 'T' ? QStringLiteral("True") : QStringLiteral("False")});
    }
    return rows;
}

// The row number is held as a number, so that its column sorts as the editor sorts it.
void SetRow(QTableWidget& table, int row, const Row& cells) {
    auto* number = new QTableWidgetItem;
    number->setData(Qt::DisplayRole, cells[0].toInt());
    table.setItem(row, 0, number);
    for (int column = 1; column < static_cast<int>(cells.size()); ++column) {
        table.setItem(row, column, new QTableWidgetItem(cells[static_cast<size_t>(column)]));
    }
}

QAction* AddItem(QMenu* menu, const char* text, const QKeySequence& key = {}) {
    QAction* action = menu->addAction(QString::fromLatin1(text));
    action->setShortcut(key);
    return action;
}

// Home and End go to the first and the last row, as in the editor's list, not along the row.
class Table : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (action == MoveHome || action == MoveEnd) {
            modifiers |= Qt::ControlModifier;
        }
        return QTableWidget::moveCursor(action, modifiers);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The editor sorts on every click of a heading, however quick: so must the yardstick, which the
    // benchmark clicks more often than a double-click's interval.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(1);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare table"));

    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    AddItem(file, "&New...", QKeySequence(QStringLiteral("Ctrl+N")));
    AddItem(file, "&Open...", QKeySequence(QStringLiteral("Ctrl+O")));
    AddItem(file, "&Save", QKeySequence(QStringLiteral("Ctrl+S")));
    AddItem(file, "Save &As...");
    file->addSeparator();
    QObject::connect(AddItem(file, "E&xit"), &QAction::triggered, &app, &QApplication::quit);
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    AddItem(edit, "&Undo", QKeySequence(QStringLiteral("Ctrl+Z")));
    edit->addSeparator();
    QAction* insert = AddItem(edit, "&Insert Row", QKeySequence(Qt::Key_Insert));
    QAction* remove = AddItem(edit, "&Delete Row", QKeySequence(Qt::Key_Delete));
    AddItem(edit, "&Edit Row...", QKeySequence(QStringLiteral("Ctrl+E")));
    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    AddItem(tools, "Show &Recipe...", QKeySequence(QStringLiteral("Ctrl+R")));
    AddItem(tools, "Re-Index Recipes");
    AddItem(bar->addMenu(QStringLiteral("&Help")), "&About...");

    const QStringList headings = {"Recipe #", "Use Item",   "Use Index", "On Item",
                                  "On Index", "To Produce", "Sellable?"};
    const std::vector<Row> recipes = argc > 1 ? ReadRecipes(argv[1]) : std::vector<Row>{};
    Table table(static_cast<int>(recipes.size()), static_cast<int>(headings.size()));
    table.setHorizontalHeaderLabels(headings);
    table.verticalHeader()->hide();
    table.setShowGrid(false);
    table.setWordWrap(false);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 2);
    table.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < headings.size(); ++column) {
        const bool name = column == 1 || column == 3 || column == 5;
        table.setColumnWidth(
            column, name ? NAME_COLUMN_WIDTH
                         : table.fontMetrics().horizontalAdvance(headings[column]) + HEADING_PADDING);
    }
    for (int row = 0; row < static_cast<int>(recipes.size()); ++row) {
        SetRow(table, row, recipes[static_cast<size_t>(row)]);
    }
    table.horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table.setSortingEnabled(true);
    table.setCurrentCell(0, 0);

    // The editor's default row goes after the selected one and becomes the selection.
    QObject::connect(insert, &QAction::triggered, [&table] {
        const int row = table.currentRow() + 1;
        table.insertRow(row);
        SetRow(table, row, {QString::number(table.rowCount()), "Use", {}, "On", {}, "Produce", "False"});
        table.setCurrentCell(row, 0);
    });
    QObject::connect(remove, &QAction::triggered, [&table] {
        if (table.currentRow() >= 0) {
            table.removeRow(table.currentRow());
        }
    });

    window.setCentralWidget(&table);
    window.resize(955, 1040);
    window.show();
    return app.exec();
}
