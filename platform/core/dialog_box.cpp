// SPDX-License-Identifier: MIT

// DialogBoxParamA and EndDialog: a modal dialog built from its template, run in a nested loop
// that does not translate the owner's accelerators, with the owner disabled meanwhile.
//
// Not done yet: modeless dialogs, DS_CENTER and other placement styles, dialog classes of the
// program's own, menus in dialogs, mnemonics (Alt+letter) moving the focus.

#include <algorithm>

#include "platform/core/builtin_classes.h"
#include "platform/core/core_state.h"
#include "platform/core/dialog_box.h"
#include "platform/core/dialog_keys.h"
#include "platform/core/focus.h"
#include "platform/core/resources.h"
#include "platform/core/window_table.h"

namespace platform::core {

namespace {

struct DialogCreation {
    DLGPROC procedure;
    FontSpec font;
};

// One run of a modal dialog, kept by DialogBoxParamA for as long as it runs.
struct ModalRun {
    INT_PTR result = IDCANCEL;  // what EndDialog was given; a dialog destroyed otherwise counts as cancelled
    bool ended = false;
};

struct DialogState : ControlState {
    DLGPROC procedure = nullptr;
    ModalRun* run = nullptr;
    int defaultButton =
        0;  // the template's BS_DEFPUSHBUTTON, which comes back when no push button has the focus
};

// Dialog units to pixels with the template font's average character: x * width / 4 and
// y * height / 8, rounded to the nearest pixel.
struct DialogUnits {
    SIZE base;
    int X(int units) const { return (units * base.cx * 2 + 4) / 8; }
    int Y(int units) const { return (units * base.cy * 2 + 8) / 16; }
};

// What the dialog manager does with a message the dialog procedure left alone.
LRESULT DefaultDialogProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
            return 0;
        case WM_INITDIALOG:
            return 0;
        default:
            return DefWindowProcA(dialog, message, wParam, lParam);
    }
}

LRESULT CALLBACK DialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        const auto* creation = static_cast<const DialogCreation*>(create->lpCreateParams);
        Window* window = FromHandle(dialog);
        auto state = std::make_unique<DialogState>();
        state->procedure = creation ? creation->procedure : nullptr;
        window->control = std::move(state);
        window->isDialog = true;
        if (creation) {
            window->font = creation->font;
        }
        return TRUE;
    }
    DialogState* state = ControlOf<DialogState>(dialog);
    if (state && state->procedure) {
        const INT_PTR handled = state->procedure(dialog, message, wParam, lParam);
        if (message == WM_INITDIALOG || handled) {
            return handled;
        }
    }
    return DefaultDialogProcessing(dialog, message, wParam, lParam);
}

POINT OwnerClientOrigin(HWND owner) {
    RECT rect{};
    if (owner && GetWindowRect(owner, &rect)) {
        return POINT{rect.left, rect.top};
    }
    return POINT{0, 0};
}

void CreateControls(HWND dialog, HINSTANCE instance, const res::DialogTemplate& dialogTemplate,
                    const DialogUnits& units) {
    for (const res::DialogItem& item : dialogTemplate.items) {
        const char* name = item.iconId ? MAKEINTRESOURCEA(item.iconId) : item.text;
        CreateWindowExA(0, item.windowClass, name, item.style | WS_CHILD, units.X(item.x), units.Y(item.y),
                        units.X(item.cx), units.Y(item.cy), dialog,
                        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(item.id)), instance, nullptr);
    }
}

