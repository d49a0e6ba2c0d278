// SPDX-License-Identifier: MIT
#pragma once

// The window classes the layer itself provides, registered before a program runs.

namespace platform::core {

// The dialog manager's own class.
constexpr const char* DIALOG_CLASS = "#32770";

void RegisterBuiltinClasses();

}  // namespace platform::core
