// SPDX-License-Identifier: MIT

// The keyboard in the Qt windows as a desktop user meets it: dialog keys and their marks, the
// Show Recipe list's keys, the recipe list's pages, the menu bar from Alt or F10, characters the
// file cannot hold, and the first size of the window.

#include <gtest/gtest.h>

#include <tuple>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <QUrl>
#include <QWheelEvent>

#include "platform/qt/native_window.h"
#include "platform/win32.h"
#include "resources/resource_ids.h"
#include "tests/qt/qt_session.h"
#include "ui/win_main.h"

namespace {

using qtsession::RecordLine;
using qtsession::Session;

// Drives a running editor and checks what its user would see. Each test passes a lambda to
// RunEditor; inside it keys go in by PressKey, other events by Act, and the state comes back by
// Read as values to compare. Tests that need a file build a Fixture first, outside the lambda, so
// it outlives the run. Steps build on each other: the current row, the focus, the clipboard and an
// open dialog carry over, so moving one step changes what the following ones meet.
std::string FlourRows(int rows) {
    std::string bytes;
    for (int row = 0; row < rows; ++row) {
        bytes += RecordLine("Flour" + std::to_string(row), 0, "Water", 0, "Dough", false);
    }
    return bytes;
}

// Three rows, Flour0 to Flour2, unless a test asks for another number. With 0 there are no rows,
// and the test writes its own record over the file.
struct Fixture : qtsession::RecipeFolder {
    explicit Fixture(int rows = 3) : RecipeFolder(FlourRows(rows)) {}
};

// The title carries both the file name and the unsaved state: Quillax with no file, Quillax -
// [recipes.txt] after opening, and (changed) inside the brackets after an edit.
std::string Caption(Session& session) {
    return session.Read([] { return Session::MainFrame()->windowTitle().toStdString(); });
}

// Which push buttons of the active dialog are drawn as the default one, and which control has the
// focus with the mark the style draws for it.
struct DialogLook {
    // Holds every default button found, so two of them, or none, make the comparison fail. OK
    // comes before Cancel, in the order they are asked.
    std::vector<int> defaults;
    // Stays 0 when the focus is on none of the controls that LookOfDialog asks about.
    int focused = 0;
    bool marked = false;
    bool operator==(const DialogLook&) const = default;
};

// GoogleTest prints both sides of a failed comparison with this operator; without it the struct
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const DialogLook& look) {
    out << "defaults";
    for (int id : look.defaults) {
        out << " " << id;
    }
    return out << ", focus " << look.focused << (look.marked ? " marked" : " unmarked");
}

// Buttons, focus and mark are gathered in one Read, so they belong to the same moment. Call it
// only while the edit dialog is open, since the active dialog and both buttons are dereferenced.
DialogLook LookOfDialog(Session& session) {
    return session.Read([] {
        DialogLook look;
        for (int id : {IDOK, IDCANCEL}) {
            if (qobject_cast<QPushButton*>(Session::Control(id))->isDefault()) {
                look.defaults.push_back(id);
            }
        }
        QWidget* dialog = Session::ActiveDialog();
        for (int id : {IDC_USEITEM, IDC_ONITEM, IDC_TOPRODUCE, IDC_SELLABLE, IDOK, IDCANCEL}) {
            if (Session::Control(id) == dialog->focusWidget()) {
                look.focused = id;
            }
        }
        // Qt sets this window attribute when the focus moves by keyboard, and styles go by it when
        // they draw the focus frame.
        look.marked = dialog->testAttribute(Qt::WA_KeyboardFocusChange);
        return look;
    });
}

