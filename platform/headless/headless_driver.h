// SPDX-License-Identifier: MIT
#pragma once

// The driver behind headless::RunProgram, and the baton the program and the script pass between
// them: the program runs until it waits (for input, on a message box or on a file dialog), then
// the script runs until it gives input or an answer. Only one of them runs at any moment.

#include <climits>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/driver.h"

namespace headless {

// Fixed metrics: every character is this many pixels wide in every font. The C library's
// <climits> may define CHAR_WIDTH (bits in a char) as a macro; it is included above and the macro
// dropped, so this name stays usable.
#undef CHAR_WIDTH
constexpr int CHAR_WIDTH = 7;
constexpr int LINE_HEIGHT = 13;

class HeadlessDriver : public platform::Driver {
public:
    enum class Waiting { Nothing, Input, MessageBox, FileDialog };

    // The driver, as the program thread uses it.
    void WindowCreated(HWND window) override;
    SIZE MeasureText(const platform::FontSpec&, const char*, int length) override;
    SIZE AverageCharSize(const platform::FontSpec&) override;
    int MessageBox(HWND owner, const char* text, const char* caption, UINT type) override;
    std::optional<std::string> FileDialog(const platform::FileDialogRequest& request) override;
    bool WaitForInput() override;
    // The script's clock: it stands still until the script lets time pass.
    DWORD TickCount() override { return ticks; }
    void LetTimePass(DWORD milliseconds) { ticks += milliseconds; }
    std::optional<std::string> ClipboardText() override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void ProgramEnded();

    // The script's side of the baton.
    void WaitForProgram();  // until the program waits or has ended; aborts after a time limit
    void GiveTurn();        // lets the program run on, then waits for it again
    void EndScript();       // gives no more input, so the program's loops end, and lets it run out

    Waiting WaitingFor() const { return waiting; }
    bool HasEnded() const { return programEnded; }
    HWND MainWindow() const { return mainWindow; }
    const std::string& MessageBoxText() const { return boxText; }
    const std::string& MessageBoxTitle() const { return boxTitle; }
    UINT MessageBoxType() const { return boxType; }
    HWND MessageBoxOwner() const { return boxOwner; }
    void SetMessageBoxAnswer(int answer) { boxAnswer = answer; }
    const std::vector<std::string>& MessageBoxLog() const { return boxLog; }
    const platform::FileDialogRequest& FileDialogRequest() const { return fileRequest; }
    void SetFileDialogAnswer(std::optional<std::string> answer) { fileAnswer = std::move(answer); }
    const std::vector<std::string>& Failures() const { return failures; }

private:
    void HandToScript(Waiting what);

    // the baton
    std::mutex mutex;
    std::condition_variable turnChanged;
    bool programTurn = true;
    bool programEnded = false;
    bool scriptEnded = false;
    Waiting waiting = Waiting::Nothing;
    // what the program shows
    HWND mainWindow = nullptr;
    std::string boxText;
    std::string boxTitle;
    UINT boxType = MB_OK;
    HWND boxOwner = nullptr;
    int boxAnswer = IDOK;
    std::vector<std::string> boxLog;  // every message box text, in order
    platform::FileDialogRequest fileRequest;
    std::optional<std::string> fileAnswer;
    DWORD ticks = 0;
    std::optional<std::string> clipboard;  // the desktop's, as another program would see it; none at start
    // what went wrong without a way to stop the program at once
    std::vector<std::string> failures;
};

// The driver of the RunProgram call in progress; throws std::logic_error when there is none.
HeadlessDriver& CurrentRun();
void SetCurrentRun(HeadlessDriver* run);

}  // namespace headless
