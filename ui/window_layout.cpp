// SPDX-License-Identifier: MIT

// The window's layout in the settings: WindowLeft, WindowTop, WindowWidth and WindowHeight (the
// normal rectangle, as GetWindowPlacement gives it), WindowMaximized, and Column1Width to
// Column7Width. The settings are the user's to edit, so sizes out of reason are left out.

#include "ui/window_layout.h"

#include <string>

#include "ui/recipe_list.h"
#include "ui/settings.h"

namespace {

constexpr LONG MIN_WINDOW_SIDE = 120;
constexpr LONG MAX_WINDOW_SIDE = 32767;
constexpr int MIN_COLUMN_WIDTH = 8;  // narrower, a column could no longer be found to widen it
constexpr int MAX_COLUMN_WIDTH = 4096;

std::string ColumnValueName(int column) {
    return "Column" + std::to_string(column + 1) + "Width";
}

bool ReadSigned(const SettingsKey& settings, const char* name, LONG* value) {
    DWORD stored = 0;
    if (!settings.ReadNumber(name, &stored)) {
        return false;
    }
    *value = static_cast<LONG>(stored);
    return true;
}

bool Sensible(LONG side) {
    return side >= MIN_WINDOW_SIDE && side <= MAX_WINDOW_SIDE;
}

// The stored normal rectangle over the one the window has: its size when that is sensible, and
// its place too when a screen still shows the caption at the middle of its top edge.
void ReadNormalRect(const SettingsKey& settings, RECT* rect) {
    LONG width = 0;
    LONG height = 0;
    if (!ReadSigned(settings, "WindowWidth", &width) || !ReadSigned(settings, "WindowHeight", &height) ||
        !Sensible(width) || !Sensible(height)) {
        return;
    }
    LONG left = 0;
    LONG top = 0;
    if (ReadSigned(settings, "WindowLeft", &left) && ReadSigned(settings, "WindowTop", &top) &&
        left > -MAX_WINDOW_SIDE && left < MAX_WINDOW_SIDE && top > -MAX_WINDOW_SIDE &&
        top < MAX_WINDOW_SIDE &&
        MonitorFromPoint(POINT{left + width / 2, top + 8}, MONITOR_DEFAULTTONULL) != nullptr) {
        rect->left = left;
        rect->top = top;
    }
    rect->right = rect->left + width;
    rect->bottom = rect->top + height;
}

void RestoreColumnWidths(const SettingsKey& settings) {
    for (int column = 0; column < RECIPE_COLUMN_COUNT && recipeList != nullptr; ++column) {
        DWORD width = 0;
        if (settings.ReadNumber(ColumnValueName(column).c_str(), &width) && width >= MIN_COLUMN_WIDTH &&
            width <= MAX_COLUMN_WIDTH) {
            SendMessageA(recipeList, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
                         MAKELPARAM(static_cast<WORD>(width), 0));
        }
    }
}

// A window started minimized or hidden stays so, and one the desktop asked to show in a way of
// its own is shown that way.
bool AsksForNormalShow(int showCommand) {
    return showCommand == SW_SHOWNORMAL || showCommand == SW_SHOWDEFAULT || showCommand == SW_SHOW;
}

}  // namespace

int RestoreWindowLayout(HWND window, int showCommand) {
    const SettingsKey settings(SettingsKey::Access::Read);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (GetWindowPlacement(window, &placement)) {
        ReadNormalRect(settings, &placement.rcNormalPosition);
        placement.showCmd = SW_HIDE;
        SetWindowPlacement(window, &placement);
    }
    RestoreColumnWidths(settings);
    DWORD maximized = 0;
    return settings.ReadNumber("WindowMaximized", &maximized) && maximized != 0 &&
                   AsksForNormalShow(showCommand)
               ? SW_SHOWMAXIMIZED
               : showCommand;
}

void StoreWindowLayout(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement)) {
        return;
    }
    SettingsKey settings(SettingsKey::Access::Write);
    const RECT& normal = placement.rcNormalPosition;
    settings.WriteNumber("WindowLeft", static_cast<DWORD>(normal.left));
    settings.WriteNumber("WindowTop", static_cast<DWORD>(normal.top));
    settings.WriteNumber("WindowWidth", static_cast<DWORD>(normal.right - normal.left));
    settings.WriteNumber("WindowHeight", static_cast<DWORD>(normal.bottom - normal.top));
    const bool maximized =
        placement.showCmd == SW_SHOWMAXIMIZED ||
        (placement.showCmd == SW_SHOWMINIMIZED && (placement.flags & WPF_RESTORETOMAXIMIZED));
    settings.WriteNumber("WindowMaximized", maximized ? 1 : 0);
    for (int column = 0; column < RECIPE_COLUMN_COUNT && recipeList != nullptr; ++column) {
        const LRESULT width = SendMessageA(recipeList, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0);
        settings.WriteNumber(ColumnValueName(column).c_str(), static_cast<DWORD>(width));
    }
}