TEST(QtKeyboard, DialogDefaultButtonAndFocusMarkFollowTheFocus) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        // A failed ASSERT returns from the lambda only, not from the test body; it skips the steps
        // that would have no rows to work on.
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        // Down makes the first row current, and Ctrl+E then opens the dialog on that row.
        session.PressKey(Qt::Key_Down);
        session.PressKey(Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(LookOfDialog(session), (DialogLook{{IDOK}, IDC_USEITEM, true}));
        session.PressKey(Qt::Key_Tab);
        session.PressKey(Qt::Key_Tab);
        session.PressKey(Qt::Key_Tab);
        EXPECT_EQ(LookOfDialog(session), (DialogLook{{IDOK}, IDC_SELLABLE, true}));
        // The tick gives Cancel something to throw away; with the dialog untouched, the cell
        // checked below would read False whichever button was taken.
        session.PressKey(Qt::Key_Space);
        EXPECT_TRUE(session.Read(
            [] { return qobject_cast<QCheckBox*>(Session::Control(IDC_SELLABLE))->isChecked(); }));
        // Two more Tabs pass OK and reach Cancel. The default moves along to the button with the
        // focus, which is the one Return presses.
        session.PressKey(Qt::Key_Tab);
        session.PressKey(Qt::Key_Tab);
        EXPECT_EQ(LookOfDialog(session), (DialogLook{{IDCANCEL}, IDCANCEL, true}));
        // Enter on the focused Cancel is Cancel: the ticked box is not saved.
        session.PressKey(Qt::Key_Return);
        EXPECT_EQ(session.Read([] { return Session::ActiveDialog() == nullptr; }), true);
        EXPECT_EQ(Caption(session), "Quillax - [recipes.txt]");
        // Column 0 is the row number, so the six values of a record fill columns 1 to 6, and
        // column 6 is the last one, written as false by FlourRows.
        EXPECT_EQ(session.Read(Session::ListCells)[0][6], "False");
        // Space on the focused OK presses it.
        session.PressKey(Qt::Key_E, Qt::ControlModifier);
        // The dialog opens on its first box again, so one Shift+Tab wraps round to Cancel and the
        // second reaches OK.
        session.PressKey(Qt::Key_Tab, Qt::ShiftModifier);
        session.PressKey(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(LookOfDialog(session), (DialogLook{{IDOK}, IDOK, true}));
        session.PressKey(Qt::Key_Space);
        EXPECT_EQ(session.Read([] { return Session::ActiveDialog() == nullptr; }), true);
        // Nothing was altered in this second dialog, yet OK marks the file as changed, so the
        // caption tells OK from Cancel.
        EXPECT_EQ(Caption(session), "Quillax - [recipes.txt (changed)]");
    });
}

// Alt alone or F10 gives the menu bar the keyboard with its first menu highlighted, not opened;
// Esc gives the keyboard back to the list.
TEST(QtKeyboard, AltAloneAndF10HighlightTheFirstMenu) {
    qtsession::RunEditor([&](Session& session) {
        // Three answers in one look: the highlighted menu's text, the opened menu's title, and
        // whether keys still go to the list. The first two are empty when there is no such menu.
        const auto bar = [&] {
            return session.Read([] {
                QMenuBar* menus = Session::MainFrame()->menuBar();
                QAction* active = menus->activeAction();
                auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return std::make_tuple(active ? active->text().toStdString() : std::string(),
                                       popup ? popup->title().toStdString() : std::string(),
                                       Session::KeyTarget() == Session::RecipeList());
            });
        };
        EXPECT_EQ(bar(), std::make_tuple(std::string(), std::string(), true));
        session.PressKey(Qt::Key_Alt);
        EXPECT_EQ(bar(), std::make_tuple(std::string("&File"), std::string(), false));
        // Right moves the highlight to the next menu; the empty second value shows that no menu
        // has opened.
        session.PressKey(Qt::Key_Right);
        EXPECT_EQ(bar(), std::make_tuple(std::string("&Edit"), std::string(), false));
        session.PressKey(Qt::Key_Escape);
        EXPECT_EQ(bar(), std::make_tuple(std::string(), std::string(), true));

        session.PressKey(Qt::Key_F10);
        EXPECT_EQ(bar(), std::make_tuple(std::string("&File"), std::string(), false));
        session.PressKey(Qt::Key_Down);
        EXPECT_EQ(std::get<1>(bar()), "&File");
        // The popup is closed directly, so the Esc that follows is tried on the menu bar with no
        // menu open.
        session.Act([] { QApplication::activePopupWidget()->close(); });
        session.PressKey(Qt::Key_Escape);
        EXPECT_EQ(bar(), std::make_tuple(std::string(), std::string(), true));

        // Alt used with another key is no menu key.
        session.Act([] {
            // Press and release are sent apart so that Shift falls while Alt is down. The key
            // target is looked up for each event, because a key may move the focus.
            QTest::keyPress(Session::KeyTarget(), Qt::Key_Alt);
            QTest::keyClick(Session::KeyTarget(), Qt::Key_Shift, Qt::AltModifier);
            QTest::keyRelease(Session::KeyTarget(), Qt::Key_Alt);
        });
        EXPECT_EQ(bar(), std::make_tuple(std::string(), std::string(), true));
    });
}

