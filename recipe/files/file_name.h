// SPDX-License-Identifier: MIT
#pragma once

// Whether a chosen file's name survived the way into the program's code page.

// False when the path, as a file dialog gave it, is the code page's stand-in for a name the code
// page cannot hold: on Windows the system maps such a name to a near one (ā.txt to a.txt), which
// names another file. Elsewhere paths are the file system's own bytes and always true.
bool NameHeldByCodePage(const char* path);
