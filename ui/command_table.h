// SPDX-License-Identifier: MIT
#pragma once

// The commands of the menu and the accelerators, by number, each with the steps it runs.

#include "platform/win32.h"

// Runs the command's steps; false when the number names no command of the editor.
bool RunCommand(WORD command);
