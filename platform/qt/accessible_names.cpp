// SPDX-License-Identifier: MIT

// Screen-reader names for the controls of a window, from the labels before them.

#include "platform/qt/accessible_names.h"

#include <strings.h>

#include <optional>

#include "platform/driver.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/mnemonics.h"
#include "platform/qt/native_window.h"
#include "platform/qt/static_control.h"

namespace platform::qt {
namespace {

// Gives the unnamed widgets of a window a name for screen readers, walking the window tree depth
// first. NameUnlabelledControls supplies the top-level caption as the fallback; NameChildren hands
// it down and remembers the preceding sibling, whose text is used instead when it is a label
// backed by a StaticControl.
bool IsLabel(const view::WindowState& window) {
    return strcasecmp(window.className.c_str(), "STATIC") == 0 && (window.style & SS_TYPEMASK) != SS_ICON &&
           !window.text.empty();
}

// "Use Item:" reads as "Use Item".
QString LabelName(const view::WindowState& label) {
    QString name = WithoutMnemonicMarks(FromAnsi(label.text)).trimmed();
    // Trimming came first, so a blank after the colon does not hide it: "&Name: " gives "Name".
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name;
}

// Children in the core's order, which is the order of the dialog template.
void NameChildren(HWND parent, const QString& caption, const NativeWindows& nativeWindows) {
    std::optional<view::WindowState> previous;
    for (HWND child : view::Children(parent)) {
        std::optional<view::WindowState> state = view::StateOf(child);
        if (!state) {
            continue;
        }
        NativeWindow* native = nativeWindows.Find(child);
        QWidget* widget = native ? native->Widget() : nullptr;
        // A name that is already set is kept, so a repeated call renames nothing.
        if (widget && widget->accessibleName().isEmpty()) {
            auto* label = previous && IsLabel(*previous)
                              ? dynamic_cast<StaticControl*>(nativeWindows.Find(previous->handle))
                              : nullptr;
            widget->setAccessibleName(label ? LabelName(*previous) : caption);
            if (label) {
                label->Labels(widget);
            }
        }
        // The nested call starts with no previous sibling, so a label names controls on its own
        // level only.
        NameChildren(child, caption, nativeWindows);
        previous = std::move(state);
    }
}

}  // namespace

void NameUnlabelledControls(HWND topLevel, const NativeWindows& nativeWindows) {
    const std::optional<view::WindowState> state = view::StateOf(topLevel);
    NameChildren(topLevel, FromAnsi(state ? state->text : std::string()), nativeWindows);
}

}  // namespace platform::qt