// What the file cannot hold cannot be typed or pasted: the boxes show what will be saved.
TEST(QtKeyboard, CharactersOutsideTheCodePageAreRefused) {
    Fixture fixture;
    // As a keyboard layout types it: a key the program has no virtual key for, with its character.
    const auto typeCharacter = [](Session& session, const QString& character) {
        session.Act([&] {
            // The text of the event is what a line edit inserts, so the character arrives even
            // though the key itself is unknown.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(Session::KeyTarget(), &press);
        });
    };
    const QString cyrillic = QStringLiteral("\u0416");
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        session.PressKey(Qt::Key_Down);
        session.PressKey(Qt::Key_E, Qt::ControlModifier);
        const auto useItem = [&] {
            return session.Read(
                [] { return qobject_cast<QLineEdit*>(Session::Control(IDC_USEITEM))->text(); });
        };
        // End drops any selection and puts the cursor behind Flour0, so what follows is appended
        // and does not replace the text.
        session.PressKey(Qt::Key_End);
        typeCharacter(session, cyrillic);
        typeCharacter(session, QStringLiteral("\u00e9"));
        EXPECT_EQ(useItem(), QStringLiteral("Flour0\u00e9"));
        // A paste is taken whole or not at all: the x alone would fit, but the letter beside it
        // keeps both out, and the text stays as it was.
        session.Act([] { QApplication::clipboard()->setText(QStringLiteral("x\u0416")); });
        session.PressKey(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(useItem(), QStringLiteral("Flour0\u00e9"));
        // The euro sign is U+20AC, above 255, and still has to get in, so a filter that merely
        // cuts off at Latin-1 would fail here.
        session.Act([] { QApplication::clipboard()->setText(QStringLiteral("\u20ac")); });
        session.PressKey(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(useItem(), QStringLiteral("Flour0\u00e9\u20ac"));
        session.PressKey(Qt::Key_Return);
        // Return saves the dialog, and the list has to show both accepted characters. The cell is
        // a byte string, so its encoding must be that of the narrow literal.
        EXPECT_EQ(session.Read(Session::ListCells)[0][1], "Flour0\u00e9\u20ac");

        // The label editor on the row number refuses them as well.
        session.ClickRow(0);
        typeCharacter(session, cyrillic);
        // The click has moved the keys to a line edit on the label, which holds 1 because rows are
        // numbered from 1.
        EXPECT_EQ(session.Read([] { return qobject_cast<QLineEdit*>(Session::KeyTarget())->text(); }),
                  QStringLiteral("1"));
        session.PressKey(Qt::Key_Escape);
    });
}

