// SPDX-License-Identifier: MIT
#pragma once

// The open and save dialogs: Qt's file dialog (the desktop's own where it offers one) with the
// program's one filter, matching names without regard to case, and no question of its own before
// an existing file is replaced (the core asks). The answer is the chosen path in the file system's
// own bytes, also for a name that is not UTF-8.

#include <optional>
#include <string>

#include <QWidget>

#include "platform/driver.h"
#include "platform/qt/event_pump.h"

namespace platform::qt {

// Parented to the owner's widget when there is one, as a message box is.
std::optional<std::string> RunFileDialog(EventPump& pump, QWidget* owner, const FileDialogRequest& request);

}  // namespace platform::qt
