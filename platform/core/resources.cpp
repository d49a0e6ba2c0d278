// SPDX-License-Identifier: MIT

// LoadStringA, LoadIconA, LoadCursorA and LoadAcceleratorsA over programResources. Icon and
// accelerator handles point at the resource itself; they are checked against the resource set
// before use, so a stray handle is never followed.

#include "platform/core/resources.h"

#include <algorithm>
#include <cstring>

#include "platform/core/window_class.h"

namespace platform::core {

namespace {

// Returns the first item whose id matches, as a pointer into the resource set itself, or null when
// there is none; with a duplicate id the later items are never reached.
template <typename Item>
const Item* FindById(std::span<const Item> items, WORD id) {
    auto found = std::find_if(items.begin(), items.end(), [id](const Item& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

// Turns a handle back into the item it came from. The pointer is only compared, never read
// through, so one that points into the middle of an item or at nothing valid simply gives null.
template <typename Item>
const Item* FindByAddress(std::span<const Item> items, const void* address) {
    auto found =
        std::find_if(items.begin(), items.end(), [address](const Item& item) { return &item == address; });
    return found == items.end() ? nullptr : &*found;
}

// Only the address of this variable matters: it gives ArrowCursor a non-null handle that no other
// object shares.
int arrowCursorTag;

}  // namespace

// The handle is the address of programResources, so it is never null and passes the instance
// checks below, which look for nothing more than that.
HINSTANCE ProgramInstance() {
    return reinterpret_cast<HINSTANCE>(const_cast<res::ResourceSet*>(&programResources));
}

const res::Menu* FindMenuResource(WORD id) {
    return id ? FindById(programResources.menus, id) : nullptr;
}

// MAKEINTRESOURCEA(101) and the text "#101" both find template 101. Any other text has number 0,
// which stands for no resource and is not searched for.
const res::DialogTemplate* FindDialogTemplate(LPCSTR name) {
    const WORD id = name ? ResourceNumber(name) : 0;
    return id ? FindById(programResources.dialogs, id) : nullptr;
}

const res::AcceleratorTable* AcceleratorTableOf(HACCEL table) {
    return FindByAddress(programResources.accelerators, table);
}

std::span<const res::IconImage> IconImages(HICON icon) {
    const res::IconGroup* group = FindByAddress(programResources.icons, icon);
    return group ? group->images : std::span<const res::IconImage>{};
}

ClassIcons WindowClassIcons(const char* className) {
    const WindowClass* windowClass = FindWindowClass(className);
    return windowClass ? ClassIcons{windowClass->icon, windowClass->smallIcon} : ClassIcons{};
}

HCURSOR ArrowCursor() {
    return reinterpret_cast<HCURSOR>(&arrowCursorTag);
}

}  // namespace platform::core

using namespace platform::core;

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int bufferSize) {
    if (!buffer || bufferSize <= 0) {
        return 0;
    }
    // Cleared before the id is looked at, so every later failure leaves the caller an empty
    // string.
    buffer[0] = '\0';
    // Larger ids are refused rather than cut to a WORD, where 0x10001 would wrongly find string 1.
    if (!instance || id > 0xFFFF) {
        return 0;
    }
    const platform::res::String* string = FindById(programResources.strings, static_cast<WORD>(id));
    if (!string || !string->text) {
        return 0;
    }
    // One byte is kept back for the terminator: with bufferSize 4, "Hello" is stored as "Hel" and
    // 3 is returned, the count without the terminator.
    const std::size_t copied =
        std::min<std::size_t>(std::strlen(string->text), static_cast<std::size_t>(bufferSize - 1));
    std::memcpy(buffer, string->text, copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    const WORD id = instance && name ? ResourceNumber(name) : 0;
    const platform::res::IconGroup* group = id ? FindById(programResources.icons, id) : nullptr;
    // The handle is the group's own address, which IconImages later matches against the icon list;
    // a null group becomes a null handle.
    return reinterpret_cast<HICON>(const_cast<platform::res::IconGroup*>(group));
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    // The program has no cursors of its own; the system's arrow is the one cursor there is.
    if (!instance && name && ResourceNumber(name) == ResourceNumber(IDC_ARROW)) {
        return ArrowCursor();
    }
    return nullptr;
}

// Works as LoadIconA does, with AcceleratorTableOf as the way back from handle to table.
HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name) {
    const WORD id = instance && name ? ResourceNumber(name) : 0;
    const platform::res::AcceleratorTable* table = id ? FindById(programResources.accelerators, id) : nullptr;
    return reinterpret_cast<HACCEL>(const_cast<platform::res::AcceleratorTable*>(table));
}
