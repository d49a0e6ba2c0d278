// SPDX-License-Identifier: MIT
#pragma once

// The program's own answers to screen readers, where Qt's would mislead them: a dialog frame is a
// modal dialog, and a list view is a table.

namespace platform::qt {

// Called once the Qt application exists; Qt asks these first, before its own.
void InstallAccessibleInterfaces();

}  // namespace platform::qt
