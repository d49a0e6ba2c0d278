// SPDX-License-Identifier: MIT
#pragma once

// The declarative shape of a program's resources: menus, accelerator tables, strings, dialog
// templates and icon groups, each found by number. A program defines one ResourceSet; the layer's
// main() hands WinMain an instance bound to it, and the Load* functions read from it.

#include <cstdint>
#include <span>

#include "platform/win32.h"

namespace platform::res {

struct MenuItem {
    const char* text;  // "&" marks the mnemonic, "\t" starts the right-aligned shortcut hint
    UINT command;      // 0 with a null text: a separator
};

struct Popup {
    const char* text;
    std::span<const MenuItem> items;
};

struct Menu {
    WORD id;
    std::span<const Popup> popups;
};

struct AcceleratorTable {
    WORD id;
    std::span<const ACCEL> entries;  // in table order; the first match wins
};

struct String {
    WORD id;
    const char* text;
};

// One control of a dialog template. Positions and sizes are in dialog units.
struct DialogItem {
    const char* windowClass;  // "BUTTON", "EDIT", "STATIC", "LISTBOX"
    const char* text;         // null for none
    WORD iconId;              // for an SS_ICON static: the icon group it shows; else 0
    int id;                   // -1 for a static that is never addressed
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
};

struct DialogTemplate {
    WORD id;
    const char* caption;
    DWORD style;
    DWORD exStyle;
    short x;
    short y;
    short cx;
    short cy;
    const char* fontName;
    WORD pointSize;
    std::span<const DialogItem> items;  // template order is tab order
};

// One image of an icon group: a palette image with a one-bit transparency mask.
struct IconImage {
    int width;
    int height;
    int bitsPerPixel;                        // 4 (16 colours) or 8 (256 colours)
    std::span<const std::uint32_t> palette;  // 0xRRGGBB, 1 << bitsPerPixel entries
    std::span<const std::uint8_t> pixels;    // one palette index per pixel, rows top to bottom
    std::span<const std::uint8_t> mask;      // one byte per pixel: 1 transparent, 0 opaque
};

struct IconGroup {
    WORD id;
    std::span<const IconImage> images;  // in group order
};

struct ResourceSet {
    std::span<const Menu> menus;
    std::span<const AcceleratorTable> accelerators;
    std::span<const String> strings;
    std::span<const DialogTemplate> dialogs;
    std::span<const IconGroup> icons;
};

}  // namespace platform::res

// The resources of the program being linked; main() binds the instance handle to them.
extern const platform::res::ResourceSet programResources;
