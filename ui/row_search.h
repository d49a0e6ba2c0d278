// SPDX-License-Identifier: MIT
#pragma once

// Finding the next row, in display order, whose cell holds a text.

#include <string>

struct FindSettings {
    std::string text;        // at most NAME_MAX_CHARS characters; empty before the first Find
    bool matchCase = false;  // off: A to Z match a to z, as the list's sort folds them
    int column = -1;         // the display column searched; -1 for any
};

// What Find last looked for, which Find Next and Find Previous look for again.
extern FindSettings findSettings;

// The list position of the first item after from (before it, going back), wrapping at the end,
// whose row holds the text in a cell; from itself is tried last, and -1 (no item) starts at the
// top or the bottom. -1 when no row holds it.
int FindMatchingItem(const FindSettings& settings, int from, bool forward);
