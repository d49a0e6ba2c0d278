// SPDX-License-Identifier: MIT

// Modal dialogs: the template's layout, the first focus, the keys of the dialog's loop, the
// owner while the dialog runs, and what DialogBoxParamA returns.

#include <gtest/gtest.h>

#include "platform/core/controls/controls.h"
#include "platform/core/dialog_box.h"
#include "platform/core/resources.h"
#include "platform/core/window.h"
#include "platform/driver.h"
#include "tests/platform/platform_fixture.h"
#include "tests/platform/test_resources.h"

namespace platform_test {
namespace {

using platform::ModNone;
using platform::ModShift;

// Runs modal dialogs from the test templates and checks focus, keys, layout and results.
// DialogBoxParamA returns only when the dialog has ended, so a test queues its inputs and its
// looks at the live dialog first, then calls Run, and compares what the looks recorded afterwards.
// FormProc logs the messages it is asked about here and ends the dialog on OK or Cancel. It is a
// plain callback without access to the fixture, which is why the log and its answer are globals
// that SetUp resets.
std::vector<LoggedMessage> dialogLog;
// What FormProc answers to WM_INITDIALOG: TRUE lets the dialog code set the first focus, FALSE
// leaves the focus where it is.
INT_PTR initResult = TRUE;

// Ends the dialog on IDOK and IDCANCEL with that number, as the editor's dialogs do.
INT_PTR CALLBACK FormProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            dialogLog.push_back({"dialog", message, 0});
            return initResult;
        case WM_COMMAND:
            // Logged before the number is looked at, so commands that do not end the dialog, such
            // as the check box's, are seen too.
            dialogLog.push_back({"dialog", message, wParam});
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

class DialogTest : public PlatformTest {
protected:
    // Tests with a table of cases call this again for each case, so it must reset whatever a case
    // changes.
    void SetUp() override {
        PlatformTest::SetUp();
        dialogLog.clear();
        initResult = TRUE;
        main = CreateTopLevel("main", true);
    }

    // Blocks until the dialog ends; inputs queued after this call would come too late for it.
    INT_PTR Run(WORD dialog) {
        return DialogBoxParamA(platform::core::ProgramInstance(), MAKEINTRESOURCEA(dialog), main, FormProc,
                               0);
    }

    void Then(std::function<void()> input) { driver.inputs.push_back(std::move(input)); }
    void ThenKey(UINT key, unsigned modifiers = ModNone, char character = 0) {
        // Copies its arguments, because the closure runs long after this function has returned.
        Then([=] { platform::input::Key(key, modifiers, character); });
    }
    // Takes its place among the inputs, so it sees the dialog as the input before it left it.
    void ThenLook(std::function<void()> look) {
        Then([look = std::move(look)] { look(); });
    }
    int FocusedId() const { return GetDlgCtrlID(GetFocus()); }

