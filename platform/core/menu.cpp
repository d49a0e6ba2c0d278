// SPDX-License-Identifier: MIT

// Menu bars: GetMenu, GetSubMenu, the items' states by command, items added and removed, and the
// view a driver shows.
//
// Not done yet: check marks, pop-ups inside pop-ups, menus that belong to no window, item data
// and owner-drawn items.

#include "platform/core/menu.h"

#include <algorithm>

#include "platform/core/core_state.h"
#include "platform/core/resources.h"

namespace platform::core {

namespace {

// Finds bars only. A pop-up's handle lives in State().popupMenus and gives null here; FindTarget
// accepts both kinds.
MenuInstance* FindMenu(HMENU menu) {
    auto& menus = State().menus;
    auto found = menus.find(HandleNumber(menu));
    return found == menus.end() ? nullptr : found->second.get();
}

// The bar a handle names, or the bar of the pop-up it names, with that pop-up.
struct MenuTarget {
    MenuInstance* bar = nullptr;
    MenuPopupEntries* popup = nullptr;  // null when the handle names the bar itself
};

// Tries the handle as a bar first, then as a pop-up, which is recorded as its bar's handle number
// and an index into the bar's popups. An unknown handle gives a target with both pointers null, so
// callers test bar before anything else.
MenuTarget FindTarget(HMENU handle) {
    if (MenuInstance* bar = FindMenu(handle)) {
        return {bar, nullptr};
    }
    auto& popups = State().popupMenus;
    auto found = popups.find(HandleNumber(handle));
    if (found == popups.end()) {
        return {};
    }
    // The pop-up's record holds numbers, not pointers, so the bar is looked up again and the index
    // checked each time. The index stays right only while the order of the bar's popups does not
    // change.
    MenuInstance* bar = FindMenu(reinterpret_cast<HMENU>(found->second.bar));
    if (!bar || found->second.index >= bar->popups.size()) {
        return {};
    }
    return {bar, &bar->popups[found->second.index]};
}

// Where the item with the command stands: its pop-up and its position there.
struct ItemPlace {
    MenuPopupEntries* popup = nullptr;
    std::size_t position = 0;
};

// Searches the pop-ups in order and returns the first item with the command, or a null popup when
// there is none. A non-null within limits the search to that pop-up. Separators are skipped
// because they are stored with command 0 and would otherwise match a search for 0.
ItemPlace FindCommand(MenuInstance& bar, MenuPopupEntries* within, UINT command) {
    for (MenuPopupEntries& popup : bar.popups) {
        if (within && within != &popup) {
            continue;
        }
        for (std::size_t position = 0; position < popup.items.size(); ++position) {
            if (!popup.items[position].separator && popup.items[position].command == command) {
                return {&popup, position};
            }
        }
    }
    return {};
}

bool HasCommand(MenuInstance& bar, UINT command) {
    return FindCommand(bar, nullptr, command).popup != nullptr;
}

// States are kept per command, not per item, so two items with the same command are grayed
// together. A command without an entry counts as enabled.
UINT StateOf(const MenuInstance& menu, UINT command) {
    auto found = menu.states.find(command);
    return found == menu.states.end() ? MF_ENABLED : found->second;
}

// Splits the item's text at the first tab into label and hint: "Open\tCtrl+O" gives "Open" and
// "Ctrl+O". Without a tab, find returns npos, substr(0, npos) takes the whole text as the label,
// and the hint stays empty.
view::MenuItem ViewOf(const MenuInstance& menu, const MenuEntry& item) {
    view::MenuItem shown;
    if (item.separator) {
        shown.separator = true;
        return shown;
    }
    const std::size_t tab = item.text.find('\t');
    shown.label = item.text.substr(0, tab);
    shown.hint = tab == std::string::npos ? std::string() : item.text.substr(tab + 1);
    shown.command = item.command;
    shown.grayed = (StateOf(menu, item.command) & (MF_GRAYED | MF_DISABLED)) != 0;
    return shown;
}

// Copies a resource pop-up into entries that can change at run time, and gives it a handle of its
// own. A resource item with a null text becomes a separator.
MenuPopupEntries CopyOf(const res::Popup& popup) {
    MenuPopupEntries copy;
    copy.text = popup.text ? popup.text : "";
    copy.handle = NewHandle<HMENU>();
    for (const res::MenuItem& item : popup.items) {
        copy.items.push_back(item.text ? MenuEntry{item.text, item.command, false} : MenuEntry{"", 0, true});
    }
    return copy;
}

}  // namespace

HMENU CreateMenuFromResource(WORD menuId, HWND window) {
    const res::Menu* resource = FindMenuResource(menuId);
    if (!resource) {
        return nullptr;
    }
    auto menu = std::make_unique<MenuInstance>();
    menu->window = window;
    HMENU handle = NewHandle<HMENU>();
    for (const res::Popup& popup : resource->popups) {
        menu->popups.push_back(CopyOf(popup));
        // The entry is made right after push_back, so size() - 1 is the new pop-up's index: 0 for
        // the first, 1 for the second. This record is what lets FindTarget resolve the handles
        // GetSubMenu returns.
        State().popupMenus[HandleNumber(menu->popups.back().handle)] = {HandleNumber(handle),
                                                                        menu->popups.size() - 1};
    }
    State().menus.emplace(HandleNumber(handle), std::move(menu));
    return handle;
}

// Builds fresh copies on each call, so what the caller holds does not follow later changes to the
// menu. A child window gives an empty bar, because GetMenu answers null for it.
std::vector<view::MenuPopup> MenuBarOf(HWND window) {
    std::vector<view::MenuPopup> bar;
    MenuInstance* menu = FindMenu(GetMenu(window));
    if (!menu) {
        return bar;
    }
    for (const MenuPopupEntries& popup : menu->popups) {
        view::MenuPopup popupView{popup.text, {}};
        for (const MenuEntry& item : popup.items) {
            popupView.items.push_back(ViewOf(*menu, item));
        }
        bar.push_back(std::move(popupView));
    }
    return bar;
}

// HasCommand is asked first because StateOf cannot tell a missing command from an enabled one.
bool CommandGrayed(HMENU handle, UINT command) {
    MenuInstance* menu = FindMenu(handle);
    return menu && HasCommand(*menu, command) && (StateOf(*menu, command) & (MF_GRAYED | MF_DISABLED));
}

}  // namespace platform::core

