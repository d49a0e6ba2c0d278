// SPDX-License-Identifier: MIT

// The message box for failures and refusals, and the report the recipe data hands over.

#include "ui/user_message.h"

#include <string>
#include <utility>

#include "platform/win32.h"
#include "ui/caption_and_commands.h"
#include "ui/win_main.h"

namespace {

// Held whole: a report may name a path of any length the system allows, such as where a damaged
// file's old content was kept.
std::string heldReport;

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
    heldReport = text;
}

void ShowHeldReport() {
    if (heldReport.empty()) {
        return;
    }
    const std::string text = std::move(heldReport);
    heldReport.clear();
    ShowUserMessage(text.c_str());
}