// A row that makes its own input: the steps repeat until the visit budget ends them, more lines
// than the box shows.
TEST(QtKeyboard, ShowRecipeLinesScrollByKeysAndWheel) {
    Fixture fixture(0);
    qtsession::WriteFileBytes(fixture.file, RecordLine("Dough", 0, "Oven", 0, "Dough", false));
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        session.PressKey(Qt::Key_Down);
        session.PressKey(Qt::Key_R, Qt::ControlModifier);
        // The first value is the line drawn at the top of the box, found by the point 2,2 just
        // inside its corner; the second is the current line. Scrolling changes the first, and
        // moving the selection changes the second.
        const auto view = [&] {
            return session.Read([] {
                auto* lines = qobject_cast<QListWidget*>(Session::Control(IDC_STEPLIST));
                return std::make_pair(lines->indexAt(QPoint(2, 2)).row(), lines->currentRow());
            });
        };
        // The checks below count on 32 lines, with 31 as the last index, so a different number
        // ends the steps here.
        ASSERT_EQ(
            session.Read([] { return qobject_cast<QListWidget*>(Session::Control(IDC_STEPLIST))->count(); }),
            32);
        // Tab takes the focus to the list of lines; the keys after it are meant for that list.
        session.PressKey(Qt::Key_Tab);
        session.PressKey(Qt::Key_End);
        EXPECT_GT(view().first, 10);
        EXPECT_EQ(view().second, 31);
        session.PressKey(Qt::Key_Home);
        EXPECT_EQ(view(), std::make_pair(0, 0));
        session.PressKey(Qt::Key_Down);
        EXPECT_EQ(view(), std::make_pair(0, 1));
        // The division drops a line that is only partly visible: a box 200 high with lines of 15
        // gives a page of 13.
        const int page = session.Read([] {
            auto* lines = qobject_cast<QListWidget*>(Session::Control(IDC_STEPLIST));
            return lines->viewport()->height() / lines->sizeHintForRow(0);
        });
        session.PressKey(Qt::Key_PageDown);
        // The current line was 1, so one page down ends at 1 + page. The lines first in view were
        // 0 to page - 1, so the box has to scroll as well.
        EXPECT_EQ(view().second, 1 + page);
        EXPECT_GT(view().first, 0);
        session.PressKey(Qt::Key_PageUp);
        session.PressKey(Qt::Key_Up);
        EXPECT_EQ(view(), std::make_pair(0, 0));
        session.Act([] {
            QWidget* viewport = qobject_cast<QListWidget*>(Session::Control(IDC_STEPLIST))->viewport();
            const QPointF middle = QRectF(viewport->rect()).center();
            // Qt counts 120 for one notch of a common wheel, so -240 is two notches, and the minus
            // sign scrolls towards the end. The event goes to the viewport, where Qt delivers
            // wheel events for a scrolling view.
            QWheelEvent wheel(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, -240), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        });
        // The top line was 0 just before, so it is the wheel that moved it.
        EXPECT_GT(view().first, 0);
        session.PressKey(Qt::Key_Escape);
    });
}

// Two quick clicks on a heading are two clicks, each sorting; the heading shows the direction.
TEST(QtList, TwoQuickClicksOnAHeadingSortTwiceAndItsArrowShowsTheDirection) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        // Pairs the first row's name with the arrow, written as the column number and a direction,
        // such as 1 up, or none when no arrow is shown. Rows and arrow are read together, so they
        // belong to the same sort.
        const auto look = [&] {
            return session.Read([] {
                QHeaderView* heading = Session::RecipeList()->header();
                std::string arrow = "none";
                if (heading->isSortIndicatorShown()) {
                    // Qt draws its descending order with the upward arrow.
                    arrow = std::to_string(heading->sortIndicatorSection()) +
                            (heading->sortIndicatorOrder() == Qt::DescendingOrder ? " up" : " down");
                }
                return std::make_pair(Session::ListCells()[0][1], arrow);
            });
        };
        EXPECT_EQ(look(), std::make_pair(std::string("Flour0"), std::string("none")));
        session.Act([] {
            QHeaderView* heading = Session::RecipeList()->header();
            // The middle of heading 1, away from the edges where a press would start resizing the
            // column. Section positions are relative to the viewport, which is also where the
            // events are sent.
            const QPoint middle(heading->sectionViewportPosition(1) + heading->sectionSize(1) / 2,
                                heading->height() / 2);
            // Press, release, the second press as a double-click, release: as the desktop sends them.
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                // A mouse event carries the buttons still held after it, so a release has to
                // report none while both kinds of press report the left one.
                const Qt::MouseButtons held =
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
                QMouseEvent click(type, middle, heading->viewport()->mapToGlobal(middle), Qt::LeftButton,
                                  held, Qt::NoModifier);
                QApplication::sendEvent(heading->viewport(), &click);
            }
        });
        // The first click sorts Flour0 to the top and the second turns the order round to Flour2.
        // Were the double-click swallowed, Flour0 would still be first.
        EXPECT_EQ(look(), std::make_pair(std::string("Flour2"), std::string("1 down")));
        session.ClickHeading(1);
        EXPECT_EQ(look(), std::make_pair(std::string("Flour0"), std::string("1 up")));
        // After Insert only the arrow is compared: the list no longer claims to be sorted by a
        // column.
        session.PressKey(Qt::Key_Insert);
        EXPECT_EQ(std::get<1>(look()), "none");
    });
}

