// SPDX-License-Identifier: MIT

// A small program run through headless::RunProgram: what the script reads, the input it gives,
// message boxes and file dialogs, and how a run ends.

#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/headless/run_program.h"
#include "tests/platform/platform_fixture.h"
#include "tests/platform/test_resources.h"

namespace platform_test {
namespace {

// A small windowed program and the tests that drive it by script. The fixture hands SmallProgram
// to testProgram, so it has to be set before headless::RunProgram starts. A script's key, menu
// choice or click travels through the message loop into MainProc or FormProc, and the script then
// reads the result back as a caption, a message box or a dialog. The globals are shared by the
// program and the tests: SmallProgram stores its instance and window, and OpenFile stores the path
// that was chosen.
HINSTANCE programInstance = nullptr;
HWND programWindow = nullptr;
std::string openedPath;

// Returning TRUE for WM_INITDIALOG leaves the initial focus to the dialog manager, which is why
// the dialog test finds ID_FIRST_EDIT focused. Closing the dialog also arrives here, as IDCANCEL.
INT_PTR CALLBACK FormProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // With a limit of five characters, the typed "Sugar!" is held as "Sugar".
        SendDlgItemMessageA(dialog, ID_FIRST_EDIT, EM_LIMITTEXT, 5, 0);
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// A cancel and a failure both take the branch with the message box and leave openedPath as it was.
// Since SetUp clears it, an empty openedPath after a run means that no file was chosen.
void OpenFile() {
    char path[512] = {};
    OPENFILENAMEA record{};
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    // The filter is a list of name and pattern pairs, each string ended by a NUL, and an empty
    // string ends the list. The literal's own terminator supplies that last NUL.
    record.lpstrFilter = "Recipe Files (.txt)\0*.TXT\0";
    record.nFilterIndex = 1;
    record.lpstrFile = path;
    record.nMaxFile = sizeof path;
    record.Flags = OFN_PATHMUSTEXIST;
    record.lpstrDefExt = "TXT";
    if (!GetOpenFileNameA(&record)) {
        MessageBoxA(nullptr, "GetOpenFileName failed!", nullptr, MB_OK);
        return;
    }
    openedPath = path;
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case CMD_SAVE:
                    // Without an owner the box leaves the main window enabled, and a null title is
                    // shown as "Error"; the first test checks both.
                    MessageBoxA(nullptr, "Saved", nullptr, MB_OK);
                    SetWindowTextA(window, "Saved once");
                    return 0;
                case CMD_NEW:
                    DialogBoxParamA(programInstance, MAKEINTRESOURCEA(DIALOG_FORM), window, FormProc, 0);
                    return 0;
                case CMD_ABOUT:
                    OpenFile();
                    return 0;
                case CMD_DELETE: {
                    // This box has an owner, so the main window is disabled until it is answered.
                    // The answer goes into the caption as a number, where the script can read it:
                    // IDYES gives "6".
                    const int answer = MessageBoxA(window, "Delete it?", "Small", MB_YESNOCANCEL);
                    SetWindowTextA(window, std::to_string(answer).c_str());
                    return 0;
                }
                default:
                    break;
            }
            break;
        case WM_DESTROY:
            // The 3 travels in the wParam of WM_QUIT, out of the loop in SmallProgram, and becomes
            // the result of RunProgram.
            PostQuitMessage(3);
            return 0;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int SmallProgram(HINSTANCE instance) {
    programInstance = instance;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(WNDCLASSEXA);
    windowClass.lpfnWndProc = MainProc;
    windowClass.hInstance = instance;
    windowClass.lpszMenuName = MAKEINTRESOURCEA(MENU_MAIN);
    windowClass.lpszClassName = "SMALL";
    RegisterClassExA(&windowClass);
    // The null menu argument makes the window take the menu of its class, which GetMenu needs
    // below.
    programWindow = CreateWindowExA(0, "SMALL", "Small", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT,
                                    0, nullptr, nullptr, instance, nullptr);
    ShowWindow(programWindow, SW_SHOWDEFAULT);
    EnableMenuItem(GetMenu(programWindow), CMD_UNDO, MF_GRAYED);
    HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(ACCEL_MAIN));
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0)) {
        // A key that was turned into a command must not be dispatched as well, or the window would
        // get both the WM_COMMAND and the key.
        if (!TranslateAcceleratorA(programWindow, accelerators, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

// The fixture sets testProgram for each test and clears it afterwards, so a later test cannot
// start this program by accident.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        testProgram = SmallProgram;
        openedPath.clear();
    }
    void TearDown() override { testProgram = nullptr; }
};

TEST_F(HeadlessTest, ScriptSeesTheWindowAnswersTheBoxAndTheRunEndsByClosing) {
    bool mainEnabledUnderBox = false;
    const int exitCode = headless::RunProgram([&](headless::Session& session) {
        EXPECT_EQ(session.Caption(), "Small");
        EXPECT_TRUE(session.MenuItemGrayed(CMD_UNDO));
        EXPECT_FALSE(session.MenuItemGrayed(CMD_SAVE));
        session.PressKey('S', headless::ModCtrl);
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(), "Saved");
        EXPECT_EQ(session.MessageBoxTitle(), "Error");
        // This can only be read while the box is up, so it is kept in a local and checked after
        // the run.
        mainEnabledUnderBox = IsWindowEnabled(programWindow);
        session.DismissMessageBox();
        EXPECT_EQ(session.Caption(), "Saved once");
        EXPECT_FALSE(session.ProgramEnded());
        // No box or dialog is open now, so this closes the main window: WM_DESTROY posts the quit
        // message and the program ends.
        session.CloseActiveWindow();
        EXPECT_TRUE(session.ProgramEnded());
    });
    EXPECT_EQ(exitCode, 3);
    EXPECT_TRUE(mainEnabledUnderBox);
}

