// SPDX-License-Identifier: MIT

// What the Qt windows tell a screen reader, read through Qt's accessibility interfaces as the
// desktop's bridge reads them: dialogs and their labels, menu items and their keys, the list as a
// table. The events that make a reader speak need the desktop's bridge, which offscreen windows
// lack; the end-to-end test hears them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTreeView>

#include "resources/resource_ids.h"
#include "tests/qt/qt_session.h"

namespace {

using qtsession::RecordLine;
using qtsession::Session;

// Reads the accessibility tree of the running editor and compares roles, names, relations and
// states with what a screen reader should find. A test opens the fixture's three recipes in
// RunEditor, brings the window into a state with keys and clicks on the Session, and then looks at
// it. Interfaces are looked up and used inside a session.Read callback, and plain values such as
// strings, roles and flags come back out for the checks. A missing object turns into null and then
// into "(none)", so that it shows up as a failed comparison.
struct Fixture : qtsession::RecipeFolder {
    Fixture()
        : RecipeFolder(RecordLine("Flour", 0, "Water", 0, "Dough", false) +
                       RecordLine("Dough", 1, "Oven", 0, "Bread", true) +
                       RecordLine("apple", 0, "Knife", 0, "Slices", false)) {}
};

// Null in gives null out, so the result of a search can be passed straight in. Qt keeps the
// interface in its own cache, and callers must not delete it.
QAccessibleInterface* Accessible(QObject* object) {
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// Null when no modal dialog or box is open, so a dialog that failed to appear reads as "(none)".
QAccessibleInterface* ActiveWindow() {
    return Accessible(QApplication::activeModalWidget());
}

QAccessibleInterface* RecipeTable() {
    return Accessible(Session::RecipeList());
}

// "(none)" means that there is no such part; a part that exists without this text gives an empty
// string. The checks rely on the difference.
std::string Text(QAccessibleInterface* part, QAccessible::Text kind = QAccessible::Name) {
    return part ? part->text(kind).toStdString() : "(none)";
}

TEST(QtAccessibility, DialogsAreModalDialogsAndBoxesStayAlerts) {
    Fixture fixture;
    struct Opened {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::string name;
    };
    const Opened dialogs[] = {{Qt::Key_Slash, Qt::AltModifier, "About"},
                              {Qt::Key_R, Qt::ControlModifier, "Show Recipe"},
                              {Qt::Key_E, Qt::ControlModifier, "Edit Row"}};
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        // Show Recipe and Edit Row work on the selected row, so one is selected before the keys
        // are pressed.
        session.ClickRow(0);
        for (const Opened& dialog : dialogs) {
            session.PressKey(dialog.key, dialog.modifiers);
            // Role, modality and name are taken in one Read, so that they describe the same window
            // at the same moment. With no window open the role is NoRole and the checks below
            // fail.
            const auto [role, modal, name] = session.Read([] {
                QAccessibleInterface* window = ActiveWindow();
                return std::make_tuple(window ? window->role() : QAccessible::NoRole,
                                       window && window->state().modal, Text(window));
            });
            EXPECT_EQ(role, QAccessible::Dialog) << dialog.name;
            EXPECT_TRUE(modal) << dialog.name;
            EXPECT_EQ(name, dialog.name);
            // The dialog is modal, so it has to be gone before the next key can open another one.
            session.PressKey(Qt::Key_Escape);
        }
        // A failure box is Qt's own and stays an alert.
        ASSERT_TRUE(session.OpenThroughDialog(fixture.folder / "missing.txt"));
        EXPECT_EQ(session.Read([] { return ActiveWindow() ? ActiveWindow()->role() : QAccessible::NoRole; }),
                  QAccessible::AlertMessage);
    });
}