// A page is the rows the list shows whole, whatever the window's size.
TEST(QtList, PageKeysMoveByTheRowsTheListShows) {
    // Enough rows that two pages down stay inside the list; with fewer, the last row would stop
    // the move and hide a wrong page size.
    Fixture fixture(200);
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        const auto current = [&] {
            return session.Read([] { return Session::RecipeList()->currentIndex().row(); });
        };
        for (const QSize size : {QSize(640, 480), QSize(900, 700)}) {
            session.Act([size] { Session::MainFrame()->resize(size); });
            // Measured after the resize, since the page depends on the new height. A viewport of
            // 410 with rows of 20 gives 20, and the half row at the bottom does not count.
            const int page = session.Read([] {
                QTreeView* list = Session::RecipeList();
                return list->viewport()->height() / list->sizeHintForRow(0);
            });
            SCOPED_TRACE(std::to_string(page) + " rows to a page");
            ASSERT_GT(page, 1);
            // Home brings each size back to row 0, as the pass before ended one page down. With a
            // page of 20 the rows are then 0, 20, 40 and 20.
            session.PressKey(Qt::Key_Home);
            EXPECT_EQ(current(), 0);
            session.PressKey(Qt::Key_PageDown);
            EXPECT_EQ(current(), page);
            session.PressKey(Qt::Key_PageDown);
            EXPECT_EQ(current(), 2 * page);
            session.PressKey(Qt::Key_PageUp);
            EXPECT_EQ(current(), page);
        }
    });
}

// The first size is three quarters of the screen's free area, in the desktop's scaled pixels, so
// the window never outgrows the screen; on a 1280 by 1024 screen every column is in view. A cell
// too narrow for its text shows it whole in a tooltip.
TEST(QtWindow, FirstSizeComesFromTheScreenAndCutCellsHaveTooltips) {
    const struct {
        const char* name;
        double scale;
        bool everyColumn;
    } cases[] = {{"1280x1024", 1, true}, {"1280x1024 at scale 2", 2, false}};
    Fixture fixture(0);
    // One record whose first name is 44 wide letters, too wide for its column, while Oven in
    // column 3 fits.
    qtsession::WriteFileBytes(fixture.file, RecordLine(std::string(44, 'W'), 0, "Oven", 0, "Bread", true));
    // Kept to be put back after the loop, because the variable belongs to the whole process and
    // other tests start their editors from it too.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path screens = fixture.folder / "screens.json";
        // The offscreen platform reads its screens from this file. The scale is written as
        // 1.000000 or 2.000000, which JSON accepts as a number.
        qtsession::WriteFileBytes(
            screens,
            "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": 1280, "
            "\"height\": 1024, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": " +
                std::to_string(c.scale) + "}]}");
        // Qt picks its platform when the application object is created, so this has to be set
        // before RunEditor.
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.c_str());
        qtsession::RunEditor([&](Session& session) {
            const auto [free, frame, client] = session.Read([] {
                return std::make_tuple(QGuiApplication::primaryScreen()->availableGeometry(),
                                       Session::MainFrame()->frameGeometry(),
                                       Session::MainFrame()->centralWidget()->size());
            });
            // The frame geometry includes the title bar and borders, so the whole window has to
            // fit and not just its contents.
            EXPECT_TRUE(free.contains(frame)) << frame.width() << "x" << frame.height();
            // Multiplying before dividing loses less to rounding. With all of 1280 by 1024 free,
            // the client area is 960 by 768.
            EXPECT_EQ(client, QSize(free.width() * 3 / 4, free.height() * 3 / 4));
            ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
            if (c.everyColumn) {
                EXPECT_TRUE(session.Read([] {
                    QTreeView* list = Session::RecipeList();
                    return list->header()->length() <= list->viewport()->width();
                }));
            }
            // Sends the event Qt sends when the pointer rests on a cell, and returns the tooltip's
            // text, or an empty string when none is showing.
            const auto tooltipAt = [&](int column) {
                return session.Read([column] {
                    QTreeView* list = Session::RecipeList();
                    const QPoint cell = list->visualRect(list->model()->index(0, column)).center();
                    QHelpEvent help(QEvent::ToolTip, cell, list->viewport()->mapToGlobal(cell));
                    QApplication::sendEvent(list->viewport(), &help);
                    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
                });
            };
            // The cell that fits is asked first, while no tooltip is up; after the cut cell its
            // tooltip could still be showing.
            EXPECT_EQ(tooltipAt(3), "");
            EXPECT_EQ(tooltipAt(1), std::string(44, 'W'));

            // The client areas are where the program's rectangles put them, so a dialog stands
            // where its template says in the main window's client area.
            session.PressKey(Qt::Key_Slash, Qt::AltModifier);
            EXPECT_EQ(session.Read([] {
                // Pairs the rectangle in the program's own window record with the place Qt gives
                // the client widget on the screen. For the main window that widget is the central
                // one, without the menu bar; a dialog is its own client area.
                const auto placed = [](QWidget* widget, QWidget* client) {
                    return std::make_pair(
                        platform::qt::RectOf(platform::qt::NativeWindowOf(widget)->Record()->rect),
                        QRect(client->mapToGlobal(QPoint(0, 0)), client->size()));
                };
                QMainWindow* frame = Session::MainFrame();
                const auto main = placed(frame, frame->centralWidget());
                const auto about = placed(Session::ActiveDialog(), Session::ActiveDialog());
                return main.first == main.second && about.first == about.second;
            }),
                      true);
            session.PressKey(Qt::Key_Escape);
        });
    }
    qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace

