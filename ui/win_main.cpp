// SPDX-License-Identifier: MIT

// Start-up, the main window class and the one message loop.

#include <cstring>

#include "recipe/recipe_table.h"
#include "resources/resource_ids.h"
#include "ui/caption_and_commands.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"
#include "ui/recent_files.h"
#include "ui/recipe_list.h"
#include "ui/win_main.h"
#include "ui/window_layout.h"

HINSTANCE appInstance;
HWND mainWindow;
char captionText[TEXT_BUFFER_BYTES];
char windowClassName[TEXT_BUFFER_BYTES];

namespace {

int RunMessageLoop(HACCEL accelerators) {
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (TranslateAcceleratorA(mainWindow, accelerators, &message) == 0) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

// A file named on the command line is opened as Open opens the one chosen in its dialog. The
// desktop may quote a name that holds blanks; the quotes are not part of it.
void OpenCommandLineFile(LPSTR commandLine) {
    const std::size_t length = commandLine != nullptr ? std::strlen(commandLine) : 0;
    if (length == 0) {
        return;
    }
    if (length >= 2 && commandLine[0] == '"' && commandLine[length - 1] == '"') {
        commandLine[length - 1] = '\0';
        ++commandLine;
    }
    OpenRecipeFileNamed(commandLine);
    UpdateCaptionAndCommands();
}

}  // namespace

void RegisterMainWindowClass(HINSTANCE instance) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(WNDCLASSEXA);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = MainWndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_MAINICON));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_WINDOW + 1));
    windowClass.lpszMenuName = MAKEINTRESOURCEA(IDR_MAIN);
    windowClass.lpszClassName = windowClassName;
    windowClass.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(IDI_SMALLICON));
    RegisterClassExA(&windowClass);
}

BOOL CreateMainWindow(HINSTANCE instance, int showCommand) {
    filePath[0] = '\0';
    fileTitle[0] = '\0';
    appInstance = instance;
    // The extended style takes dropped files as DragAcceptFiles would, without loading the shell's
    // DLL before the window is shown: it is delay-loaded, for the first drop.
    HWND window = CreateWindowExA(WS_EX_ACCEPTFILES, windowClassName, captionText, WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return FALSE;
    }
    mainWindow = window;
    ShowWindow(window, RestoreWindowLayout(window, showCommand));
    UpdateWindow(window);
    return TRUE;
}

void RunDialog(int dialogId, DLGPROC procedure) {
    DialogBoxParamA(appInstance, MAKEINTRESOURCEA(dialogId), mainWindow, procedure, 0);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
    LoadStringA(instance, IDS_APPTITLE, captionText, TEXT_BUFFER_BYTES);
    LoadStringA(instance, IDS_WINDOWCLASS, windowClassName, TEXT_BUFFER_BYTES);
    RegisterMainWindowClass(instance);
    if (CreateMainWindow(instance, showCommand) == FALSE) {
        return 0;
    }
    HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_MAIN));
    LoadRecentFiles();
    UpdateCaptionAndCommands();
    UpdatePasteCommand();
    OpenCommandLineFile(commandLine);
    return RunMessageLoop(accelerators);
}
