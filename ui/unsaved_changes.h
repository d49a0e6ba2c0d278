// SPDX-License-Identifier: MIT
#pragma once

// The one question the editor asks: whether to save the table's changes before they would be
// lost, when the window closes, the desktop's session ends or another file is opened.

// True when the caller may go on: nothing was changed, the user chose No, or chose Yes and the
// table was saved. False when the user cancelled, or the save did not succeed; nothing is lost then.
bool SaveChangesIfWanted();
