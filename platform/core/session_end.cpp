// SPDX-License-Identifier: MIT

// The desktop's session end as the program's top-level window hears of it.

#include "platform/driver.h"

namespace platform {

bool QueryEndSession(HWND window, bool mayAsk) {
    return SendMessageA(window, WM_QUERYENDSESSION, 0, mayAsk ? 0 : ENDSESSION_CRITICAL) != FALSE;
}

void TellSessionEnds(HWND window, bool ending) {
    SendMessageA(window, WM_ENDSESSION, ending ? TRUE : FALSE, 0);
}

}  // namespace platform
