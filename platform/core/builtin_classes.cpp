// Quillax window-system layer. Licensed under the project's licence.

// Registers the layer's own window classes before a program runs.

#include "platform/core/builtin_classes.h"

#include "platform/core/controls/controls.h"
#include "platform/core/dialog.h"

#if __has_include("platform/core/listview/listview.h")
#include "platform/core/listview/listview.h"
#define QUILLAX_HAS_LISTVIEW 1
#endif

namespace platform::core {

void RegisterBuiltinClasses() {
    RegisterDialogClass();
    RegisterButtonClass();
    RegisterEditClass();
    RegisterStaticClass();
    RegisterListBoxClass();
#ifdef QUILLAX_HAS_LISTVIEW
    listview::RegisterListViewClass();
#endif
}

}  // namespace platform::core
