// SPDX-License-Identifier: MIT
#pragma once

// Cut, Copy and Paste of rows through the clipboard, as the file's own record lines: a paste into
// a text editor gives records, and text from anywhere is read as Open reads a file.

void CopyRowsCommand();
void CutRowsCommand();  // the rows go only once they are on the clipboard
void PasteRowsCommand();

// Whether the clipboard holds text that Paste could read.
bool ClipboardHoldsText();