// Items with and without a shortcut in each menu; the menus hold more, which must read the same way.
TEST(QtAccessibility, MenuItemsAreNamedWithoutTheirShortcutWhichIsTheirKey) {
    // The key a reader is told is the shortcut, or else the mnemonic, as for any Qt menu.
    using Items = std::map<std::string, std::string>;
    // "Save &As..." has no shortcut, so its key is the mnemonic, Alt+A. "Re-Index Recipes" has
    // neither and reads as an empty key, which still differs from a missing item.
    const std::pair<int, Items> expected[] = {
        {Qt::Key_F, {{"New...", "Ctrl+N"}, {"Save", "Ctrl+S"}, {"Save As...", "Alt+A"}, {"Exit", "Alt+x"}}},
        {Qt::Key_E,
         {{"Undo", "Ctrl+Z"}, {"Insert Row", "Ins"}, {"Delete Row", "Del"}, {"Edit Row...", "Ctrl+E"}}},
        {Qt::Key_T, {{"Show Recipe...", "Ctrl+R"}, {"Re-Index Recipes", ""}}},
    };
    qtsession::RunEditor([&](Session& session) {
        for (const auto& [menuKey, items] : expected) {
            session.PressKey(menuKey, Qt::AltModifier);
            const Items read = session.Read([] {
                Items named;
                QAccessibleInterface* menu = Accessible(QApplication::activePopupWidget());
                for (int index = 0; menu && index < menu->childCount(); ++index) {
                    QAccessibleInterface* item = menu->child(index);
                    // Separators are children of the menu too, but have another role and are
                    // passed over.
                    if (item->role() == QAccessible::MenuItem) {
                        named[Text(item)] = Text(item, QAccessible::Accelerator);
                    }
                }
                // Closed before the Read ends, since an open popup would take the Alt key that is
                // to open the next menu.
                QApplication::activePopupWidget()->close();
                return named;
            });
            for (const auto& [name, key] : read) {
                // Checks every item read, including those not listed above: the tab that parts
                // text and key in a menu resource must not reach the name.
                EXPECT_EQ(name.find('\t'), std::string::npos) << name;
            }
            for (const auto& [name, key] : items) {
                // An absent item gives a text of its own here, where at() alone would throw.
                EXPECT_EQ(read.contains(name) ? read.at(name) : "(no such item)", key) << name;
            }
        }
    });
}

// Qt knows an item's shortcut now, but the keys stay with the accelerator table: a key acts once,
// so Ctrl+Z undoes one step, not two.
TEST(QtAccessibility, AShortcutAMenuShowsActsOnceThroughTheAcceleratorTable) {
    qtsession::RunEditor([&](Session& session) {
        session.PressKey(Qt::Key_Insert);
        session.PressKey(Qt::Key_Insert);
        session.PressKey(Qt::Key_Z, Qt::ControlModifier);
        // Two inserts make two rows and one undo leaves one. Had both Qt's shortcut and the
        // accelerator table acted on Ctrl+Z, the count would be 0.
        EXPECT_EQ(session.Read(Session::ListCells).size(), 1u);
    });
}

TEST(QtAccessibility, EditRowLabelsComeBeforeAndLabelTheirBoxes) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        session.ClickRow(0);
        session.PressKey(Qt::Key_E, Qt::ControlModifier);
        using Part = std::pair<QAccessible::Role, std::string>;
        // The children are read in order, because a reader walks through them that way; a label
        // placed after its box would change this list even with the right names.
        const std::vector<Part> parts = session.Read([] {
            std::vector<Part> read;
            QAccessibleInterface* dialog = ActiveWindow();
            for (int index = 0; dialog && index < dialog->childCount(); ++index) {
                read.emplace_back(dialog->child(index)->role(), Text(dialog->child(index)));
            }
            return read;
        });
        // The labels keep their colon, while the boxes are named without it.
        EXPECT_EQ(parts, (std::vector<Part>{{QAccessible::StaticText, "Use Item:"},
                                            {QAccessible::EditableText, "Use Item"},
                                            {QAccessible::StaticText, "On Item:"},
                                            {QAccessible::EditableText, "On Item"},
                                            {QAccessible::StaticText, "To Produce:"},
                                            {QAccessible::EditableText, "To Produce"},
                                            {QAccessible::CheckBox, "Is this item sellable?"},
                                            {QAccessible::Button, "OK"},
                                            {QAccessible::Button, "Cancel"}}));
        // Each box is labelled by the label before it, and that label is the label for the box.
        const std::pair<int, std::string> boxes[] = {
            {IDC_USEITEM, "Use Item:"}, {IDC_ONITEM, "On Item:"}, {IDC_TOPRODUCE, "To Produce:"}};
        for (const auto& [box, labelText] : boxes) {
            const auto [labelledBy, labelFor] = session.Read([box] {
                QAccessibleInterface* edit = Accessible(Session::Control(box));
                const auto labels = edit->relations(QAccessible::Label);
                // The relation is followed both ways. The box must have exactly one label, and
                // that label must lead back to the same box. With no label or with two, label
                // stays null, which gives "(none)" and false below.
                QAccessibleInterface* label = labels.size() == 1 ? labels.front().first : nullptr;
                const bool labelsTheBox = label && label->relations(QAccessible::Labelled).size() == 1 &&
                                          label->relations(QAccessible::Labelled).front().first == edit;
                return std::make_pair(Text(label), labelsTheBox);
            });
            EXPECT_EQ(labelledBy, labelText);
            EXPECT_TRUE(labelFor) << labelText;
        }
    });
}

