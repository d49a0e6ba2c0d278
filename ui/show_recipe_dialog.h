// SPDX-License-Identifier: MIT
#pragma once

// The Show Recipe dialog: the steps that make the selected row's product, one per line.

#include <cstdint>

#include "platform/win32.h"

// The widest step line measured in the current expansion, in pixels.
extern std::int32_t maxStepWidth;

INT_PTR CALLBACK ShowRecipeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the dialog over the main window, as the Tools menu does.
void ShowRecipeCommand();
