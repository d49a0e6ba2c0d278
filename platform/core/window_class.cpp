// SPDX-License-Identifier: MIT

// RegisterClassExA and the registry of window classes.

#include "platform/core/window_class.h"

#include <strings.h>
#include <cstdlib>

namespace platform::core {

WORD ResourceNumber(const char* name) {
    // The number is held in the pointer itself, so this test has to come before name[0] is read.
    if (IS_INTRESOURCE(name)) {
        return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    }
    if (name[0] != '#') {
        return 0;
    }
    char* end = nullptr;
    long number = std::strtol(name + 1, &end, 10);
    // The whole text must be a number within WORD range: "#12" gives 12, while "#12x", "#" and
    // "#70000" give 0 instead of a shortened or truncated number.
    return (*end == '\0' && number > 0 && number <= 0xFFFF) ? static_cast<WORD>(number) : 0;
}

// Searches by name only; a number in place of a name, such as a class atom, finds nothing and is
// never read as text.
const WindowClass* FindWindowClass(const char* name) {
    if (!name || IS_INTRESOURCE(name)) {
        return nullptr;
    }
    for (const WindowClass& windowClass : State().classes) {
        if (strcasecmp(windowClass.name.c_str(), name) == 0) {
            return &windowClass;
        }
    }
    return nullptr;
}

// Registering a name again leaves the first entry unchanged. Fields other than the name and
// procedure keep their defaults.
void RegisterBuiltinClass(const char* className, WNDPROC procedure) {
    if (FindWindowClass(className)) {
        return;
    }
    WindowClass windowClass;
    windowClass.name = className;
    windowClass.procedure = procedure;
    State().classes.push_back(std::move(windowClass));
}

}  // namespace platform::core

using namespace platform::core;

ATOM RegisterClassExA(const WNDCLASSEXA* request) {
    // The order matters: the class name's first character is read only once the pointer is known
    // to be neither null nor a number. A name already taken, in any mix of case, is refused.
    if (!request || request->cbSize != sizeof(WNDCLASSEXA) || !request->lpfnWndProc ||
        !request->lpszClassName || IS_INTRESOURCE(request->lpszClassName) ||
        request->lpszClassName[0] == '\0' || FindWindowClass(request->lpszClassName)) {
        return 0;
    }
    WindowClass windowClass;
    windowClass.name = request->lpszClassName;
    windowClass.procedure = request->lpfnWndProc;
    windowClass.style = request->style;
    windowClass.instance = request->hInstance;
    windowClass.icon = request->hIcon;
    windowClass.smallIcon = request->hIconSm;
    windowClass.cursor = request->hCursor;
    windowClass.background = request->hbrBackground;
    // Only the number is kept; CreateWindowExA builds a menu from it for top-level windows created
    // without one.
    windowClass.menuId = request->lpszMenuName ? ResourceNumber(request->lpszMenuName) : 0;
    State().classes.push_back(std::move(windowClass));
    // Class atoms are numbered from 0xC000, as the system numbers the atoms it hands out for names.
    return static_cast<ATOM>(0xC000 + State().classes.size());
}
