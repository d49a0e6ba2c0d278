// SPDX-License-Identifier: MIT

// Lists the controls of another program's window, found by its caption, and fails when one of them
// is not a control of the system's own or is drawn by its owner: Windows screen readers read the
// system's controls, and an owner-drawn one would hide its text from them. A dialog must also be
// of the system's dialog class.
//   control_check CAPTION

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* SYSTEM_CLASSES[] = {"Button",  "Static",        "Edit",
                                          "ListBox", "SysListView32", "SysHeader32"};

bool IsSystemClass(const char* className) {
    for (const char* known : SYSTEM_CLASSES) {
        if (_stricmp(className, known) == 0) {
            return true;
        }
    }
    return false;
}

// The style bits that hand a control's drawing to its owner.
bool IsOwnerDrawn(const char* className, LONG style) {
    if (_stricmp(className, "Button") == 0) {
        return (style & BS_TYPEMASK) == BS_OWNERDRAW;
    }
    if (_stricmp(className, "Static") == 0) {
        return (style & SS_TYPEMASK) == SS_OWNERDRAW;
    }
    if (_stricmp(className, "ListBox") == 0) {
        return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
    }
    if (_stricmp(className, "SysListView32") == 0) {
        return (style & LVS_OWNERDRAWFIXED) != 0;
    }
    return false;
}

struct Findings {
    int controls = 0;
    int faults = 0;
};

BOOL CALLBACK CheckControl(HWND control, LPARAM found) {
    auto& findings = *reinterpret_cast<Findings*>(found);
    char className[256] = {};
    GetClassNameA(control, className, sizeof className);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const char* fault = !IsSystemClass(className)        ? "not a system control"
                        : IsOwnerDrawn(className, style) ? "owner-drawn"
                                                         : nullptr;
    std::printf("%s style %08lx%s%s\n", className, static_cast<unsigned long>(style), fault ? ": " : "",
                fault ? fault : "");
    ++findings.controls;
    findings.faults += fault ? 1 : 0;
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: control_check CAPTION\n");
        return 2;
    }
    HWND window = FindWindowA(nullptr, argv[1]);
    if (window == nullptr) {
        std::fprintf(stderr, "no window is captioned \"%s\"\n", argv[1]);
        return 2;
    }
    char className[256] = {};
    GetClassNameA(window, className, sizeof className);
    Findings findings;
    const bool dialogClass = std::strcmp(className, "#32770") == 0;
    if ((GetWindowLongA(window, GWL_STYLE) & DS_MODALFRAME) != 0 && !dialogClass) {
        std::printf("%s: a dialog of a class of its own\n", className);
        ++findings.faults;
    }
    EnumChildWindows(window, CheckControl, reinterpret_cast<LPARAM>(&findings));
    if (findings.controls == 0) {
        std::fprintf(stderr, "\"%s\" has no controls\n", argv[1]);
        return 1;
    }
    return findings.faults == 0 ? 0 : 1;
}
