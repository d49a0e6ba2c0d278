// SPDX-License-Identifier: MIT
#pragma once

// Brings the main window's caption and the gray states of its menu commands into line with the
// document and the list's selection. Holds no state; recomputes everything on each call.
void UpdateCaptionAndCommands();

// Grays Paste when the clipboard holds no text. Asking the clipboard can mean a round trip to
// another process (the display server's selection owner), too slow for every key that moves the
// selection, so it is asked only at start-up and when the clipboard tells of a change.
void UpdatePasteCommand();
