// SPDX-License-Identifier: MIT
#pragma once

// The Open and Save As dialogs in the terminal: the folder, its folders and the recipe files the
// filter shows in a list, a name box, the type filter and the buttons. Enter on a folder, or a
// folder's name typed, goes into it; Enter on a file, or a name typed, chooses it.

#include <optional>
#include <string>

#include "platform/driver.h"

namespace platform::terminal {

class TerminalDriver;

std::optional<std::string> RunFileDialog(TerminalDriver& driver, const FileDialogRequest& request);

}  // namespace platform::terminal
