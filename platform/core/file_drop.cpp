// SPDX-License-Identifier: MIT

// DragAcceptFiles, DragQueryFileA and DragFinish, and the drop handle the core makes for
// WM_DROPFILES. A handle lives until the program calls DragFinish, or until the program ends.
//
// Not done yet: DragQueryPoint, and drops of anything but files.

#include "platform/core/file_drop.h"

#include <algorithm>
#include <cstring>

#include "platform/core/core_state.h"

namespace platform::core {

namespace {

const std::vector<std::string>* PathsOf(HDROP drop) {
    const auto& drops = State().drops;
    const auto found = drops.find(HandleNumber(drop));
    return found == drops.end() ? nullptr : &found->second;
}

}  // namespace

LRESULT DeliverDroppedFiles(Window& window, WPARAM count, LPARAM paths) {
    Window* target = &window;
    while (target && !(target->exStyle & WS_EX_ACCEPTFILES)) {
        target = target->parent;
    }
    if (!target || count == 0 || paths == 0) {
        return 0;
    }
    std::vector<std::string> files;
    const char* at = reinterpret_cast<const char*>(paths);
    for (WPARAM file = 0; file < count; ++file) {
        files.emplace_back(at);
        at += files.back().size() + 1;
    }
    HDROP drop = NewHandle<HDROP>();
    State().drops.emplace(HandleNumber(drop), std::move(files));
    SendMessageA(target->handle, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    return 0;
}

}  // namespace platform::core

using namespace platform::core;

void DragAcceptFiles(HWND handle, BOOL accept) {
    Window* window = FromHandle(handle);
    if (!window) {
        return;
    }
    const DWORD exStyle = accept ? window->exStyle | WS_EX_ACCEPTFILES : window->exStyle & ~WS_EX_ACCEPTFILES;
    if (exStyle != window->exStyle) {
        window->exStyle = exStyle;
        Changed(handle, platform::Change::Style);
    }
}

// 0xFFFFFFFF asks for the number of files; a null buffer for the length of one path, without its
// NUL. Otherwise as much of the path as fits is copied, NUL-terminated, and its length returned.
UINT DragQueryFileA(HDROP drop, UINT file, LPSTR buffer, UINT bufferChars) {
    const std::vector<std::string>* paths = PathsOf(drop);
    if (!paths) {
        return 0;
    }
    if (file == 0xFFFFFFFF) {
        return static_cast<UINT>(paths->size());
    }
    if (file >= paths->size()) {
        return 0;
    }
    const std::string& path = (*paths)[file];
    if (!buffer) {
        return static_cast<UINT>(path.size());
    }
    if (bufferChars == 0) {
        return 0;
    }
    const std::size_t copied = std::min<std::size_t>(path.size(), bufferChars - 1);
    std::memcpy(buffer, path.data(), copied);
    buffer[copied] = '\0';
    return static_cast<UINT>(copied);
}

void DragFinish(HDROP drop) {
    State().drops.erase(HandleNumber(drop));
}