int FirstDefaultButton(HWND dialog) {
    for (Window* child : FromHandle(dialog)->children) {
        if (child->className == "BUTTON" && (child->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            return child->controlId;
        }
    }
    return 0;
}

HWND FirstTabStop(HWND dialog) {
    Window* window = FromHandle(dialog);
    for (Window* child : window ? window->children : std::vector<Window*>{}) {
        if ((child->style & WS_TABSTOP) && child->visible && child->enabled) {
            return child->handle;
        }
    }
    return nullptr;
}

HWND CreateDialogWindow(HINSTANCE instance, const res::DialogTemplate& dialogTemplate, HWND owner,
                        DLGPROC procedure) {
    DialogCreation creation{procedure, FontSpec{dialogTemplate.fontName ? dialogTemplate.fontName : "",
                                                dialogTemplate.pointSize}};
    const DialogUnits units{CurrentDriver().AverageCharSize(creation.font)};
    const POINT origin = OwnerClientOrigin(owner);
    // Shown once WM_INITDIALOG has run; never a child, whatever the template says.
    const DWORD style = dialogTemplate.style & ~(WS_VISIBLE | WS_CHILD);
    HWND dialog = CreateWindowExA(dialogTemplate.exStyle, DIALOG_CLASS, dialogTemplate.caption, style,
                                  origin.x + units.X(dialogTemplate.x), origin.y + units.Y(dialogTemplate.y),
                                  units.X(dialogTemplate.cx), units.Y(dialogTemplate.cy), owner, nullptr,
                                  instance, &creation);
    if (dialog) {
        CreateControls(dialog, instance, dialogTemplate, units);
        ControlOf<DialogState>(dialog)->defaultButton = FirstDefaultButton(dialog);
    }
    return dialog;
}

// The nested loop. WM_QUIT ends it early: the quit is posted again for the loop outside, and
// the dialog counts as cancelled.
void RunModalLoop(HWND dialog, ModalRun& run) {
    MSG message;
    while (!run.ended && IsWindow(dialog)) {
        if (!GetMessageA(&message, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(message.wParam));
            run.result = IDCANCEL;
            return;
        }
        if (!HandleDialogKey(dialog, message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

}  // namespace

void RegisterDialogClass() {
    RegisterBuiltinClass(DIALOG_CLASS, DialogWindowProc);
}

int TemplateDefaultButton(HWND dialog) {
    const DialogState* state = ControlOf<DialogState>(dialog);
    return state ? state->defaultButton : 0;
}

HWND ActiveModalDialog() {
    auto& dialogs = State().modalDialogs;
    return dialogs.empty() ? nullptr : dialogs.back();
}

}  // namespace platform::core

using namespace platform::core;

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                        LPARAM initParam) {
    const platform::res::DialogTemplate* dialogTemplate = FindDialogTemplate(templateName);
    if (!dialogTemplate || (owner && !FromHandle(owner))) {
        return -1;
    }
    owner = ToHandle(TopLevelOf(FromHandle(owner)));
    const HWND focusBefore = GetFocus();
    HWND dialog = CreateDialogWindow(instance, *dialogTemplate, owner, dialogProc);
    if (!dialog) {
        return -1;
    }
    const bool disableOwner = owner && IsWindowEnabled(owner);
    if (disableOwner) {
        EnableWindow(owner, FALSE);
    }
    State().modalDialogs.push_back(dialog);
    ModalRun run;
    ControlOf<DialogState>(dialog)->run = &run;
    const HWND firstTabStop = FirstTabStop(dialog);
    if (SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), initParam) &&
        firstTabStop && IsWindow(firstTabStop)) {
        FocusDialogControl(firstTabStop);
    }
    if (!run.ended && IsWindow(dialog)) {
        ShowWindow(dialog, SW_SHOW);
        RunModalLoop(dialog, run);
    }
    std::erase(State().modalDialogs, dialog);
    if (disableOwner) {
        EnableWindow(owner, TRUE);
    }
    DestroyWindow(dialog);
    if (focusBefore && IsWindow(focusBefore)) {
        SetFocus(focusBefore);
    } else if (owner) {
        Activate(owner);
    }
    return run.result;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* state = ControlOf<DialogState>(dialog);
    if (!state || !state->run) {
        return FALSE;
    }
    state->run->result = result;
    state->run->ended = true;
    return TRUE;
}