TEST(QtAccessibility, TheListIsATableOfRecipesWhoseSortedHeadingSaysItsDirection) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        const auto shape = session.Read([] {
            QAccessibleInterface* table = RecipeTable();
            QAccessibleTableInterface* cells = table->tableInterface();
            // Row 1, column 1, both counted from zero: the Use Item of the second recipe, Dough.
            QAccessibleInterface* cell = cells->cellAt(1, 1);
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            // The headings are the first 7 children and the rows follow, 7 cells each. Row 1
            // therefore starts at child 14, and its column 1 is child 15. Both directions are
            // checked, index to cell and cell to index.
            return std::make_tuple(table->role(), Text(table), cells->rowCount(), cells->columnCount(),
                                   cell->role(), Text(cell), Text(place->columnHeaderCells().value(0)),
                                   table->indexOfChild(cell) == 15 && table->child(15) == cell);
        });
        EXPECT_EQ(shape, std::make_tuple(QAccessible::Table, std::string("Recipes"), 3, 7, QAccessible::Cell,
                                         std::string("Dough"), std::string("Use Item"), true));

        const auto descriptions = [&session] {
            return session.Read([] {
                std::vector<std::string> read;
                // The first seven children of the table are its headings, so the column number
                // serves as the child index.
                for (int column = 0; column < 7; ++column) {
                    read.push_back(Text(RecipeTable()->child(column), QAccessible::Description));
                }
                return read;
            });
        };
        // Seven empty texts: before the first click no heading claims an order.
        EXPECT_EQ(descriptions(), std::vector<std::string>(7));
        session.ClickHeading(1);
        EXPECT_EQ(descriptions(), (std::vector<std::string>{"", "Sorted ascending", "", "", "", "", ""}));
        // Shows that the rows were sorted along with the heading. The order ignores case: by
        // character codes "apple" would come after "Flour".
        EXPECT_EQ(session.Read([] { return Text(RecipeTable()->tableInterface()->cellAt(0, 1)); }), "apple");
        session.ClickHeading(1);
        EXPECT_EQ(descriptions(), (std::vector<std::string>{"", "Sorted descending", "", "", "", "", ""}));
    });
}

// Qt would make the first row current when the list gets the keyboard; the program has focused
// no item yet, so no cell is focused until a key selects one.
TEST(QtAccessibility, NoCellHasTheFocusUntilAKeySelectsOne) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        const auto focusedCell = [&session] {
            return session.Read([] {
                QAccessibleInterface* cell = RecipeTable()->focusChild();
                // A focus child by itself is not enough; the cell must also report the focused
                // state.
                return cell && cell->state().focused ? Text(cell) : std::string("(none)");
            });
        };
        // The list has the keyboard already, so the missing focused cell below is not due to the
        // focus being elsewhere.
        ASSERT_TRUE(session.Read([] { return Session::RecipeList()->hasFocus(); }));
        EXPECT_EQ(focusedCell(), "(none)");
        session.PressKey(Qt::Key_Down);
        // The first Down selects the first row and does not step past it. The text is that of its
        // first cell, the recipe number.
        EXPECT_EQ(focusedCell(), "1");
        session.PressKey(Qt::Key_Down);
        EXPECT_EQ(focusedCell(), "2");
    });
}

TEST(QtAccessibility, ShowRecipeIsDescribedByItsSteps) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        // Row 1 makes Bread from Dough, and row 0 makes the Dough, so the description has two
        // steps with the Dough first. The third recipe plays no part in it.
        session.ClickRow(1);
        session.PressKey(Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(session.Read([] { return Text(ActiveWindow(), QAccessible::Description); }),
                  "Use Flour on Water to produce Dough\nUse Dough on Oven to produce Bread");
    });
}

}  // namespace
