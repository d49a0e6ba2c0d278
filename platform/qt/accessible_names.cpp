// SPDX-License-Identifier: MIT

// Screen-reader names for the controls of a window, found from the labels beside them.

#include "platform/qt/accessible_names.h"

#include <strings.h>

#include <climits>

#include "platform/qt/ansi_text.h"
#include "platform/qt/mnemonics.h"
#include "platform/qt/qt_driver.h"

namespace platform::qt {
namespace {

bool IsLabel(const core::Window& window) {
    return strcasecmp(window.className.c_str(), "STATIC") == 0 && (window.style & SS_TYPEMASK) != SS_ICON &&
           !window.text.empty();
}

// The nearest label that ends left of the control and shares a line with it.
const core::Window* LabelBeside(const core::Window& control, const core::Window& parent) {
    const core::Window* best = nullptr;
    int bestGap = INT_MAX;
    for (const core::Window* candidate : parent.children) {
        if (!IsLabel(*candidate) || candidate->rect.right > control.rect.left + 1) {
            continue;
        }
        const bool sameLine =
            candidate->rect.top < control.rect.bottom && control.rect.top < candidate->rect.bottom;
        const int gap = control.rect.left - candidate->rect.right;
        if (sameLine && gap < bestGap) {
            best = candidate;
            bestGap = gap;
        }
    }
    return best;
}

// "Use Item:" reads as "Use Item".
QString LabelName(const core::Window& label) {
    QString name = WithoutMnemonicMarks(FromAnsi(label.text)).trimmed();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name;
}

void NameChildren(const core::Window& parent, const QString& caption, const QtDriver& driver) {
    for (const core::Window* child : parent.children) {
        NativeWindow* native = driver.Find(child->handle);
        QWidget* widget = native ? native->Widget() : nullptr;
        if (widget && widget->accessibleName().isEmpty()) {
            const core::Window* label = LabelBeside(*child, parent);
            widget->setAccessibleName(label ? LabelName(*label) : caption);
        }
        NameChildren(*child, caption, driver);
    }
}

}  // namespace

void NameUnlabelledControls(const core::Window& topLevel, const QtDriver& driver) {
    NameChildren(topLevel, FromAnsi(topLevel.text), driver);
}

}  // namespace platform::qt
