// SPDX-License-Identifier: MIT

// Screen-reader names for the controls of a window, found from the labels beside them.

#include "platform/qt/accessible_names.h"

#include <strings.h>

#include <climits>
#include <optional>
#include <vector>

#include "platform/driver.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/mnemonics.h"
#include "platform/qt/native_window.h"

namespace platform::qt {
namespace {

bool IsLabel(const view::WindowState& window) {
    return strcasecmp(window.className.c_str(), "STATIC") == 0 && (window.style & SS_TYPEMASK) != SS_ICON &&
           !window.text.empty();
}

// The nearest label that ends left of the control and shares a line with it.
std::optional<view::WindowState> LabelBeside(const view::WindowState& control,
                                             const std::vector<view::WindowState>& siblings) {
    std::optional<view::WindowState> best;
    int bestGap = INT_MAX;
    for (const view::WindowState& candidate : siblings) {
        if (!IsLabel(candidate) || candidate.rect.right > control.rect.left + 1) {
            continue;
        }
        const bool sameLine =
            candidate.rect.top < control.rect.bottom && control.rect.top < candidate.rect.bottom;
        const int gap = control.rect.left - candidate.rect.right;
        if (sameLine && gap < bestGap) {
            best = candidate;
            bestGap = gap;
        }
    }
    return best;
}

// "Use Item:" reads as "Use Item".
QString LabelName(const view::WindowState& label) {
    QString name = WithoutMnemonicMarks(FromAnsi(label.text)).trimmed();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name;
}

std::vector<view::WindowState> ChildrenOf(HWND parent) {
    std::vector<view::WindowState> children;
    for (HWND child : view::Children(parent)) {
        if (std::optional<view::WindowState> state = view::StateOf(child)) {
            children.push_back(std::move(*state));
        }
    }
    return children;
}

void NameChildren(HWND parent, const QString& caption, const NativeWindows& nativeWindows) {
    const std::vector<view::WindowState> children = ChildrenOf(parent);
    for (const view::WindowState& child : children) {
        NativeWindow* native = nativeWindows.Find(child.handle);
        QWidget* widget = native ? native->Widget() : nullptr;
        if (widget && widget->accessibleName().isEmpty()) {
            const std::optional<view::WindowState> label = LabelBeside(child, children);
            widget->setAccessibleName(label ? LabelName(*label) : caption);
        }
        NameChildren(child.handle, caption, nativeWindows);
    }
}

}  // namespace

void NameUnlabelledControls(HWND topLevel, const NativeWindows& nativeWindows) {
    const std::optional<view::WindowState> state = view::StateOf(topLevel);
    NameChildren(topLevel, FromAnsi(state ? state->text : std::string()), nativeWindows);
}

}  // namespace platform::qt
