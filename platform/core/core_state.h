// SPDX-License-Identifier: MIT
#pragma once

// Everything the core keeps for the running program, in one record, so that a new run of a
// program (a test runs many) starts from a clean core. Only the core's own files include this.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/settings_file.h"
#include "platform/core/window.h"
#include "platform/resource.h"

namespace platform::core {

struct WindowClass {
    std::string name;
    WNDPROC procedure = nullptr;
    UINT style = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    WORD menuId = 0;  // the class menu, by resource number; 0 for none
};

struct QueuedMessage {
    MSG message{};
    unsigned modifiers = ModNone;       // the modifier keys held when the message was posted
    std::unique_ptr<std::string> text;  // what lParam points at, for messages that carry a string
};

struct MenuEntry {
    std::string text;  // "&" marks the mnemonic, a tab starts the shortcut hint; empty for a separator
    UINT command = 0;
    bool separator = false;
};

struct MenuPopupEntries {
    std::string text;
    HMENU handle = nullptr;  // what GetSubMenu hands out for it
    std::vector<MenuEntry> items;
};

// A menu bar, first copied from its resource; the program may then add and remove items.
struct MenuInstance {
    HWND window = nullptr;
    std::vector<MenuPopupEntries> popups;
    std::unordered_map<UINT, UINT> states;  // MF_* flags by command; absent means enabled
};

struct PopupPlace {
    std::uintptr_t bar = 0;  // the handle number of the menu bar it belongs to
    std::size_t index = 0;   // its position in the bar
};

struct DeviceContext {
    HWND window = nullptr;
    HGDIOBJ font = nullptr;  // null: the context's default font
};

struct OpenRegistryKey {
    std::string path;      // below HKEY_CURRENT_USER
    bool changed = false;  // a value was set or deleted through this handle, or the key was made
};

struct CoreState {
    // windows and classes
    std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;  // live windows by handle
    std::vector<std::unique_ptr<Window>> retired;  // destroyed, freed once no procedure runs
    std::vector<WindowClass> classes;
    // messages
    std::deque<QueuedMessage> queue;
    std::vector<std::unique_ptr<std::string>> dispatchedTexts;  // kept until their message returns
    bool quitPosted = false;
    int quitCode = 0;
    bool inputEnded = false;              // the driver said no input will come again
    bool inputGiven = false;              // a driver gave input since it last cleared the note
    int procedureDepth = 0;               // window procedures running right now
    unsigned currentModifiers = ModNone;  // as of the last message taken from the queue
    DWORD messageTime = 0;
    bool altAlone = false;  // the last key taken down was Alt, and nothing was clicked since
    // focus and activation
    HWND focus = nullptr;
    HWND active = nullptr;
    std::vector<HWND> modalDialogs;  // innermost last
    // menus, fonts and device contexts, by handle
    std::unordered_map<std::uintptr_t, std::unique_ptr<MenuInstance>> menus;
    std::unordered_map<std::uintptr_t, PopupPlace> popupMenus;
    std::unordered_map<std::uintptr_t, FontSpec> fonts;
    std::unordered_map<std::uintptr_t, DeviceContext> deviceContexts;
    // the clipboard
    HWND clipboardOpener = nullptr;  // the window that opened it; null while it is closed
    bool clipboardOpen = false;
    HGLOBAL clipboardText = nullptr;       // what GetClipboardData gave, freed when the clipboard closes
    std::vector<HWND> clipboardListeners;  // told of every change with WM_CLIPBOARDUPDATE
    // the current user's registry keys, read from the settings file when first needed
    bool registryLoaded = false;
    std::vector<RegistryKey> registry;
    std::unordered_map<std::uintptr_t, OpenRegistryKey> openKeys;
    // files dropped on a window, by their HDROP, until the program calls DragFinish
    std::unordered_map<std::uintptr_t, std::vector<std::string>> drops;
    // the one screen, as MonitorFromPoint hands it out
    HMONITOR screen = nullptr;
    // file dialogs
    std::string lastFileFolder;  // the folder of the last name a file dialog gave the program
    DWORD fileDialogError = 0;   // CommDlgExtendedError: why the last file dialog failed, 0 if it did not
};

CoreState& State();

// Starts a clean core for a new program run, with no window classes yet. Handle numbers keep
// growing across runs, so a handle kept from an earlier run never names a new window.
void ResetState();

// A fresh handle number, never 0 and never below 0x10000 (so it is never mistaken for a resource
// number).
std::uintptr_t NewHandleNumber();

template <typename Handle>
Handle NewHandle() {
    return reinterpret_cast<Handle>(NewHandleNumber());
}

inline std::uintptr_t HandleNumber(const void* handle) {
    return reinterpret_cast<std::uintptr_t>(handle);
}

}  // namespace platform::core
