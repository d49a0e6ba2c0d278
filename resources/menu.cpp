// SPDX-License-Identifier: MIT

// The main window's menu bar: four pop-ups whose items send their command numbers.

#include "resources/resource_ids.h"
#include "resources/resource_parts.h"

namespace resources {
namespace {

using platform::res::MenuItem;
using platform::res::Popup;

// Builds the menu bar from nested constant tables: item arrays go into pop-ups, and the pop-ups
// into mainMenu. The key names after each tab are only displayed; the accelerator table matches
// the key presses, so a shortcut has to be changed in both places.
constexpr MenuItem SEPARATOR{nullptr, 0};

constexpr MenuItem fileItems[] = {
    {"&New...\tCtrl+N", IDM_NEW},
    {"&Open...\tCtrl+O", IDM_OPEN},
    {"&Save\tCtrl+S", IDM_SAVE},
    {"Save &As...", IDM_SAVEAS},
    SEPARATOR,
    {"E&xit", IDM_EXIT},
};

// The letters marked with & all differ within this pop-up, so each picks its item at once; a new
// item needs a letter not yet taken.
constexpr MenuItem editItems[] = {
    {"&Undo\tCtrl+Z", IDM_UNDO},
    {"&Redo\tCtrl+Y", IDM_REDO},
    SEPARATOR,
    {"Cu&t\tCtrl+X", IDM_CUT},
    {"&Copy\tCtrl+C", IDM_COPY},
    {"&Paste\tCtrl+V", IDM_PASTE},
    {"Select &All\tCtrl+A", IDM_SELECTALL},
    {"&Find...\tCtrl+F", IDM_FIND},
    {"Find &Next\tF3", IDM_FINDNEXT},
    SEPARATOR,
    {"&Insert Row\tIns", IDM_INSERTROW},
    {"&Delete Row\tDel", IDM_DELETEROW},
    {"&Edit Row...\tCtrl+E", IDM_EDITROW},
};

constexpr MenuItem toolsItems[] = {
    {"Show &Recipe...\tCtrl+R", IDM_SHOWRECIPE},
    {"Re-Index Recipes", IDM_REINDEX},
};

constexpr MenuItem helpItems[] = {
    {"&About...", IDM_ABOUT},
};

constexpr Popup popups[] = {
    {"&File", fileItems},
    {"&Edit", editItems},
    {"&Tools", toolsItems},
    {"&Help", helpItems},
};

}  // namespace

constinit const platform::res::Menu mainMenu{IDR_MAIN, popups};

}  // namespace resources
