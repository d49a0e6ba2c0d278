// SPDX-License-Identifier: MIT

// The caption, the gray states of the commands, and which keys reach which command.

#include <functional>
#include <set>

#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"
#include "ui/recipe_list.h"
#include "ui/win_main.h"

namespace quillax_test {
namespace {

using headless::ModAlt;
using headless::ModCtrl;
using headless::ModNone;
using headless::ModShift;
using headless::Session;

// Drives the whole editor through a headless session and checks what the user would see: the
// caption, which commands are gray, and what a key press leads to. A test starts the editor with
// Run, acts by key, menu or click, and reads the state back from the session. Gray states are
// compared as complete sets, so a command wrongly gray and one wrongly offered both fail. A
// command missing from this list escapes that comparison, so a new one has to be added here.
constexpr UINT EVERY_COMMAND[] = {IDM_ABOUT, IDM_EXIT,      IDM_NEW,        IDM_SAVE,      IDM_SAVEAS,
                                  IDM_OPEN,  IDM_EDITROW,   IDM_SHOWRECIPE, IDM_DELETEROW, IDM_UNDO,
                                  IDM_REDO,  IDM_REINDEX,   IDM_INSERTROW,  IDM_CUT,       IDM_COPY,
                                  IDM_PASTE, IDM_SELECTALL, IDM_FIND,       IDM_FINDNEXT};

std::set<UINT> GrayedCommands(const Session& session) {
    std::set<UINT> grayed;
    for (UINT command : EVERY_COMMAND) {
        if (session.MenuItemGrayed(command)) {
            grayed.insert(command);
        }
    }
    return grayed;
}

// Covers the three kinds of window a command can put up, so a key that should do nothing is caught
// whichever one it opens.
bool NothingOpened(const Session& session) {
    return !session.DialogOpen() && !session.FileDialogShown() && !session.MessageBoxShown();
}

class CommandStateTest : public EditorTest {};

TEST_F(CommandStateTest, StartsWithBareTitleAndEveryCommandThatNeedsRowsGrayed) {
    Run([](Session& session) {
        EXPECT_EQ(session.Caption(), "Quillax");
        // The seven commands not named here, among them Insert, Find and Find Next, stay offered
        // with an empty table.
        EXPECT_EQ(GrayedCommands(session),
                  (std::set<UINT>{IDM_SAVE, IDM_UNDO, IDM_REDO, IDM_SAVEAS, IDM_DELETEROW, IDM_EDITROW,
                                  IDM_REINDEX, IDM_SHOWRECIPE, IDM_CUT, IDM_COPY, IDM_PASTE, IDM_SELECTALL}));
        EXPECT_TRUE(session.ListCells().empty());
    });
}

TEST_F(CommandStateTest, AcceleratorsOfGrayedCommandsSendNothing) {
    Run([](Session& session) {
        session.PressKey('S', ModCtrl);
        session.PressKey('E', ModCtrl);
        session.PressKey('R', ModCtrl);
        session.PressKey(VK_DELETE);
        // An empty table gives these keys nothing visible to change, so a command that slipped
        // through would show itself by a window or a new caption.
        EXPECT_TRUE(NothingOpened(session));
        EXPECT_EQ(session.Caption(), "Quillax");
    });
}

// Shift+Delete, Ctrl+Insert and Shift+Insert are Cut, Copy and Paste, which find nothing to take
// here: no row and an empty clipboard.
TEST_F(CommandStateTest, InsertAndDeleteKeysWorkOnlyWithoutModifiers) {
    Run([](Session& session) {
        // Insert with a modifier must not add a row, so the list is still empty after the loop.
        for (unsigned modifiers : {ModCtrl, ModShift, ModAlt}) {
            session.PressKey(VK_INSERT, modifiers);
        }
        EXPECT_TRUE(session.ListCells().empty());

        session.PressKey(VK_INSERT);
        ASSERT_EQ(session.ListCells().size(), 1u);
        // Selects the row so that Delete has something to act on; without a selection the checks
        // on the modified keys would prove little.
        session.ClickListItem(0);
        // Shift is left out because Shift+Delete is Cut, which would take the selected row.
        for (unsigned modifiers : {ModCtrl, ModAlt}) {
            session.PressKey(VK_DELETE, modifiers);
        }
        EXPECT_EQ(session.ListCells().size(), 1u);

        session.PressKey(VK_DELETE);
        EXPECT_TRUE(session.ListCells().empty());
    });
}

TEST_F(CommandStateTest, CtrlZAndCtrlYStepThroughTheChangesAndNothingBeyondThem) {
    Run([](Session& session) {
        // Two inserts give two undo steps. The row count then goes 2, 1, 0 with Ctrl+Z, stays 0 on
        // a third press, and climbs back to 2 with two redos.
        session.PressKey(VK_INSERT);
        session.PressKey(VK_INSERT);
        ASSERT_FALSE(session.MenuItemGrayed(IDM_UNDO));
        EXPECT_TRUE(session.MenuItemGrayed(IDM_REDO));
        session.PressKey('Z', ModCtrl);
        EXPECT_EQ(session.ListCells().size(), 1u);
        session.PressKey('Z', ModCtrl);
        EXPECT_EQ(session.ListCells().size(), 0u);
        EXPECT_TRUE(session.MenuItemGrayed(IDM_UNDO));
        session.PressKey('Z', ModCtrl);
        EXPECT_EQ(session.ListCells().size(), 0u);
        session.PressKey('Y', ModCtrl);
        // Ctrl+Shift+Z is a second key for redo. Taken as an undo it would bring the count back to
        // 0 instead of 2.
        session.PressKey('Z', ModCtrl | ModShift);
        EXPECT_EQ(session.ListCells().size(), 2u);
        EXPECT_TRUE(session.MenuItemGrayed(IDM_REDO));
        session.PressKey('Y', ModCtrl);
        EXPECT_EQ(session.ListCells().size(), 2u);
    });
}

TEST_F(CommandStateTest, AltSlashAndAltQuestionMarkOpenTheAboutBox) {
    struct Key {
        unsigned modifiers;
        char character;
    };
    // Both are the same physical key, VK_OEM_2; Shift changes the character and the modifiers.
    // Each gets its own run of the editor.
    for (const Key key : {Key{ModAlt, '/'}, Key{ModAlt | ModShift, '?'}}) {
        SCOPED_TRACE(key.character);
        Run([&](Session& session) {
            session.PressKey(VK_OEM_2, key.modifiers, key.character);
            ASSERT_TRUE(session.DialogOpen());
            EXPECT_EQ(session.DialogCaption(), "About");
            // Closes the box with Esc, which also shows that the dialog takes keys while it is
            // open.
            session.PressKey(VK_ESCAPE);
            EXPECT_FALSE(session.DialogOpen());
        });
    }
}

TEST_F(CommandStateTest, CaptionShowsTheFileNameAndTheChangedMarkOnlyWithAName) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt]");
        EXPECT_FALSE(session.MenuItemGrayed(IDM_SAVE));

