// SPDX-License-Identifier: MIT

#include "platform/terminal/file_dialog.h"

#include <curses.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/terminal/folder_listing.h"
#include "platform/terminal/line_editor.h"
#include "platform/terminal/terminal_driver.h"

namespace platform::terminal {
namespace {

namespace fs = std::filesystem;

// Runs a modal dialog in which the user picks or types a file name, and returns that name or
// nothing. RunFileDialog builds a FileDialogBox and lends its Draw and Take to the driver while
// the dialog runs. Draw lays out the box and leaves handlers in the hit map; those handlers and
// Take work on the same focus, selection, folder and name. A click's handler must run before Take
// gets that click, since Take then just returns the done flag the handler set. Moving to another
// folder goes through EnterFolder, which reads the list afresh.
enum class Part { Name, List, Accept, Cancel };
constexpr Part TAB_ORDER[] = {Part::Name, Part::List, Part::Accept, Part::Cancel};
constexpr int MOST_COLUMNS = 76;

// Holds the request by reference and leaves handlers that keep its own address, so the request
// must outlive it and it must not move while the dialog runs.
class FileDialogBox {
public:
    explicit FileDialogBox(const FileDialogRequest& request) : request(request) {
        std::error_code error;
        folder = request.initialFolder.empty() ? fs::current_path(error) : fs::path(request.initialFolder);
        folder = fs::absolute(folder, error).lexically_normal();
        // Stays fixed from here on; Choose compares the current folder with it to decide between a
        // name as typed and a whole path.
        startFolder = folder;
        name.Start(FromLocale(request.initialName), false);
        Refresh();
    }

    void Draw(Canvas& canvas, HitMap& hits);
    bool Take(const TerminalInput& input);  // true once the dialog is done
    const std::optional<std::string>& Answer() const { return answer; }

private:
    void Refresh();
    void EnterFolder(const fs::path& into);
    void Select(int entry);
    bool Accept();  // the name in the box; false when it named a folder, which is entered
    bool Activate(int entry);
    void MoveFocus(int step);
    void Choose(const fs::path& name);
    bool TakeListKey(const TerminalInput& key);

