// SPDX-License-Identifier: MIT

// The factory Qt asks for the accessible interfaces of the program's widgets.

#include "platform/qt/accessible_interfaces.h"

#include <QAccessible>

#include "platform/qt/dialog_window.h"
#include "platform/qt/list_view_accessible.h"

namespace platform::qt {
namespace {

// Qt asks once for each class an object is made of, most derived first; null leaves the object
// to Qt's own interfaces.
QAccessibleInterface* ProgramInterface(const QString&, QObject* object) {
    if (QAccessibleInterface* dialog = DialogAccessible(object)) {
        return dialog;
    }
    return ListViewAccessible(object);
}

}  // namespace

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(ProgramInterface);
}

}  // namespace platform::qt
