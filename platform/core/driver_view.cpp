// SPDX-License-Identifier: MIT

// The read-only view of the core's windows that driver.h offers drivers, over the core's records.

#include "platform/core/controls/controls.h"
#include "platform/core/dialog.h"
#include "platform/core/listview/listview.h"
#include "platform/core/menu.h"
#include "platform/core/message_box.h"
#include "platform/core/window.h"
#include "platform/driver.h"

namespace platform::view {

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

bool ButtonChecked(HWND button) {
    return core::ButtonChecked(button);
}

std::vector<std::string> ListBoxLines(HWND listBox) {
    return core::ListBoxLines(listBox);
}

int ListBoxHorizontalExtent(HWND listBox) {
    return core::ListBoxHorizontalExtent(listBox);
}

int ListItemCount(HWND list) {
    return core::listview::ItemCount(list);
}

int ListColumnCount(HWND list) {
    return core::listview::ColumnCount(list);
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

std::string ListLabelEditText(HWND list) {
    return core::listview::LabelEdit(list).initialText;
}

bool MessageBoxHasButton(UINT type, int button) {
    return core::MessageBoxHasButton(type, button);
}

int MessageBoxCloseAnswer(UINT type) {
    return core::MessageBoxCloseAnswer(type);
}

}  // namespace platform::view
