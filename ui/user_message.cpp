// SPDX-License-Identifier: MIT

// The message box for failures and refusals, and the report the recipe data hands over.

#include "ui/user_message.h"

#include <cstdio>

#include "platform/win32.h"
#include "ui/caption_and_commands.h"
#include "ui/win_main.h"

namespace {

constexpr int REPORT_TEXT_BYTES = 256;

char heldReport[REPORT_TEXT_BYTES];

}  // namespace

void ShowUserMessage(const char* text) {
    MessageBoxA(nullptr, text, nullptr, MB_OK);
    // While the main window is still being created there is nothing to bring up to date.
    if (mainWindow != nullptr) {
        UpdateCaptionAndCommands();
    }
}

void HoldReport(const char* text) {
    // One command gives at most one report; should a second come, the first is not lost.
    ShowHeldReport();
    std::snprintf(heldReport, sizeof heldReport, "%s", text);
}

void ShowHeldReport() {
    if (heldReport[0] == '\0') {
        return;
    }
    char text[REPORT_TEXT_BYTES];
    std::snprintf(text, sizeof text, "%s", heldReport);
    heldReport[0] = '\0';
    ShowUserMessage(text);
}
