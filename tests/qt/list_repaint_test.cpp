// SPDX-License-Identifier: MIT

// When the rows change, the list moves the pixels of the rows that only moved and draws only what
// changed. Whatever the user does, the list on the screen must then be the list drawn afresh.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QBackingStore>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

#include "tests/qt/image_difference.h"
#include "tests/qt/qt_session.h"

namespace {

using qtsession::RecordLine;
using qtsession::Session;

// Eighty recipes, more than the window shows.
std::string EightyRecipes() {
    // Row 5, for instance, gets "Flour 5", 2, "Dough 5" and false. The names differ in every row,
    // so a row drawn in the wrong place differs from the right one, while the numbers repeat every
    // three rows.
    std::string bytes;
    for (int row = 0; row < 80; ++row) {
        bytes += RecordLine("Flour " + std::to_string(row), row % 3, "Water", 0,
                            "Dough " + std::to_string(row), row % 2 == 0);
    }
    return bytes;
}

// Empty when the list's pixels on the screen are those of the list drawn whole into a picture.
std::string ScreenAgainstFreshList(Session& session) {
    // A message of any kind counts as a difference for the callers, which compare the result with
    // an empty string.
    return session.Read([] {
        // Delivers the pending update requests now, so that the window's picture holds the partial
        // repaint under test and not the state before it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QWidget* viewport = Session::RecipeList()->viewport();
        QWidget* frame = viewport->window();
        // The window's own picture, which the screen shows; between paints it is still there.
        QPaintDevice* picture = frame->backingStore()->paintDevice();
        // The cast below is only valid for an image. The text returned is not empty, so the check
        // fails instead of passing without having compared anything.
        if (picture->devType() != QInternal::Image) {
            return std::string("the window's picture is not an image");
        }
        const QImage& window = *static_cast<QImage*>(picture);
        const qreal scale = window.devicePixelRatio();
        // The widget's place and size are in logical pixels, the picture's in device pixels. At a
        // scale of 2 a viewport at (10, 30) of 300x200 is cut from (20, 60) of 600x400.
        const QImage screen =
            window.copy(QRect(viewport->mapTo(frame, QPoint(0, 0)) * scale, viewport->size() * scale));
        // grab() has the whole viewport painted into a picture of its own, so nothing left over
        // from earlier partial paints can get into the reference.
        return quillax_test::ImageDifference(screen, viewport->grab().toImage());
    });
}

void HoverRow(Session& session, int row) {
    session.Act([row] {
        QTreeView* list = Session::RecipeList();
        // The point is in viewport coordinates and depends on how far the list is scrolled, so it
        // is worked out anew for each move.
        const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
        QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
    });
}

void TurnWheel(Session& session, int notches) {
    session.Act([notches] {
        QTreeView* list = Session::RecipeList();
        const QPoint at = list->viewport()->rect().center();
        // A notch is 120 units of the angle; a positive angle turns the wheel up. So -1 scrolls
        // down by one notch and -2 sends -240. The pixel distance stays empty, which leaves the
        // angle as the only measure.
        QWheelEvent turn(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &turn);
    });
}

struct Step {
    const char* name;
    // Takes the session as an argument because the table of steps is built before any session
    // exists.
    std::function<void(Session&)> act;
};

std::function<void(Session&)> Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Captures by value: the key is pressed when the step runs, long after the arguments of Press
    // are gone.
    return [key, modifiers](Session& session) { session.PressKey(key, modifiers); };
}

