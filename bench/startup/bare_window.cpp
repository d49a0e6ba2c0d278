// SPDX-License-Identifier: MIT

// The yardstick for start-up: a plain Qt main window with the editor's menu bar and an empty
// seven-column list, nothing else, stopped after its first paint.

#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTreeView>

#include "bench/bare_menu.h"
#include "bench/startup/first_paint_probe.h"

namespace {

void AddMenu(QMenuBar* bar, const bench::BareMenu& popup) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(popup.title));
    for (const char* item : popup.items) {
        if (item) {
            menu->addAction(QString::fromLatin1(item));
        } else {
            menu->addSeparator();
        }
    }
}

}  // namespace

int main(int, char** argv) {
    int argc = 1;
    QApplication app(argc, argv);
    FirstPaintProbe probe;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillax"));
    QMenuBar* bar = window.menuBar();
    for (const bench::BareMenu& popup : bench::BARE_MENUS) {
        AddMenu(bar, popup);
    }

    QStandardItemModel model(0, 7);
    model.setHorizontalHeaderLabels(
        {"Recipe #", "Use Item", "Use Index", "On Item", "On Index", "To Produce", "Sellable?"});
    QTreeView list;
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setModel(&model);
    window.setCentralWidget(&list);
    window.resize(900, 600);
    window.show();
    return app.exec();
}
