// SPDX-License-Identifier: MIT

// GetOpenFileNameA and GetSaveFileNameA. The driver asks the user for a name; the core turns it
// into the full path, checks it, and fills the caller's OPENFILENAMEA. The name is only ever used
// as a path: nothing here passes it to a shell or runs it.
//
// Not done yet: several selections, custom filters, hooks and templates, OFN_FILEMUSTEXIST,
// the read-only box.

#include "platform/core/file_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/core/code_page.h"
#include "platform/core/core_state.h"
#include "platform/core/window_table.h"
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

bool SameWithoutCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A file in the folder named as the typed name with the extension, the extension in any case
// (basic.txt for basic and TXT), as the file system the programs were written for would find it.
std::optional<fs::path> ExistingWithExtension(const fs::path& typed, const std::string& extension) {
    std::error_code error;
    const std::string stem = typed.filename().string();
    for (fs::directory_iterator entry(typed.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() == stem.size() + 1 + extension.size() && name.compare(0, stem.size(), stem) == 0 &&
            name[stem.size()] == '.' && SameWithoutCase(name.substr(stem.size() + 1), extension) &&
            !entry->is_directory(error)) {
            return entry->path();
        }
    }
    return std::nullopt;
}

// A name typed without an extension means the file with the default extension, in whatever case
// it exists; else, for Open, a file of exactly the typed name; else the name with the extension.
fs::path WithDefaultExtension(const fs::path& path, const char* defaultExtension, bool save) {
    if (!defaultExtension || !*defaultExtension || path.has_extension() || !path.has_filename()) {
        return path;
    }
    if (std::optional<fs::path> existing = ExistingWithExtension(path, defaultExtension)) {
        return *existing;
    }
    std::error_code error;
    if (!save && fs::is_regular_file(path, error)) {
        return path;
    }
    fs::path joined = path;
    joined += std::string(".") + defaultExtension;
    return joined;
}

// The dialog starts in the folder of the name it is given, else where the last dialog ended,
// with only the file's own name in its name box.
void StartingPlace(const OPENFILENAMEA& request, FileDialogRequest& dialog) {
    const fs::path initial(std::string(request.lpstrFile, strnlen(request.lpstrFile, request.nMaxFile)));
    dialog.initialName = initial.filename().string();
    if (request.lpstrInitialDir && *request.lpstrInitialDir) {
        dialog.initialFolder = request.lpstrInitialDir;
    } else if (initial.has_parent_path()) {
        // Made whole here, so a name the driver gives back relative to the folder, or already
        // joined to it, means the same file.
        std::error_code error;
        const fs::path folder = fs::absolute(initial.parent_path(), error).lexically_normal();
        dialog.initialFolder = (error ? initial.parent_path() : folder).string();
    } else {
        dialog.initialFolder = State().lastFileFolder;
    }
}

// Why a typed name cannot be taken, or nothing when it can. The dialog stays open on a refusal.
// A path too long for the caller's buffers is refused first: the folder checks would fail on it
// with a reason that is not the real one.
std::optional<std::string> Refusal(const fs::path& path, const OPENFILENAMEA& request) {
    if (path.string().size() + 1 > request.nMaxFile ||
        (request.lpstrFileTitle && path.filename().string().size() + 1 > request.nMaxFileTitle)) {
        return ShownName(path.string()) + "\nThis path is too long. Choose a shorter name or folder.";
    }
    std::error_code error;
    if (fs::is_directory(path, error)) {
        return ShownName(path.string()) + "\nThis is a folder. Type the name of a file.";
    }
    if ((request.Flags & OFN_PATHMUSTEXIST) && !fs::is_directory(path.parent_path(), error)) {
        return ShownName(path.string()) + "\nThe folder does not exist. Check the path and try again.";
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

// Fills the record from the chosen path: the path in the file system's bytes, the title as the
// program shows it. A buffer too small for them, which Refusal has already ruled out, fails the
// call rather than handing back a cut path.
bool FillRecord(OPENFILENAMEA& request, const fs::path& path) {
    const std::string full = path.string();
    const std::string name = path.filename().string();
    if (full.size() + 1 > request.nMaxFile) {
        return false;
    }
    if (request.lpstrFileTitle && !CopyOut(ShownName(name), request.lpstrFileTitle, request.nMaxFileTitle)) {
        return false;
    }
    CopyOut(full, request.lpstrFile, request.nMaxFile);
    request.nFileOffset = static_cast<WORD>(full.size() - name.size());
    const std::size_t dot = name.rfind('.');
    request.nFileExtension = static_cast<WORD>(dot == std::string::npos ? 0 : request.nFileOffset + dot + 1);
    return true;
}

// With OFN_OVERWRITEPROMPT, a save onto an existing file is asked about first, No the default.
// The file the dialog was offered (the one being edited) is saved over without a question.
bool ReplaceConfirmed(const fs::path& path, const fs::path& offered, const FileDialogRequest& dialog) {
    std::error_code error;
    if (!fs::exists(path, error) || fs::equivalent(path, offered, error)) {
        return true;
    }
    const std::string question =
        ShownName(path.filename().string()) + " already exists.\nDo you want to replace it?";
    return CurrentDriver().MessageBox(dialog.owner, question.c_str(), dialog.title.c_str(),
                                      MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

// FALSE with CommDlgExtendedError 0 is a cancel; any other failure leaves its reason there.
BOOL FailFileDialog(DWORD reason) {
    State().fileDialogError = reason;
    return FALSE;
}

BOOL RunFileDialog(LPOPENFILENAMEA request, bool save) {
    State().fileDialogError = 0;
    // The system takes the record in its full size or without the members later versions added.
    if (!request ||
        (request->lStructSize != sizeof(OPENFILENAMEA) &&
         request->lStructSize != OPENFILENAME_SIZE_VERSION_400A) ||
        !request->lpstrFile || request->nMaxFile == 0) {
        return FailFileDialog(CDERR_STRUCTSIZE);
    }
    FileDialogRequest dialog;
    dialog.owner = ToHandle(TopLevelOf(FromHandle(request->hwndOwner)));
    dialog.save = save;
    dialog.title = request->lpstrTitle ? request->lpstrTitle : (save ? "Save As" : "Open");
    StartingPlace(*request, dialog);
    ChooseFilter(*request, dialog);
    const fs::path offered = fs::path(dialog.initialFolder) / dialog.initialName;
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
        const fs::path folder =
            dialog.initialFolder.empty() ? fs::current_path(error) : fs::path(dialog.initialFolder);
        fs::path path = fs::absolute(folder / fs::path(*typed), error).lexically_normal();
        if (error || typed->find('\0') != std::string::npos) {
            driver.MessageBox(dialog.owner,
                              (ShownName(*typed) + "\nThis name cannot be used as a file name.").c_str(),
                              dialog.title.c_str(), MB_OK);
            continue;
        }
        path = WithDefaultExtension(path, request->lpstrDefExt, save);
        dialog.initialName = *typed;
        if (std::optional<std::string> refusal = Refusal(path, *request)) {
            driver.MessageBox(dialog.owner, refusal->c_str(), dialog.title.c_str(), MB_OK);
            continue;
        }
        if (save && (request->Flags & OFN_OVERWRITEPROMPT) && !ReplaceConfirmed(path, offered, dialog)) {
            continue;
        }
        if (!FillRecord(*request, path)) {
            return FailFileDialog(FNERR_BUFFERTOOSMALL);
        }
        State().lastFileFolder = path.parent_path().string();
        return TRUE;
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

DWORD CommDlgExtendedError() {
    return platform::core::State().fileDialogError;
}
