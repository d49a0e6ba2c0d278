// SPDX-License-Identifier: MIT

// ncurses' set-up, the wait on the terminal and the signals' pipe, and reading what arrived.

#include "platform/terminal/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/terminal/signals.h"

namespace platform::terminal {
namespace {

// How long after an Esc the next character still counts as pressed with Alt.
constexpr int ALT_PREFIX_MILLISECONDS = 40;
constexpr auto DOUBLE_CLICK_TIME = std::chrono::milliseconds(500);
constexpr int WHEEL_LINES = 3;

// Mouse reports on and off in the xterm protocol ncurses speaks to terminals that report the mouse.
constexpr const char* MOUSE_REPORTS_OFF = "\033[?1006l\033[?1002l\033[?1000l";

std::string Capability(const char* name) {
    const char* value = tigetstr(name);
    return value != nullptr && value != reinterpret_cast<const char*>(-1) ? value : "";
}

bool TerminalReportsMouse() {
    return !Capability("kmous").empty();
}

}  // namespace

std::string Terminal::Unusable() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        return "standard input and output must be a terminal";
    }
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
        const char* type = std::getenv("TERM");
        return std::string("the terminal type is not known (TERM=") + (type ? type : "") + ")";
    }
    del_curterm(cur_term);
    return "";
}

void Terminal::Open() {
    std::setlocale(LC_ALL, "");
    const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    termios saved{};
    tcgetattr(STDIN_FILENO, &saved);
    // Esc is read by the driver itself, with its own short wait for a key after it.
    set_escdelay(ALT_PREFIX_MILLISECONDS);
    screen = newterm(nullptr, stdout, stdin);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    if (TerminalReportsMouse()) {
        mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED,
                  nullptr);
        mouseinterval(0);
    }
    canvas.Open(utf8);
    modifiedKeys = ModifiedKeyCodes();
    std::string restore = Capability("sgr0") + Capability("cnorm") + Capability("rmkx") + Capability("rmcup");
    if (TerminalReportsMouse()) {
        restore += MOUSE_REPORTS_OFF;
    }
    InstallSignalHandlers(saved, restore);
    open = true;
}

void Terminal::Close() {
    if (!open) {
        return;
    }
    RemoveSignalHandlers();
    mousemask(0, nullptr);
    endwin();
    delscreen(screen);
    screen = nullptr;
    open = false;
}

TerminalInput Terminal::Next() {
    for (;;) {
        if (EndingSignal() != 0) {
            return TerminalInput{TerminalInput::Kind::Ended};
        }
        if (TakeResize()) {
            FollowResize();
            return TerminalInput{TerminalInput::Kind::Resize};
        }
        if (TerminalInput pending = ReadPending(); pending.kind != TerminalInput::Kind::Nothing) {
            return pending;
        }
        pollfd sources[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeDescriptor(), POLLIN, 0}};
        poll(sources, 2, -1);
        if (sources[1].revents != 0) {
            DrainSignalWakes();
        }
        // A terminal that hung up reads as the end of its input; nothing more will come from it.
        if ((sources[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 &&
            (sources[0].revents & POLLIN) == 0) {
            return TerminalInput{TerminalInput::Kind::Ended};
        }
    }
}

TerminalInput Terminal::ReadPending() {
    wint_t code = 0;
    int got = get_wch(&code);
    if (got == ERR) {
        return {};
    }
    bool alt = false;
    if (got == OK && code == 0x1B) {
        timeout(ALT_PREFIX_MILLISECONDS);
        wint_t next = 0;
        const int followed = get_wch(&next);
        nodelay(stdscr, TRUE);
        if (followed != ERR) {
            alt = true;
            got = followed;
            code = next;
        }
    }
    if (got == KEY_CODE_YES && code == KEY_MOUSE) {
        return ReadMouse();
    }
    if (got == KEY_CODE_YES && code == KEY_RESIZE) {
        return TerminalInput{TerminalInput::Kind::Resize};
    }
    if (got == KEY_CODE_YES) {
        if (TerminalInput modified = DecodeModifiedKey(modifiedKeys, code, alt);
            modified.kind != TerminalInput::Kind::Nothing) {
            return modified;
        }
    }
    return DecodeKey(code, got == KEY_CODE_YES, alt);
}

TerminalInput Terminal::ReadMouse() {
    MEVENT event{};
    if (getmouse(&event) != OK) {
        return {};
    }
    TerminalInput input;
    input.line = event.y;
    input.column = event.x;
    if (event.bstate & (BUTTON4_PRESSED | BUTTON5_PRESSED)) {
        input.kind = TerminalInput::Kind::Wheel;
        input.wheel = (event.bstate & BUTTON4_PRESSED) ? -WHEEL_LINES : WHEEL_LINES;
        return input;
    }
    // A press and its release that arrive in one read can reach the program as the release
    // alone; that release is the click then.
    const bool press = (event.bstate & BUTTON1_PRESSED) != 0;
    const bool unpressedRelease = (event.bstate & (BUTTON1_RELEASED | BUTTON1_CLICKED)) != 0 && !pressSeen;
    pressSeen = press;
    if (!press && !unpressedRelease) {
        return {};
    }
    const auto now = std::chrono::steady_clock::now();
    const bool second =
        now - lastPress < DOUBLE_CLICK_TIME && event.y == lastPressLine && event.x == lastPressColumn;
    input.kind = TerminalInput::Kind::Click;
    input.clicks = second ? 2 : 1;
    input.modifiers = ((event.bstate & BUTTON_SHIFT) ? ModShift : ModNone) |
                      ((event.bstate & BUTTON_CTRL) ? ModCtrl : ModNone);
    // A third click starts a new pair.
    lastPress = second ? std::chrono::steady_clock::time_point{} : now;
    lastPressLine = event.y;
    lastPressColumn = event.x;
    return input;
}

void Terminal::FollowResize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resize_term(size.ws_row, size.ws_col);
    }
    // What the terminal shows after a resize is its own to decide; everything is sent again.
    clearok(curscr, TRUE);
}

}  // namespace platform::terminal