// Maximizing the frame is the core's maximized state too, so the window comes back maximized and
// is restored to the size it had before.
TEST(QtWindow, MaximizingTheFrameIsKeptWithTheNormalSize) {
    qtsession::RunEditor([&](Session& session) {
        // Read before maximizing, as this is the size that has to survive it.
        const QSize normal = session.Read([] { return Session::MainFrame()->centralWidget()->size(); });
        session.Act([] { Session::MainFrame()->showMaximized(); });
        const auto maximized = [&] {
            return session.Read([] {
                WINDOWPLACEMENT placement{};
                // The Win32 call expects the structure's size to be filled in beforehand.
                placement.length = sizeof placement;
                GetWindowPlacement(mainWindow, &placement);
                const RECT& rect = placement.rcNormalPosition;
                return std::make_pair(placement.showCmd == SW_SHOWMAXIMIZED,
                                      QSize(rect.right - rect.left, rect.bottom - rect.top));
            });
        };
        // While maximized, the core still reports the earlier size as the normal one. The sizes
        // can be compared because its rectangle covers the client area, which is the central
        // widget.
        EXPECT_EQ(maximized(), std::make_pair(true, normal));
        session.Act([] { Session::MainFrame()->showNormal(); });
        EXPECT_EQ(maximized(), std::make_pair(false, normal));
    });
}

// Local files dragged onto the window are taken, and the first one is opened; other data is not.
TEST(QtWindow, LocalFilesDroppedOnTheWindowAreOpened) {
    Fixture fixture;
    qtsession::RunEditor([&](Session& session) {
        // Sends the two events a desktop sends, entering and then dropping, and stops when the
        // first is refused, since a desktop would not drop there. The events keep only a pointer
        // to the data, so it has to live until both are handled.
        const auto drop = [&](const QList<QUrl>& urls) {
            return session.Read([urls] {
                QMainWindow* frame = Session::MainFrame();
                QMimeData data;
                data.setUrls(urls);
                const QPoint middle = frame->rect().center();
                QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(frame, &enter);
                if (!enter.isAccepted()) {
                    return false;
                }
                QDropEvent dropped(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(frame, &dropped);
                return dropped.isAccepted();
            });
        };
        // Checked apart from the drops, because sendEvent reaches the frame even without this
        // setting, while Qt offers real drags only to widgets that have it.
        EXPECT_TRUE(session.Read([] { return Session::MainFrame()->acceptDrops(); }));
        EXPECT_FALSE(drop({QUrl("https://example.org/recipes.txt")}));
        // The refused address must leave the window without a file, so the next caption can only
        // come from the local one.
        EXPECT_EQ(Caption(session), "Quillax");
        EXPECT_TRUE(drop({QUrl::fromLocalFile(QString::fromStdString(fixture.file.string()))}));
        EXPECT_EQ(Caption(session), "Quillax - [recipes.txt]");
        EXPECT_EQ(session.Read([] { return Session::ListCells().size(); }), 3u);
    });
}