        // Re-indexing counts as a change even though no row is added or removed, so the mark
        // appears.
        session.ChooseMenuItem(IDM_REINDEX);
        EXPECT_EQ(session.Caption(), "Quillax - [bread.txt (changed)]");

        // New drops the name; Save stays offered once there are rows, as Save As.
        session.PressKey('N', ModCtrl);
        EXPECT_EQ(session.Caption(), "Quillax");
        EXPECT_TRUE(session.MenuItemGrayed(IDM_SAVE));
        // Changes the table while it has no name: Save becomes available, yet the caption stays
        // bare because the mark is shown within the brackets of a file name.
        session.PressKey(VK_INSERT);
        EXPECT_EQ(session.Caption(), "Quillax");
        EXPECT_FALSE(session.MenuItemGrayed(IDM_SAVE));
        EXPECT_FALSE(session.MenuItemGrayed(IDM_SAVEAS));
    });
}

TEST_F(CommandStateTest, ShowRecipeFollowsTheSelectionWhileRowCommandsFollowTheRowCount) {
    const std::string path = WriteRecipes("bread.txt", BREAD);
    Run([&](Session& session) {
        Open(session, path);
        // Opening a file selects no row, so Show Recipe, Cut and Copy are gray. Delete and Edit
        // are offered already, since they depend on there being rows.
        EXPECT_EQ(GrayedCommands(session),
                  (std::set<UINT>{IDM_UNDO, IDM_REDO, IDM_SHOWRECIPE, IDM_CUT, IDM_COPY, IDM_PASTE}));
        session.PressKey('R', ModCtrl);
        EXPECT_TRUE(NothingOpened(session));

        session.ClickListItem(1);
        // The selection releases Show Recipe, Cut and Copy together. Paste waits for the
        // clipboard, which is filled next.
        EXPECT_EQ(GrayedCommands(session), (std::set<UINT>{IDM_UNDO, IDM_REDO, IDM_PASTE}));
        session.PutOnClipboard("any text");
        EXPECT_FALSE(session.MenuItemGrayed(IDM_PASTE)) << "another program's text can be pasted";
        // The same key did nothing before the click, so the dialog now comes from the selection.
        session.PressKey('R', ModCtrl);
        EXPECT_EQ(session.DialogCaption(), "Show Recipe");
    });
}

TEST_F(CommandStateTest, ResizingKeepsTheListOverTheWholeClientArea) {
    Run([](Session& session) {
        // One size is wide and the other small, so the list has to shrink as well as grow.
        for (const SIZE size : {SIZE{640, 300}, SIZE{200, 90}}) {
            session.Resize(size.cx, size.cy);
            RECT client{};
            GetClientRect(mainWindow, &client);
            EXPECT_EQ(client.right, size.cx);
            EXPECT_EQ(client.bottom, size.cy);
            // A top-level window's rectangle is its client area on the screen.
            RECT window{};
            RECT list{};
            // GetWindowRect gives screen positions while the client rectangle starts at 0, so the
            // window's corner is subtracted before comparing. With the window at left 100 and 640
            // wide, a list from 100 to 740 becomes 0 to 640.
            GetWindowRect(mainWindow, &window);
            GetWindowRect(recipeList, &list);
            EXPECT_EQ(list.left - window.left, client.left);
            EXPECT_EQ(list.top - window.top, client.top);
            EXPECT_EQ(list.right - window.left, client.right);
            EXPECT_EQ(list.bottom - window.top, client.bottom);
        }
    });
}

}  // namespace
}  // namespace quillax_test
