// SPDX-License-Identifier: MIT
#pragma once

// Brings the main window's caption and the gray states of its menu commands into line with the
// document and the list's selection. Holds no state; recomputes everything on each call.
void UpdateCaptionAndCommands();
