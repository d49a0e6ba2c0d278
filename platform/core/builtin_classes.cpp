// SPDX-License-Identifier: MIT

// Registers the layer's own window classes before a program runs.

#include "platform/core/builtin_classes.h"

#include "platform/core/controls/controls.h"
#include "platform/core/dialog_box.h"

#include "platform/core/listview/listview.h"

namespace platform::core {

void RegisterBuiltinClasses() {
    RegisterDialogClass();
    RegisterButtonClass();
    RegisterEditClass();
    RegisterStaticClass();
    RegisterListBoxClass();
    listview::RegisterListViewClass();
}

}  // namespace platform::core

// The common controls are registered with the other built-in classes whenever the core starts,
// so a program that asks for them finds them there already.
void InitCommonControls() {}