using namespace platform::core;

// Only a top-level window has a menu bar; a window with a parent answers null.
HMENU GetMenu(HWND window) {
    Window* record = FromHandle(window);
    return record && !record->parent ? record->menu : nullptr;
}

// Works on a bar's handle only. A pop-up's handle, a negative position or one past the last pop-up
// gives null.
HMENU GetSubMenu(HMENU menu, int position) {
    const MenuTarget target = FindTarget(menu);
    if (!target.bar || target.popup || position < 0 ||
        static_cast<std::size_t>(position) >= target.bar->popups.size()) {
        return nullptr;
    }
    return target.bar->popups[static_cast<std::size_t>(position)].handle;
}

// Counts items, separators included, for a pop-up's handle and pop-ups for a bar's handle; an
// unknown handle gives -1.
int GetMenuItemCount(HMENU menu) {
    const MenuTarget target = FindTarget(menu);
    if (!target.bar) {
        return -1;
    }
    return static_cast<int>(target.popup ? target.popup->items.size() : target.bar->popups.size());
}

// A separator answers 0, while a bar's handle or a position out of range answers -1 as an unsigned
// value.
UINT GetMenuItemID(HMENU menu, int position) {
    const MenuTarget target = FindTarget(menu);
    if (!target.popup || position < 0 || static_cast<std::size_t>(position) >= target.popup->items.size()) {
        return static_cast<UINT>(-1);
    }
    const MenuEntry& item = target.popup->items[static_cast<std::size_t>(position)];
    return item.separator ? 0 : item.command;
}

// A position past the end, or a command the pop-up does not have, appends the item.
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, LPCSTR text) {
    const MenuTarget target = FindTarget(menu);
    const bool separator = (flags & MF_SEPARATOR) != 0;
    if (!target.bar || (!separator && !text) || (flags & (MF_POPUP | MF_BITMAP | MF_OWNERDRAW))) {
        return FALSE;
    }
    MenuPopupEntries* popup = target.popup;
    // Starts at the end of the pop-up, so a command that is not found below leaves the new item
    // appended.
    std::size_t at = popup ? popup->items.size() : 0;
    if (flags & MF_BYPOSITION) {
        if (!popup) {
            return FALSE;
        }
        // Clamps the position, so in a pop-up of 3 items position 10, or -1 passed as an unsigned
        // value, becomes 3, the end.
        at = std::min<std::size_t>(position, popup->items.size());
    } else {
        // With a bar's handle the search covers all its pop-ups, and the one that holds the
        // command receives the new item. If none does, there is no pop-up to append to and the
        // call fails.
        const ItemPlace place = FindCommand(*target.bar, popup, position);
        if (place.popup) {
            popup = place.popup;
            at = place.position;
        } else if (!popup) {
            return FALSE;
        }
    }
    const MenuEntry entry =
        separator ? MenuEntry{"", 0, true} : MenuEntry{text, static_cast<UINT>(newItem), false};
    popup->items.insert(popup->items.begin() + static_cast<std::ptrdiff_t>(at), entry);
    if (!separator) {
        // This also sets the state of any other item that already has the same command.
        target.bar->states[entry.command] = flags & (MF_GRAYED | MF_DISABLED);
    }
    Changed(target.bar->window, platform::Change::Menu);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
    const MenuTarget target = FindTarget(menu);
    if (!target.bar) {
        return FALSE;
    }
    ItemPlace place;
    if (flags & MF_BYPOSITION) {
        if (target.popup && item < target.popup->items.size()) {
            place = {target.popup, item};
        }
    } else {
        place = FindCommand(*target.bar, target.popup, item);
    }
    if (!place.popup) {
        return FALSE;
    }
    // The command and the separator flag are read before the erase, which invalidates the
    // iterator.
    const auto at = place.popup->items.begin() + static_cast<std::ptrdiff_t>(place.position);
    const UINT command = at->command;
    const bool separator = at->separator;
    place.popup->items.erase(at);
    // The state goes only with the last item that has the command, since the remaining ones still
    // share it.
    if (!separator && !HasCommand(*target.bar, command)) {
        target.bar->states.erase(command);
    }
    Changed(target.bar->window, platform::Change::Menu);
    return TRUE;
}

// Answers the command's previous state, or -1 when the command is not found or is given by
// position. The driver is told only when the state really changes.
BOOL EnableMenuItem(HMENU handle, UINT item, UINT flags) {
    MenuInstance* menu = FindMenu(handle);
    if (!menu || (flags & MF_BYPOSITION) || !HasCommand(*menu, item)) {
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

// Answers the state EnableMenuItem or InsertMenuA stored for the command, MF_ENABLED when none was
// stored, and -1 on the same conditions as EnableMenuItem.
UINT GetMenuState(HMENU handle, UINT item, UINT flags) {
    MenuInstance* menu = FindMenu(handle);
    if (!menu || (flags & MF_BYPOSITION) || !HasCommand(*menu, item)) {
        return static_cast<UINT>(-1);
    }
    return StateOf(*menu, item);
}
