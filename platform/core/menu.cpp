// SPDX-License-Identifier: MIT

// Menu bars: GetMenu, EnableMenuItem and GetMenuState by command, and the view a driver shows.
//
// Not done yet: changing a menu's items, check marks, items addressed by position.

#include "platform/core/menu.h"

#include <cstring>

#include "platform/core/core_state.h"
#include "platform/core/resources.h"

namespace platform::core {

namespace {

MenuInstance* FindMenu(HMENU menu) {
    auto& menus = State().menus;
    auto found = menus.find(HandleNumber(menu));
    return found == menus.end() ? nullptr : found->second.get();
}

bool HasCommand(const res::Menu& menu, UINT command) {
    for (const res::Popup& popup : menu.popups) {
        for (const res::MenuItem& item : popup.items) {
            if (item.text && item.command == command) {
                return true;
            }
        }
    }
    return false;
}

UINT StateOf(const MenuInstance& menu, UINT command) {
    auto found = menu.states.find(command);
    return found == menu.states.end() ? MF_ENABLED : found->second;
}

view::MenuItem ViewOf(const MenuInstance& menu, const res::MenuItem& item) {
    view::MenuItem shown;
    if (!item.text) {
        shown.separator = true;
        return shown;
    }
    const char* tab = std::strchr(item.text, '\t');
    shown.label = tab ? std::string(item.text, tab) : std::string(item.text);
    shown.hint = tab ? std::string(tab + 1) : std::string();
    shown.command = item.command;
    shown.grayed = (StateOf(menu, item.command) & (MF_GRAYED | MF_DISABLED)) != 0;
    return shown;
}

}  // namespace

HMENU CreateMenuFromResource(WORD menuId, HWND window) {
    const res::Menu* resource = FindMenuResource(menuId);
    if (!resource) {
        return nullptr;
    }
    auto menu = std::make_unique<MenuInstance>();
    menu->resource = resource;
    menu->window = window;
    HMENU handle = NewHandle<HMENU>();
    State().menus.emplace(HandleNumber(handle), std::move(menu));
    return handle;
}

std::vector<view::MenuPopup> MenuBarOf(HWND window) {
    std::vector<view::MenuPopup> bar;
    MenuInstance* menu = FindMenu(GetMenu(window));
    if (!menu) {
        return bar;
    }
    for (const res::Popup& popup : menu->resource->popups) {
        view::MenuPopup popupView{popup.text ? popup.text : "", {}};
        for (const res::MenuItem& item : popup.items) {
            popupView.items.push_back(ViewOf(*menu, item));
        }
        bar.push_back(std::move(popupView));
    }
    return bar;
}

bool CommandGrayed(HMENU handle, UINT command) {
    MenuInstance* menu = FindMenu(handle);
    return menu && HasCommand(*menu->resource, command) &&
           (StateOf(*menu, command) & (MF_GRAYED | MF_DISABLED));
}

}  // namespace platform::core

using namespace platform::core;

HMENU GetMenu(HWND window) {
    Window* record = FromHandle(window);
    return record && !record->parent ? record->menu : nullptr;
}

BOOL EnableMenuItem(HMENU handle, UINT item, UINT flags) {
    MenuInstance* menu = FindMenu(handle);
    if (!menu || (flags & MF_BYPOSITION) || !HasCommand(*menu->resource, item)) {
        return -1;
    }
    const UINT previous = StateOf(*menu, item);
    const UINT next = flags & (MF_GRAYED | MF_DISABLED);
    menu->states[item] = next;
    if (next != previous) {
        Changed(menu->window, platform::Change::Menu);
    }
    return static_cast<BOOL>(previous);
}

UINT GetMenuState(HMENU handle, UINT item, UINT flags) {
    MenuInstance* menu = FindMenu(handle);
    if (!menu || (flags & MF_BYPOSITION) || !HasCommand(*menu->resource, item)) {
        return static_cast<UINT>(-1);
    }
    return StateOf(*menu, item);
}
