// SPDX-License-Identifier: MIT
#pragma once

// Looking up registered window classes. Class names compare without regard to case.

#include "platform/core/core_state.h"

namespace platform::core {

const WindowClass* FindWindowClass(const char* name);

// The number in a resource name: MAKEINTRESOURCEA(n) or the text "#n"; 0 when it names none.
WORD ResourceNumber(const char* name);

}  // namespace platform::core
