// SPDX-License-Identifier: MIT

// GetOpenFileNameA and GetSaveFileNameA. The driver asks the user for a name; the core turns it
// into the full path, checks it, and fills the caller's OPENFILENAMEA. The name is only ever used
// as a path: nothing here passes it to a shell or runs it.
//
// Not done yet: several selections, custom filters, hooks and templates, OFN_FILEMUSTEXIST,
// OFN_OVERWRITEPROMPT, the read-only box, CommDlgExtendedError.

#include "platform/core/file_dialog.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/driver.h"

namespace platform::core {

namespace {

namespace fs = std::filesystem;

bool MatchesPattern(const char* pattern, const char* name) {
    if (*pattern == '\0') {
        return *name == '\0';
    }
    if (*pattern == '*') {
        for (const char* rest = name;; ++rest) {
            if (MatchesPattern(pattern + 1, rest)) {
                return true;
            }
            if (*rest == '\0') {
                return false;
            }
        }
    }
    if (*name == '\0') {
        return false;
    }
    const bool same = *pattern == '?' || std::tolower(static_cast<unsigned char>(*pattern)) ==
                                             std::tolower(static_cast<unsigned char>(*name));
    return same && MatchesPattern(pattern + 1, name + 1);
}

// The filter pair that nFilterIndex chooses (counted from 1; 0 or past the end means the first).
void ChooseFilter(const OPENFILENAMEA& request, FileDialogRequest& dialog) {
    const char* entry = request.lpstrFilter;
    if (!entry || *entry == '\0') {
        return;
    }
    const char* chosenName = entry;
    const char* chosenPattern = entry + std::strlen(entry) + 1;
    for (DWORD index = 1; *entry != '\0'; ++index) {
        const char* pattern = entry + std::strlen(entry) + 1;
        if (index == request.nFilterIndex) {
            chosenName = entry;
            chosenPattern = pattern;
        }
        entry = pattern + std::strlen(pattern) + 1;
    }
    dialog.filterName = chosenName;
    dialog.filterPattern = chosenPattern;
}

fs::path WithDefaultExtension(fs::path path, const char* defaultExtension) {
    if (defaultExtension && *defaultExtension && !path.has_extension()) {
        path += std::string(".") + defaultExtension;
    }
    return path;
}

// Why a typed name cannot be taken, or nothing when it can. The dialog stays open on a refusal.
// A path too long for the caller's buffers is refused first: the folder checks would fail on it
// with a reason that is not the real one.
std::optional<std::string> Refusal(const fs::path& path, const OPENFILENAMEA& request) {
    if (path.string().size() + 1 > request.nMaxFile ||
        (request.lpstrFileTitle && path.filename().string().size() + 1 > request.nMaxFileTitle)) {
        return path.string() + "\nThis path is too long. Choose a shorter name or folder.";
    }
    std::error_code error;
    if (fs::is_directory(path, error)) {
        return path.string() + "\nThis is a folder. Type the name of a file.";
    }
    if ((request.Flags & OFN_PATHMUSTEXIST) && !fs::is_directory(path.parent_path(), error)) {
        return path.string() + "\nThe folder does not exist. Check the path and try again.";
    }
    return std::nullopt;
}

bool CopyOut(const std::string& text, char* buffer, DWORD size) {
    if (!buffer || text.size() + 1 > size) {
        return false;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

// Fills the record from the chosen path. A buffer too small for it, which Refusal has already
// ruled out, fails the call rather than handing back a cut path.
bool FillRecord(OPENFILENAMEA& request, const fs::path& path) {
    const std::string full = path.string();
    const std::string name = path.filename().string();
    if (full.size() + 1 > request.nMaxFile) {
        return false;
    }
    if (request.lpstrFileTitle && !CopyOut(name, request.lpstrFileTitle, request.nMaxFileTitle)) {
        return false;
    }
    CopyOut(full, request.lpstrFile, request.nMaxFile);
    request.nFileOffset = static_cast<WORD>(full.size() - name.size());
    const std::size_t dot = name.rfind('.');
    request.nFileExtension = static_cast<WORD>(dot == std::string::npos ? 0 : request.nFileOffset + dot + 1);
    return true;
}

BOOL RunFileDialog(LPOPENFILENAMEA request, bool save) {
    // The system takes the record in its full size or without the members later versions added.
    if (!request ||
        (request->lStructSize != sizeof(OPENFILENAMEA) &&
         request->lStructSize != OPENFILENAME_SIZE_VERSION_400A) ||
        !request->lpstrFile || request->nMaxFile == 0) {
        return FALSE;
    }
    FileDialogRequest dialog;
    dialog.save = save;
    dialog.title = request->lpstrTitle ? request->lpstrTitle : (save ? "Save As" : "Open");
    dialog.initialName = std::string(request->lpstrFile, strnlen(request->lpstrFile, request->nMaxFile));
    ChooseFilter(*request, dialog);
    Driver& driver = CurrentDriver();
    for (;;) {
        std::optional<std::string> typed = driver.FileDialog(dialog);
        if (!typed) {
            return FALSE;
        }
        if (typed->empty()) {
            continue;
        }
        // A NUL inside the name would cut the path the program receives short of the path checked.
        std::error_code error;
        fs::path path = fs::absolute(fs::path(*typed), error).lexically_normal();
        if (error || typed->find('\0') != std::string::npos) {
            driver.MessageBox((*typed + "\nThis name cannot be used as a file name.").c_str(),
                              dialog.title.c_str(), MB_OK);
            continue;
        }
        path = WithDefaultExtension(path, request->lpstrDefExt);
        if (std::optional<std::string> refusal = Refusal(path, *request)) {
            driver.MessageBox(refusal->c_str(), dialog.title.c_str(), MB_OK);
            dialog.initialName = *typed;
            continue;
        }
        return FillRecord(*request, path) ? TRUE : FALSE;
    }
}

}  // namespace

bool MatchesFilterPattern(const std::string& patterns, const std::string& fileName) {
    std::size_t start = 0;
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(';', start);
        if (end == std::string::npos) {
            end = patterns.size();
        }
        const std::string pattern = patterns.substr(start, end - start);
        if (!pattern.empty() && MatchesPattern(pattern.c_str(), fileName.c_str())) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace platform::core

BOOL GetOpenFileNameA(LPOPENFILENAMEA request) {
    return platform::core::RunFileDialog(request, false);
}

BOOL GetSaveFileNameA(LPOPENFILENAMEA request) {
    return platform::core::RunFileDialog(request, true);
}
