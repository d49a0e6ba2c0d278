// SPDX-License-Identifier: MIT

// The message box for failures and refusals.

#include "ui/user_message.h"

#include "platform/win32.h"
#include "ui/caption_and_commands.h"
#include "ui/win_main.h"

void ShowUserMessage(const char* text) {
    MessageBoxA(nullptr, text, nullptr, MB_OK);
    // While the main window is still being created there is nothing to bring up to date.
    if (mainWindow != nullptr) {
        UpdateCaptionAndCommands();
    }
}
