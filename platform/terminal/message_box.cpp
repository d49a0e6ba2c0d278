// SPDX-License-Identifier: MIT

#include "platform/terminal/message_box.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/terminal/terminal_driver.h"

namespace platform::terminal {
namespace {

// Shows a message box, waits for a choice and returns its answer. RunMessageBox picks the buttons
// that the type calls for, then gives the driver's RunModal two functions: draw lays out and
// paints the box and registers the buttons' areas, and take turns keys and clicks into an answer.
// Both work by reference on locals of RunMessageBox, so the registered actions must not run after
// it has returned.
struct BoxButton {
    int answer;
    const char* label;
};

// The buttons appear in this order from left to right.
constexpr BoxButton BOX_BUTTONS[] = {{IDOK, "OK"}, {IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
constexpr int MOST_TEXT_COLUMNS = 70;

// The text's lines, each long one broken at its last blank within the width, or cut there.
std::vector<std::string> Lines(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With start equal to the size, the loop still runs once: an empty text gives one empty line,
    // and a final line break gives an empty last line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        while (static_cast<int>(line.size()) > width) {
            // The search includes the position just past the width, so "hello world" at width 5
            // breaks into "hello" and "world". A blank at position 0 does not count, as it would
            // give an empty line.
            std::size_t cut = line.rfind(' ', static_cast<std::size_t>(width));
            if (cut == std::string::npos || cut == 0) {
                cut = static_cast<std::size_t>(width);
            }
            lines.push_back(line.substr(0, cut));
            // The blank at the break is dropped; a word cut in the middle loses nothing.
            line.erase(0, line[cut] == ' ' ? cut + 1 : cut);
        }
        lines.push_back(line);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace

int RunMessageBox(TerminalDriver& driver, const char* text, const char* caption, UINT type) {
    std::vector<BoxButton> buttons;
    for (const BoxButton& button : BOX_BUTTONS) {
        if (view::MessageBoxHasButton(type, button.answer)) {
            buttons.push_back(button);
        }
    }
    const int count = static_cast<int>(buttons.size());
    int focused = 0;
    // Focus starts on the default button, or on the last one if none matches.
    while (focused + 1 < count &&
           buttons[static_cast<std::size_t>(focused)].answer != view::MessageBoxDefaultButton(type)) {
        ++focused;
    }
    int answer = view::MessageBoxCloseAnswer(type);
    bool clicked = false;
    const std::string title = caption;

    const auto draw = [&](Canvas& canvas, HitMap& hits) {
        // 80 columns give the limit of 70, and 60 columns give 52.
        const int textWidth = std::clamp(canvas.Columns() - 8, 10, MOST_TEXT_COLUMNS);
        const std::vector<std::string> lines = Lines(text, textWidth);
        int widest = static_cast<int>(title.size()) + 4;
        for (const std::string& line : lines) {
            widest = std::max(widest, static_cast<int>(line.size()));
        }
        // Each button has ten cells, the length of "[ Cancel ]", and one more as a gap.
        const int buttonsWidth = count * 11;
        widest = std::min(std::max(widest, buttonsWidth), canvas.Columns() - 4);
        const CellRect frame{std::max(0, (canvas.Lines() - static_cast<int>(lines.size()) - 5) / 2),
                             std::max(0, (canvas.Columns() - widest - 4) / 2),
                             static_cast<int>(lines.size()) + 5, widest + 4};
        canvas.Fill(frame, Look::Menu);
        canvas.Frame(frame, Look::Menu, title);
        canvas.PlaceCaret(-1, -1);
        for (std::size_t at = 0; at < lines.size(); ++at) {
            canvas.Text(frame.line + 2 + static_cast<int>(at), frame.column + 2, lines[at], widest,
                        Look::Menu);
        }
        const int buttonLine = frame.line + frame.lines - 2;
        int column = frame.column + (frame.columns - buttonsWidth) / 2;
        for (int place = 0; place < count; ++place) {
            const std::string label = buttons[static_cast<std::size_t>(place)].label;
            const std::string shown = place == focused ? "< " + label + " >" : "[ " + label + " ]";
            // The button is centred in its ten cells: "< OK >" has 6, so it starts 2 in. Both
            // kinds of brackets are equally long, so moving the focus shifts nothing.
            const int start = column + (10 - static_cast<int>(shown.size())) / 2;
            canvas.Text(buttonLine, start, shown, static_cast<int>(shown.size()),
                        place == focused ? Look::MenuHighlight : Look::Menu);
            // The index is captured by value because the loop variable is gone when the click
            // comes.
            hits.Add(CellRect{buttonLine, start, 1, static_cast<int>(shown.size())},
                     [&, place](const TerminalInput& input) {
                         if (input.kind == TerminalInput::Kind::Click) {
                             focused = place;
                             answer = buttons[static_cast<std::size_t>(place)].answer;
                             clicked = true;
                         }
                     });
            column += 11;
        }
    };
    const auto take = [&](const TerminalInput& input) {
        if (input.kind == TerminalInput::Kind::Click) {
            // Only a button's action sets clicked, so that action has to run before this function
            // sees the same click. A click elsewhere leaves the box open.
            return clicked;
        }
        if (input.kind != TerminalInput::Kind::Key) {
            return false;
        }
        switch (input.virtualKey) {
            case VK_ESCAPE:
                answer = view::MessageBoxCloseAnswer(type);
                return true;
            case VK_RETURN:
            case VK_SPACE:
                answer = buttons[static_cast<std::size_t>(focused)].answer;
                return true;
            case VK_LEFT:
            case VK_UP:
                // Adding count - 1 steps back without going below zero, so the focus goes from the
                // first button to the last.
                focused = (focused + count - 1) % count;
                return false;
            case VK_RIGHT:
            case VK_DOWN:
                focused = (focused + 1) % count;
                return false;
            case VK_TAB:
                focused = (focused + ((input.modifiers & ModShift) ? count - 1 : 1)) % count;
                return false;
            default:
                break;
        }
        // A button's first letter, in either case, answers at once, wherever the focus is.
        for (const BoxButton& button : buttons) {
            if (input.character != 0 &&
                std::tolower(static_cast<unsigned char>(input.character)) == std::tolower(button.label[0])) {
                answer = button.answer;
                return true;
            }
        }
        return false;
    };
    // If RunModal returns false, the answer is the one for closing the box, whatever was set
    // before.
    return driver.RunModal(draw, take) ? answer : view::MessageBoxCloseAnswer(type);
}

}  // namespace platform::terminal