TEST_F(HeadlessTest, AQuestionIsAnsweredWithTheButtonTheScriptNames) {
    struct Case {
        std::function<void(headless::Session&)> answer;
        int expected;
    };
    const Case cases[] = {
        {[](headless::Session& session) { session.AnswerMessageBox(IDYES); }, IDYES},
        {[](headless::Session& session) { session.AnswerMessageBox(IDNO); }, IDNO},
        {[](headless::Session& session) { session.AnswerMessageBox(IDCANCEL); }, IDCANCEL},
        {[](headless::Session& session) { session.DismissMessageBox(); }, IDCANCEL},
    };
    // Each case runs the program afresh, so the caption starts as "Small" and no earlier answer
    // can be mistaken for this one.
    for (const Case& test : cases) {
        headless::RunProgram([&](headless::Session& session) {
            session.ChooseMenuItem(CMD_DELETE);
            ASSERT_TRUE(session.MessageBoxShown());
            EXPECT_EQ(session.MessageBoxType(), MB_YESNOCANCEL);
            EXPECT_FALSE(session.MainWindowEnabled());  // the box has an owner
            test.answer(session);
            EXPECT_EQ(session.Caption(), std::to_string(test.expected));
            EXPECT_TRUE(session.MainWindowEnabled());
        });
    }
    // The exception thrown in the script passes out through RunProgram.
    EXPECT_THROW(headless::RunProgram([](headless::Session& session) {
                     session.ChooseMenuItem(CMD_DELETE);
                     session.AnswerMessageBox(IDOK);  // not one of the box's buttons
                 }),
                 std::logic_error);
}

TEST_F(HeadlessTest, DialogIsDrivenThroughTheSession) {
    headless::RunProgram([](headless::Session& session) {
        session.ChooseMenuItem(CMD_NEW);
        ASSERT_TRUE(session.DialogOpen());
        EXPECT_EQ(session.DialogCaption(), "Form");
        EXPECT_EQ(session.FocusedControlId(), ID_FIRST_EDIT);
        session.Type("Sugar!");
        EXPECT_EQ(session.ControlText(ID_FIRST_EDIT), "Sugar");
        session.ChooseMenuItem(CMD_SAVE);  // the owner is disabled: nothing happens
        EXPECT_FALSE(session.MessageBoxShown());
        session.ClickButton(ID_CHECK);
        EXPECT_TRUE(session.ControlChecked(ID_CHECK));
        session.PressKey(VK_TAB);
        EXPECT_EQ(session.FocusedControlId(), IDOK);
        // The dialog is the active window here, so it closes and the main window stays.
        session.CloseActiveWindow();
        EXPECT_FALSE(session.DialogOpen());
    });
}

TEST_F(HeadlessTest, FileDialogRefusesAMissingFolderAndCancelIsReported) {
    headless::RunProgram([](headless::Session& session) {
        // Alt+/ ends up in MainProc as CMD_ABOUT, the case that calls OpenFile.
        session.PressKey(VK_OEM_2, headless::ModAlt, '/');
        ASSERT_TRUE(session.FileDialogShown());
        EXPECT_EQ(session.FileDialogInitialName(), "");
        // The refusal does not end GetOpenFileNameA. Its box is titled "Open", the same dialog is
        // shown again after it, and only the cancel makes the call return FALSE.
        session.AnswerFileDialog("/no/such/folder/recipes");
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxTitle(), "Open");
        session.DismissMessageBox();
        ASSERT_TRUE(session.FileDialogShown());
        session.CancelFileDialog();
        ASSERT_TRUE(session.MessageBoxShown());
        EXPECT_EQ(session.MessageBoxText(), "GetOpenFileName failed!");
        session.DismissMessageBox();
    });
    EXPECT_TRUE(openedPath.empty());
}

TEST_F(HeadlessTest, ScriptThatLeavesABoxOpenFailsLoudly) {
    // The two failures differ in type: a script that returns with a box still open gives a
    // runtime_error, while input that cannot be delivered gives a logic_error at that step.
    EXPECT_THROW(headless::RunProgram([](headless::Session& session) { session.ChooseMenuItem(CMD_SAVE); }),
                 std::runtime_error);
    EXPECT_THROW(headless::RunProgram([](headless::Session& session) {
                     session.ChooseMenuItem(CMD_SAVE);
                     session.PressKey(VK_DELETE);  // the box is modal: no key can reach the window
                 }),
                 std::logic_error);
}

TEST_F(HeadlessTest, ScriptEndingWithADialogOpenStillEndsTheProgram) {
    // The result is 0 and not the 3 of MainProc, so a script that ends under a dialog can be told
    // from one that closed the window.
    EXPECT_EQ(headless::RunProgram([](headless::Session& session) { session.ChooseMenuItem(CMD_NEW); }), 0);
}

}  // namespace
}  // namespace platform_test