// Each step is checked after the ones before it, so most start from a list drawn in part.
const Step STEPS[] = {
    {"insert a row above the selected one", Press(Qt::Key_Insert)},
    {"insert another", Press(Qt::Key_Insert)},
    {"delete the selected row", Press(Qt::Key_Delete)},
    {"undo the delete", Press(Qt::Key_Z, Qt::ControlModifier)},
    {"select the next row", Press(Qt::Key_Down)},
    {"and two more", Press(Qt::Key_Down, Qt::ShiftModifier)},
    {"", Press(Qt::Key_Down, Qt::ShiftModifier)},
    {"copy them", Press(Qt::Key_C, Qt::ControlModifier)},
    {"paste them", Press(Qt::Key_V, Qt::ControlModifier)},
    {"delete the rows pasted", Press(Qt::Key_Delete)},
    {"undo the delete", Press(Qt::Key_Z, Qt::ControlModifier)},
    {"undo the paste", Press(Qt::Key_Z, Qt::ControlModifier)},
    {"select a row again", Press(Qt::Key_Down)},
    {"edit the row and keep the edit",
     [](Session& session) {
         session.PressKey(Qt::Key_E, Qt::ControlModifier);
         // Makes sure that the keys below go to the dialog and not to the list. A failure leaves
         // only this lambda; the loop over the steps goes on to its comparison.
         ASSERT_EQ(session.Read([] { return Session::ActiveDialog()->windowTitle().toStdString(); }),
                   "Edit Row");
         session.Type("x");
         session.PressKey(Qt::Key_Return);
         // No dialog may be left open, or the steps that follow would send their keys to it.
         ASSERT_EQ(session.Read(Session::ActiveDialog), nullptr);
     }},
    {"rename the row in place",
     [](Session& session) {
         session.PressKey(Qt::Key_F2);
         session.Type("y");
         session.PressKey(Qt::Key_Return);
     }},
    {"a page down", Press(Qt::Key_PageDown)},
    {"insert at the foot of the page", Press(Qt::Key_Insert)},
    {"delete it", Press(Qt::Key_Delete)},
    {"the row half shown", Press(Qt::Key_Down)},
    {"delete it", Press(Qt::Key_Delete)},
    {"hover another row and insert",
     [](Session& session) {
         // The hover comes first, so that the insert meets a list with the pointer's row set apart
         // from the selected one.
         HoverRow(session, 40);
         session.PressKey(Qt::Key_Insert);
     }},
    {"sort by the second column", [](Session& session) { session.ClickHeading(1); }},
    {"the last row", Press(Qt::Key_End)},
    {"delete the last row", Press(Qt::Key_Delete)},
    {"the last row again", Press(Qt::Key_End)},
    {"insert above the last", Press(Qt::Key_Insert)},
    {"the first row", Press(Qt::Key_Home)},
    {"a page down, to the foot of the page", Press(Qt::Key_PageDown)},
    {"a page further", Press(Qt::Key_PageDown)},
    {"a row further, scrolled into view", Press(Qt::Key_Down)},
    {"the wheel turned down", [](Session& session) { TurnWheel(session, -1); }},
    {"and up", [](Session& session) { TurnWheel(session, 1); }},
    {"a page up, to the top of the page", Press(Qt::Key_PageUp)},
    {"a row up, scrolled into view", Press(Qt::Key_Up)},
    {"the wheel turned down with a row hovered",
     [](Session& session) {
         HoverRow(session, 30);
         TurnWheel(session, -2);
     }},
};

void ShowsTheListAsDrawnAfresh(QSize windowSize) {
    // Declared outside the session's lambda, so it is destroyed only after RunEditor has returned.
    const qtsession::RecipeFolder fixture(EightyRecipes());
    qtsession::RunEditor([&](Session& session) {
        ASSERT_TRUE(session.OpenThroughDialog(fixture.file));
        // The size comes before the first comparison and stays the same for all the steps. It
        // decides how many rows a page holds and whether there is blank space beside the columns.
        session.Act([windowSize] { Session::MainFrame()->resize(windowSize); });
        // The first step inserts above the selected row, so a row must be selected by then.
        session.PressKey(Qt::Key_Down);
        session.PressKey(Qt::Key_Down);
        HoverRow(session, 4);
        // Stops here on a difference: if the list is wrong before any change, the steps would tell
        // nothing about partial drawing.
        ASSERT_EQ(ScreenAgainstFreshList(session), "") << "before any change";
        for (const Step& step : STEPS) {
            SCOPED_TRACE(step.name);
            step.act(session);
            // A failure does not end the loop. As the steps build on each other, a wrong patch
            // left on the screen can show up under later steps too, so the first step reported is
            // the one to look at.
            EXPECT_EQ(ScreenAgainstFreshList(session), "");
        }
    });
}

// In a narrow window the columns fill the list's width; in a wide one the list is blank right of
// them.
TEST(QtListRepaint, TheScreenShowsTheListAsDrawnAfresh) {
    // Each size gets a folder and a session of its own, so the edits made at one size do not reach
    // the other.
    for (const QSize size : {QSize(640, 480), QSize(1400, 480)}) {
        SCOPED_TRACE(size.width());
        ShowsTheListAsDrawnAfresh(size);
    }
}

}  // namespace
