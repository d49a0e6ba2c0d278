// SPDX-License-Identifier: MIT

// The read-only view of the core's windows that driver.h offers drivers, over the core's records.

#include "platform/core/controls/controls.h"
#include "platform/core/dialog_box.h"
#include "platform/core/file_dialog.h"
#include "platform/core/listview/listview.h"
#include "platform/core/menu.h"
#include "platform/core/message_box.h"
#include "platform/core/resources.h"
#include "platform/core/window.h"
#include "platform/driver.h"

namespace platform::view {
namespace {

// Each pixel is a palette index, turned here into a colour whose top byte is the opacity: a
// palette entry of 0x00336699 comes out as 0xFF336699, and a pixel masked out as plain 0.
IconImage Decoded(const res::IconImage& image) {
    IconImage decoded{image.width, image.height, image.bitsPerPixel, {}};
    // Both sides are widened before the multiplication, so the product is worked out in size_t and
    // not in the narrower type of the members.
    const std::size_t pixelCount =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    // Filled with zeros before the check below, so an image whose index or mask data is too short
    // still has width times height pixels, all transparent, and a caller can index it by its size.
    decoded.pixels.assign(pixelCount, 0);
    if (image.pixels.size() < pixelCount || image.mask.size() < pixelCount) {
        return decoded;
    }
    for (std::size_t at = 0; at < pixelCount; ++at) {
        const std::size_t colour = image.pixels[at];
        // An index past the end of the palette is treated as transparent instead of being read:
        // with 16 colours, 15 is the last index looked up and 16 gives 0.
        const bool transparent = image.mask[at] != 0 || colour >= image.palette.size();
        decoded.pixels[at] = transparent ? 0 : (0xFF000000u | image.palette[colour]);
    }
    return decoded;
}

}  // namespace

// Gives nothing for a handle without a window record, so a caller can tell a window that is gone
// from one whose fields are merely empty.
std::optional<WindowState> StateOf(HWND window) {
    const core::Window* record = core::FromHandle(window);
    if (!record) {
        return std::nullopt;
    }
    // The values are matched to WindowState's members by position, so this order has to follow the
    // declaration there. Parent and owner are given as handles, null when there is none.
    return WindowState{record->handle,
                       record->className,
                       record->parent ? record->parent->handle : nullptr,
                       record->owner ? record->owner->handle : nullptr,
                       record->style,
                       record->exStyle,
                       record->rect,
                       record->maximized,
                       record->text,
                       record->font,
                       record->menu,
                       record->visible,
                       record->enabled,
                       record->isDialog};
}

// Climbs the parent links alone and ignores owners: a dialog that has an owner but no parent is
// its own top-level window. An unknown handle gives null.
HWND TopLevel(HWND window) {
    const core::Window* record = core::FromHandle(window);
    while (record && record->parent) {
        record = record->parent;
    }
    return record ? record->handle : nullptr;
}

bool AcceptsInput(HWND window) {
    return core::AcceptsInput(window);
}

std::string ClassName(HWND window) {
    const core::Window* record = core::FromHandle(window);
    return record ? record->className : std::string();
}

HWND Parent(HWND window) {
    const core::Window* record = core::FromHandle(window);
    return record && record->parent ? record->parent->handle : nullptr;
}

bool IsDialog(HWND window) {
    const core::Window* record = core::FromHandle(window);
    return record && record->isDialog;
}

// Direct children only, in the order the record keeps them. The list is the caller's own, so it
// does not follow children added or removed later.
std::vector<HWND> Children(HWND window) {
    std::vector<HWND> children;
    if (const core::Window* record = core::FromHandle(window)) {
        for (const core::Window* child : record->children) {
            children.push_back(child->handle);
        }
    }
    return children;
}

HWND ActiveModalDialog() {
    return core::ActiveModalDialog();
}

bool MenuCommandGrayed(HMENU menu, UINT command) {
    return core::CommandGrayed(menu, command);
}

std::vector<MenuPopup> MenuBar(HWND window) {
    return core::MenuBarOf(window);
}

bool ButtonIsCheckBox(HWND button) {
    return core::IsCheckBox(button);
}

std::size_t EditLimit(HWND edit) {
    return core::EditLimit(edit);
}

// Asked by message, so the edit's own window procedure answers. SendMessageA returns only after
// the answer, which is why pointers to locals will do; both start at 0, the result if nothing is
// written to them.
Selection EditSelection(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return Selection{static_cast<int>(start), static_cast<int>(end)};
}

bool ButtonChecked(HWND button) {
    return core::ButtonChecked(button);
}

std::vector<std::string> ListBoxLines(HWND listBox) {
    return core::ListBoxLines(listBox);
}

int ListBoxHorizontalExtent(HWND listBox) {
    return core::ListBoxHorizontalExtent(listBox);
}

int ListBoxCaret(HWND listBox) {
    return core::ListBoxCaret(listBox);
}

int ListItemCount(HWND list) {
    return core::listview::ItemCount(list);
}

int ListColumnCount(HWND list) {
    return core::listview::ColumnCount(list);
}

ListColumn ListColumnAt(HWND list, int column) {
    const core::listview::ColumnInfo info = core::listview::ColumnAt(list, column);
    return ListColumn{info.heading, info.width, info.format, info.sortArrow};
}

bool ListItemSelected(HWND list, int item) {
    return core::listview::IsSelected(list, item);
}

int ListFocusedItem(HWND list) {
    return core::listview::FocusedItem(list);
}

std::string ListCellText(HWND list, int item, int column) {
    return core::listview::CellText(list, item, column);
}

int ListSelectionMark(HWND list) {
    return core::listview::SelectionMark(list);
}

bool ListLabelEditOpen(HWND list) {
    return core::listview::LabelEdit(list).editing;
}

// The text the edit began with, not what has been typed since. Whether an edit is open is not
// checked here; ListLabelEditOpen tells that.
std::string ListLabelEditText(HWND list) {
    return core::listview::LabelEdit(list).initialText;
}

// The item number counts only while an edit is open; otherwise the answer is -1, which cannot be
// mistaken for item 0.
int ListLabelEditItem(HWND list) {
    const core::listview::LabelEditInfo edit = core::listview::LabelEdit(list);
    return edit.editing ? edit.item : -1;
}

// One decoded image for each image of the icon, in the same order, including those Decoded could
// only return as transparent.
std::vector<IconImage> IconImages(HICON icon) {
    std::vector<IconImage> images;
    for (const res::IconImage& image : core::IconImages(icon)) {
        images.push_back(Decoded(image));
    }
    return images;
}

HICON ClassIcon(const std::string& className) {
    return core::WindowClassIcons(className.c_str()).icon;
}

HICON ClassSmallIcon(const std::string& className) {
    return core::WindowClassIcons(className.c_str()).smallIcon;
}

HICON StaticIcon(HWND staticControl) {
    return core::StaticIcon(staticControl);
}

bool MessageBoxHasButton(UINT type, int button) {
    return core::MessageBoxHasButton(type, button);
}

int MessageBoxCloseAnswer(UINT type) {
    return core::MessageBoxCloseAnswer(type);
}

int MessageBoxDefaultButton(UINT type) {
    return core::MessageBoxDefaultButton(type);
}

// The patterns are tried one after another: for "*.C;*.TXT" and "notes.txt" the first fails and
// the second matches, as case is ignored. An empty pattern list matches no file.
bool FileMatchesFilter(const std::string& patterns, const std::string& fileName) {
    return core::MatchesFilterPattern(patterns, fileName);
}

}  // namespace platform::view