    const FileDialogRequest& request;
    fs::path startFolder;
    fs::path folder;
    std::vector<FolderEntry> entries;
    // An index into entries, or -1 for none. It means nothing once entries is read again, so
    // Refresh resets it.
    int selected = -1;
    int top = 0;
    // The rows the list had when last drawn: Draw sets it, and Select and the page keys rely on
    // it.
    int listRows = 1;
    LineEditor name;
    Part focus = Part::Name;
    bool done = false;
    std::optional<std::string> answer;
};

void FileDialogBox::Refresh() {
    entries = ListFolder(folder, request.filterPattern);
    selected = -1;
    top = 0;
}

void FileDialogBox::EnterFolder(const fs::path& into) {
    std::error_code error;
    const fs::path normal = fs::absolute(into, error).lexically_normal();
    // Going up from /a/b gives /a/b/.., which normalises to /a/ with a trailing slash and so no
    // file name; its parent path is /a. The root has no file name either, but is kept as it is.
    folder = normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
    name.Start(L"", false);
    Refresh();
}

void FileDialogBox::Select(int entry) {
    if (entry < 0 || entry >= static_cast<int>(entries.size())) {
        return;
    }
    selected = entry;
    // Scrolls only as far as needed to show the selection: with 10 rows, top at 0 and entry 14
    // selected, top becomes 5, so the entry is on the last row.
    top = std::clamp(top, std::max(0, selected - listRows + 1), selected);
    // Passing over a folder leaves the name box alone, so a name typed there is not lost.
    if (!entries[static_cast<std::size_t>(entry)].folder) {
        name.Start(FromLocale(entries[static_cast<std::size_t>(entry)].name), false);
    }
}

// A name is taken from the dialog's folder unless it is a full path; the core adds the extension
// and checks the rest.
bool FileDialogBox::Accept() {
    const std::string typed = ToLocale(name.Text());
    if (typed.empty()) {
        return false;
    }
    // The test for a folder needs the path seen from the dialog's folder, not from the process's
    // current one; Choose still gets the name as typed.
    const fs::path path = fs::path(typed).is_absolute() ? fs::path(typed) : folder / typed;
    std::error_code error;
    if (fs::is_directory(path, error)) {
        EnterFolder(path);
        return false;
    }
    Choose(fs::path(typed));
    return true;
}

// A name in the folder the dialog started in is handed back as it was typed, so that a name the
// core refuses comes back to the box as the user wrote it; elsewhere as the whole path.
void FileDialogBox::Choose(const fs::path& chosen) {
    // Started in /a, the name x is answered as x; after going into /a/b it is answered as /a/b/x.
    // A full path is answered unchanged in both cases.
    answer = (chosen.is_absolute() || folder == startFolder ? chosen : folder / chosen).string();
}

bool FileDialogBox::Activate(int entry) {
    if (entry < 0 || entry >= static_cast<int>(entries.size())) {
        return false;
    }
    const FolderEntry& chosen = entries[static_cast<std::size_t>(entry)];
    if (chosen.folder) {
        EnterFolder(folder / chosen.name);
        return false;
    }
    // Uses the entry's own bytes, not the name box's text, in which a byte that does not decode
    // has become "?".
    Choose(fs::path(chosen.name));
    return true;
}

void FileDialogBox::MoveFocus(int step) {
    const int count = static_cast<int>(std::size(TAB_ORDER));
    const int at = static_cast<int>(std::find(std::begin(TAB_ORDER), std::end(TAB_ORDER), focus) -
                                    std::begin(TAB_ORDER));
    // Adding count keeps the sum from going negative: a step back from Name is (0 - 1 + 4) % 4 =
    // 3, which is Cancel.
    focus = TAB_ORDER[(at + step + count) % count];
    if (focus == Part::List && selected < 0 && !entries.empty()) {
        Select(0);
    }
}

bool FileDialogBox::TakeListKey(const TerminalInput& key) {
    const int last = static_cast<int>(entries.size()) - 1;
    switch (key.virtualKey) {
        case VK_UP:
            Select(std::max(selected - 1, 0));
            return false;
        case VK_DOWN:
            // In an empty list last is -1, which Select ignores.
            Select(std::min(selected + 1, last));
            return false;
        case VK_PRIOR:
            Select(std::max(selected - listRows, 0));
            return false;
        case VK_NEXT:
            Select(std::min(selected + listRows, last));
            return false;
        case VK_HOME:
            Select(0);
            return false;
        case VK_END:
            Select(last);
            return false;
        case VK_RETURN:
            // True only for a file; a folder is entered and the dialog stays open, and with no
            // selection nothing happens.
            return Activate(selected);
        case VK_BACK:
            EnterFolder(folder / "..");
            return false;
        default:
            return false;
    }
}

bool FileDialogBox::Take(const TerminalInput& input) {
    if (input.kind == TerminalInput::Kind::Click) {
        return done;
    }
    if (input.kind != TerminalInput::Kind::Key) {
        return false;
    }
    if (input.virtualKey == VK_ESCAPE) {
        // The answer is still empty here, so the caller gets no name.
        return true;
    }
    if (input.virtualKey == VK_TAB) {
        MoveFocus((input.modifiers & ModShift) ? -1 : 1);
        return false;
    }
    switch (focus) {
        case Part::Name:
            // Refused while typing because ToLocale would silently drop the character, and the
            // file would get a different name from the one shown.
            if (input.typed >= 0x20 && !FitsLocale(input.typed)) {
                beep();
                return false;
            }
            if (input.virtualKey == VK_UP || input.virtualKey == VK_DOWN) {
                focus = Part::List;
                // The key that leaves the name box also moves in the list, so the first Down with
                // nothing selected lands on entry 0.
                return TakeListKey(input);
            }
            return name.Key(input) == LineEditor::Outcome::Confirmed && Accept();
        case Part::List:
            return TakeListKey(input);
        case Part::Accept:
            return (input.virtualKey == VK_RETURN || input.virtualKey == VK_SPACE) && Accept();
        case Part::Cancel:
            return input.virtualKey == VK_RETURN || input.virtualKey == VK_SPACE;
    }
    return false;
}

void FileDialogBox::Draw(Canvas& canvas, HitMap& hits) {
    const int columns = std::min(canvas.Columns() - 2, MOST_COLUMNS);
    const int lines = std::max(canvas.Lines() - 4, 10);
    const CellRect frame{std::max(0, (canvas.Lines() - lines) / 2),
                         std::max(0, (canvas.Columns() - columns) / 2), lines, columns};
    const int left = frame.column + 2;
    const int inner = frame.columns - 4;
    canvas.Fill(frame, Look::Menu);
    canvas.Frame(frame, Look::Menu, request.title);

    canvas.Text(frame.line + 1, left, "Look in: ", 9, Look::Menu);
    const std::wstring shownFolder = FromLocale(folder.string());
    const int folderWidth = inner - 9;
    // A path too long for the line loses its beginning, so the innermost folder stays in view.
    const std::wstring_view tail = std::wstring_view(shownFolder)
                                       .substr(shownFolder.size() > static_cast<std::size_t>(folderWidth)
                                                   ? shownFolder.size() - folderWidth
                                                   : 0);
    canvas.Wide(frame.line + 1, left + 9, tail, folderWidth, Look::Menu);

    const CellRect listFrame{frame.line + 2, left, frame.lines - 7, inner};
    canvas.Frame(listFrame, focus == Part::List ? Look::Heading : Look::Menu, "");
    listRows = std::max(1, listFrame.lines - 2);
    // The wheel handler moves top without checking it, so it is brought into range here, before
    // any entry is read through it.
    top = std::clamp(top, 0, std::max(0, static_cast<int>(entries.size()) - listRows));
    for (int row = 0; row < listRows && top + row < static_cast<int>(entries.size()); ++row) {
        const int entry = top + row;
        const FolderEntry& shown = entries[static_cast<std::size_t>(entry)];
        const CellRect place{listFrame.line + 1 + row, left + 1, 1, inner - 2};
        const Look look = entry == selected ? Look::MenuHighlight : Look::Menu;
        canvas.Fill(place, look);
        canvas.Wide(place.line, place.column, FromLocale(shown.name) + (shown.folder ? L"/" : L""),
                    place.columns, look);
        hits.Add(place, [this, entry](const TerminalInput& input) {
            if (input.kind == TerminalInput::Kind::Click) {
                focus = Part::List;
                Select(entry);
                // A single click only selects. A double click on a folder enters it, and
                // Activate's false keeps the dialog open.
                done = input.clicks == 2 && Activate(entry);
            }
        });
    }
    hits.Add(listFrame, [this](const TerminalInput& input) {
        if (input.kind == TerminalInput::Kind::Wheel) {
            top += input.wheel;
        }
    });

    const int nameLine = listFrame.line + listFrame.lines;
    canvas.Text(nameLine, left, "File name: ", 11, Look::Menu);
    name.Draw(canvas, nameLine, left + 15, inner - 15, Look::Field, focus == Part::Name);
    hits.Add(CellRect{nameLine, left + 15, 1, inner - 15}, [this](const TerminalInput& input) {
        if (input.kind == TerminalInput::Kind::Click) {
            focus = Part::Name;
        }
    });
    canvas.Text(nameLine + 1, left, "Files of type: ", 15, Look::Menu);
    canvas.Text(nameLine + 1, left + 15, request.filterName, inner - 15, Look::Menu);

    const int buttonLine = frame.line + frame.lines - 2;
    const std::string acceptLabel = request.save ? "Save" : "Open";
    struct Shown {
        Part part;
        std::string text;
    };
    const Shown buttons[] = {{Part::Accept, "< " + acceptLabel + " >"}, {Part::Cancel, "[ Cancel ]"}};
    // The two buttons take 8 and 10 columns with 2 between them, 20 in all, so 6 columns are left
    // to the frame's right edge. "Save" and "Open" are equally long, so both dialogs line up
    // alike.
    int column = frame.column + frame.columns - 26;
    for (const Shown& button : buttons) {
        const int width = static_cast<int>(button.text.size());
        canvas.Text(buttonLine, column, button.text, width,
                    focus == button.part ? Look::MenuHighlight : Look::Menu);
        hits.Add(CellRect{buttonLine, column, 1, width},
                 [this, part = button.part](const TerminalInput& input) {
                     if (input.kind == TerminalInput::Kind::Click) {
                         focus = part;
                         // Cancel ends the dialog without calling Accept, which leaves the answer
                         // empty. Accept may enter a folder instead, and then the dialog goes on.
                         done = part == Part::Cancel || Accept();
                     }
                 });
        column += width + 2;
    }
    if (focus != Part::Name) {
        canvas.PlaceCaret(-1, -1);
    }
}

}  // namespace

std::optional<std::string> RunFileDialog(TerminalDriver& driver, const FileDialogRequest& request) {
    FileDialogBox box(request);
    const bool answered = driver.RunModal([&box](Canvas& canvas, HitMap& hits) { box.Draw(canvas, hits); },
                                          [&box](const TerminalInput& input) { return box.Take(input); });
    // Escape and Cancel also end the dialog with true from Take; it is the empty answer that tells
    // them from a choice.
    return answered ? box.Answer() : std::nullopt;
}

}  // namespace platform::terminal
