// SPDX-License-Identifier: MIT

// The headless driver: fixed metrics, message boxes and file dialogs answered by the script, and
// the baton between the program thread and the script.

#include "platform/headless/headless_driver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace headless {

namespace {

// A program that neither waits for input nor ends within this time is taken to hang.
constexpr auto PROGRAM_TURN_LIMIT = std::chrono::seconds(20);

// Null while no run is set, which CurrentRun turns into an exception.
HeadlessDriver* currentRun = nullptr;

}  // namespace

HeadlessDriver& CurrentRun() {
    if (!currentRun) {
        throw std::logic_error(
            "headless: no program is running; use the Session that RunProgram hands the script");
    }
    return *currentRun;
}

void SetCurrentRun(HeadlessDriver* run) {
    currentRun = run;
}

void HeadlessDriver::WindowCreated(HWND window) {
    // Keeps the first top-level window that is not a dialog; later ones do not replace it.
    if (!mainWindow && IsWindow(window) && !platform::view::Parent(window) &&
        !platform::view::IsDialog(window)) {
        mainWindow = window;
    }
}

SIZE HeadlessDriver::MeasureText(const platform::FontSpec&, const char*, int length) {
    return SIZE{CHAR_WIDTH * length, LINE_HEIGHT};
}

SIZE HeadlessDriver::AverageCharSize(const platform::FontSpec&) {
    return SIZE{CHAR_WIDTH, LINE_HEIGHT};
}

int HeadlessDriver::MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    // Logged before the check below, so the log also holds boxes shown after the script ended.
    boxLog.push_back(text);
    if (scriptEnded) {
        failures.push_back(std::string("a message box was shown after the script ended: \"") + text + "\"");
        return platform::view::MessageBoxCloseAnswer(type);
    }
    boxText = text;
    boxTitle = caption;
    boxType = type;
    boxOwner = owner;
    // The answer is preset to that of closing the box, so the program gets a valid one even if the
    // script hands back the turn without choosing.
    boxAnswer = platform::view::MessageBoxCloseAnswer(type);
    HandToScript(Waiting::MessageBox);
    return boxAnswer;
}

std::optional<std::string> HeadlessDriver::FileDialog(const platform::FileDialogRequest& request) {
    if (scriptEnded) {
        failures.push_back("a file dialog was opened after the script ended");
        return std::nullopt;
    }
    fileRequest = request;
    // Clears the answer to an earlier dialog; if the script sets none, the program sees a
    // cancelled dialog.
    fileAnswer.reset();
    HandToScript(Waiting::FileDialog);
    return fileAnswer;
}

bool HeadlessDriver::WaitForInput() {
    if (scriptEnded) {
        return false;
    }
    HandToScript(Waiting::Input);
    // Checked again because the script may have ended during the wait; false then lets the
    // program's message loop end.
    return !scriptEnded;
}

// Runs on the program's thread and blocks it until the script gives the turn back. What the
// program waits for is set under the same lock as the turn, so the script, once woken, sees the
// two together. The predicate makes the wait ignore spurious wake-ups.
void HeadlessDriver::HandToScript(Waiting what) {
    std::unique_lock lock(mutex);
    waiting = what;
    programTurn = false;
    turnChanged.notify_all();
    turnChanged.wait(lock, [this] { return programTurn; });
    waiting = Waiting::Nothing;
}

// Passes the turn over for good: unlike HandToScript it does not wait, and GiveTurn returns at
// once from now on.
void HeadlessDriver::ProgramEnded() {
    std::lock_guard lock(mutex);
    programEnded = true;
    programTurn = false;
    turnChanged.notify_all();
}

// Blocks the script until the program hands over the turn or ends. After 20 seconds without
// either, the whole process is aborted, since the program's thread cannot be made to return.
void HeadlessDriver::WaitForProgram() {
    std::unique_lock lock(mutex);
    if (!turnChanged.wait_for(lock, PROGRAM_TURN_LIMIT, [this] { return !programTurn || programEnded; })) {
        std::fprintf(
            stderr,
            "headless: the program neither waited for input nor ended within %lld seconds; it is taken "
            "to hang\n",
            static_cast<long long>(PROGRAM_TURN_LIMIT.count()));
        std::abort();
    }
}

void HeadlessDriver::GiveTurn() {
    {
        // The inner block releases the mutex before WaitForProgram, which locks it again itself.
        std::lock_guard lock(mutex);
        if (programEnded) {
            return;
        }
        programTurn = true;
        turnChanged.notify_all();
    }
    WaitForProgram();
}

void HeadlessDriver::EndScript() {
    if (programEnded) {
        return;
    }
    switch (waiting) {
        case Waiting::MessageBox:
            failures.push_back("the script ended while the message box \"" + boxText + "\" was shown");
            break;
        case Waiting::FileDialog:
            failures.push_back("the script ended while a file dialog was open");
            break;
        default:
            break;
    }
    // Must be set before the turn is given. From then on boxes, file dialogs and waits for input
    // return at once without a handover, so GiveTurn comes back only when the program has ended or
    // the time limit strikes.
    scriptEnded = true;
    GiveTurn();
}

}  // namespace headless