    HWND main = nullptr;
};

TEST_F(DialogTest, FirstTabStopHasTheFocusAndTabFollowsTemplateOrder) {
    std::vector<int> focusOrder;
    auto record = [&] { focusOrder.push_back(FocusedId()); };
    ThenLook(record);
    // One look before the loop and six in it cover the six tab stops and the wrap back to the
    // first. Shift+Tab from there then goes backwards to Cancel, the eighth entry.
    for (int step = 0; step < 6; ++step) {
        ThenKey(VK_TAB, ModNone, '\t');
        ThenLook(record);
    }
    ThenKey(VK_TAB, ModShift, '\t');
    ThenLook(record);
    ThenKey(VK_ESCAPE, ModNone, '\x1b');
    EXPECT_EQ(Run(DIALOG_FORM), IDCANCEL);
    const std::vector<int> expected{ID_FIRST_EDIT, ID_SECOND_EDIT, ID_THIRD_EDIT, ID_CHECK,
                                    IDOK,          IDCANCEL,       ID_FIRST_EDIT, IDCANCEL};
    EXPECT_EQ(focusOrder, expected);
}

// The default look goes with the focus: a focused push button is the default one, and the
// template's default comes back when the focus moves on to a control that is not a push button.
TEST_F(DialogTest, TheFocusedPushButtonIsDrawnAsTheDefaultOne) {
    // Tells both buttons' state, so two defaults at once, or none, would show up as well. The mask
    // leaves the button type without the other style bits.
    const auto defaultButtons = [] {
        std::vector<int> ids;
        HWND dialog = platform::core::ActiveModalDialog();
        for (int id : {IDOK, IDCANCEL}) {
            if ((platform::core::FromHandle(GetDlgItem(dialog, id))->style & BS_TYPEMASK) ==
                BS_DEFPUSHBUTTON) {
                ids.push_back(id);
            }
        }
        return ids;
    };
    std::vector<std::pair<int, std::vector<int>>> seen;
    auto record = [&] { seen.emplace_back(FocusedId(), defaultButtons()); };
    ThenLook(record);
    // From the edit box to Cancel moves the default look there, the check box gives it back to OK,
    // and the last step leaves Cancel focused, so that Enter gives IDCANCEL.
    for (const int id : {IDCANCEL, ID_CHECK, IDOK, IDCANCEL}) {
        Then([id] { SetFocus(GetDlgItem(platform::core::ActiveModalDialog(), id)); });
        ThenLook(record);
    }
    ThenKey(VK_RETURN, ModNone, '\r');
    EXPECT_EQ(Run(DIALOG_FORM), IDCANCEL);
    const std::vector<std::pair<int, std::vector<int>>> expected{{ID_FIRST_EDIT, {IDOK}},
                                                                 {IDCANCEL, {IDCANCEL}},
                                                                 {ID_CHECK, {IDOK}},
                                                                 {IDOK, {IDOK}},
                                                                 {IDCANCEL, {IDCANCEL}}};
    EXPECT_EQ(seen, expected);
}

TEST_F(DialogTest, InitDialogReturningFalseLeavesTheFocusAlone) {
    initResult = FALSE;
    // No control has this number, so it would show that the look did not run.
    int focused = -1;
    ThenLook([&] { focused = FocusedId(); });
    ThenKey(VK_ESCAPE);
    Run(DIALOG_FORM);
    EXPECT_EQ(focused, 0);  // the dialog window itself
}

TEST_F(DialogTest, EnterEscAndTheCloseBoxEndTheDialog) {
    const std::vector<std::pair<const char*, std::pair<std::function<void()>, INT_PTR>>> cases{
        {"Enter in an edit box presses the default button",
         {[] { platform::input::Key(VK_RETURN, ModNone, '\r'); }, IDOK}},
        {"Esc sends IDCANCEL", {[] { platform::input::Key(VK_ESCAPE, ModNone, '\x1b'); }, IDCANCEL}},
        {"the close box sends IDCANCEL",
         {[] { platform::input::CloseWindow(platform::core::ActiveModalDialog()); }, IDCANCEL}},
        {"Space on the focused Cancel button clicks it",
         {[] {
              // The focus is set inside the input because the button does not exist until the
              // dialog is up.
              SetFocus(GetDlgItem(platform::core::ActiveModalDialog(), IDCANCEL));
              platform::input::Key(VK_SPACE, ModNone, ' ');
          },
          IDCANCEL}},
        {"Enter on the focused Cancel button presses it",
         {[] {
              SetFocus(GetDlgItem(platform::core::ActiveModalDialog(), IDCANCEL));
              platform::input::Key(VK_RETURN, ModNone, '\r');
          },
          IDCANCEL}},
    };
    for (const auto& [name, input] : cases) {
        SCOPED_TRACE(name);
        // Empties the log and makes a new owner, so that the last entry below belongs to this
        // case.
        SetUp();
        Then(input.first);
        EXPECT_EQ(Run(DIALOG_FORM), input.second);
        ASSERT_FALSE(dialogLog.empty());
        // BN_CLICKED is 0, so a command from Enter or Esc looks the same here as one from a click
        // on the button.
        EXPECT_EQ(dialogLog.back(),
                  (LoggedMessage{"dialog", WM_COMMAND, MAKEWPARAM(input.second, BN_CLICKED)}));
        EXPECT_EQ(platform::core::ActiveModalDialog(), nullptr);
    }
}

TEST_F(DialogTest, OwnerIsDisabledWhileTheDialogRunsAndItsAcceleratorsAreNotTranslated) {
    bool ownerEnabledInside = true;
    ThenLook([&] { ownerEnabledInside = IsWindowEnabled(main); });
    // With the main window's loop running, Ctrl+N would be CMD_NEW. Here both the key and the menu
    // choice after it must leave no command in the owner's log.
    ThenKey('N', platform::ModCtrl, '\x0e');
    ThenLook([&] { platform::input::ChooseMenuItem(main, CMD_NEW); });
    ThenKey(VK_ESCAPE);
    // Queuing sends nothing, so the log now covers just the time of the dialog.
    MessageLog().clear();
    Run(DIALOG_FORM);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(main));
    for (const auto& logged : MessageLog()) {
        EXPECT_NE(logged.message, WM_COMMAND) << logged;
    }
}

TEST_F(DialogTest, ClickingAButtonSendsItsNumberAndACheckBoxTogglesItself) {
    bool checkedAfterClick = false;
    Then([] { platform::input::ClickButton(GetDlgItem(platform::core::ActiveModalDialog(), ID_CHECK)); });
    // Looked at between the two clicks, because the check box is gone once OK has ended the
    // dialog.
    ThenLook([&] {
        checkedAfterClick =
            platform::core::ButtonChecked(GetDlgItem(platform::core::ActiveModalDialog(), ID_CHECK));
    });
    Then([] { platform::input::ClickButton(GetDlgItem(platform::core::ActiveModalDialog(), IDOK)); });
    EXPECT_EQ(Run(DIALOG_FORM), IDOK);
    EXPECT_TRUE(checkedAfterClick);
    // WM_INITDIALOG is the first entry, so the two clicks are at 1 and 2.
    ASSERT_EQ(dialogLog.size(), 3u);
    EXPECT_EQ(dialogLog[1].wParam, MAKEWPARAM(ID_CHECK, BN_CLICKED));
    EXPECT_EQ(dialogLog[2].wParam, MAKEWPARAM(IDOK, BN_CLICKED));
}

TEST_F(DialogTest, TemplateIsLaidOutInDialogUnitsOfItsFont) {
    // Set before the dialog is created, since the layout is worked out from it. The left edge is
    // 55 * 6 / 4 = 82.5, so 83; the top 5 * 13 / 8 = 8.125, so 8; the width 110 * 6 / 4 = 165; the
    // height 12 * 13 / 8 = 19.5, so 20.
    driver.averageChar = SIZE{6, 13};
    RECT edit{};
    RECT dialogRect{};
    ThenLook([&] {
        HWND dialog = platform::core::ActiveModalDialog();
        GetWindowRect(GetDlgItem(dialog, ID_FIRST_EDIT), &edit);
        GetWindowRect(dialog, &dialogRect);
    });
    ThenKey(VK_ESCAPE);
    Run(DIALOG_FORM);
    // (55, 5) 110 x 12 at 6 x 13: x * 6 / 4 and y * 13 / 8, rounded.
    EXPECT_EQ(edit.left - dialogRect.left, 83);
    EXPECT_EQ(edit.top - dialogRect.top, 8);
    EXPECT_EQ(edit.right - edit.left, 165);
    EXPECT_EQ(edit.bottom - edit.top, 20);
}

TEST_F(DialogTest, IconStaticShowsItsGroupAndSendsNoCommands) {
    HICON shown = nullptr;
    ThenLook([&] {
        // In this template IDCANCEL is the number of the icon's static control, not of a button.
        shown = platform::core::StaticIcon(GetDlgItem(platform::core::ActiveModalDialog(), IDCANCEL));
    });
    ThenKey(VK_RETURN);
    EXPECT_EQ(Run(DIALOG_ICON), IDOK);
    // Compares handles, so loading the same icon again must give the handle the control already
    // holds.
    EXPECT_EQ(shown, LoadIconA(platform::core::ProgramInstance(), MAKEINTRESOURCEA(ICON_BOOK)));
    EXPECT_EQ(platform::core::IconImages(shown).size(), 1u);
    // As a driver reads it: the palette applied, masked pixels transparent.
    const std::vector<platform::view::IconImage> images = platform::view::IconImages(shown);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, 2);
    // Four pixels at a width of 2 make two rows. The high byte is the opacity: FF for the two
    // coloured pixels, and 0 for the masked ones.
    EXPECT_EQ(images[0].pixels, (std::vector<std::uint32_t>{0, 0xFF336699, 0xFF336699, 0}));
}

TEST_F(DialogTest, QuitWhileADialogRunsEndsItAndReachesTheOuterLoop) {
    EXPECT_EQ(Run(DIALOG_FORM), IDCANCEL);  // no input at all: the driver has nothing more to give
    MSG message;
    // GetMessageA returns 0 for WM_QUIT. The dialog's own loop has met the quit first, so it must
    // be passed on for the outer loop to end too.
    EXPECT_FALSE(GetMessageA(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, WM_QUIT);
}

}  // namespace
}  // namespace platform_test
