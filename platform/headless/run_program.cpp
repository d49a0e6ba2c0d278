// SPDX-License-Identifier: MIT

// headless::RunProgram: the program's WinMain on its own thread, the script on the caller's.

#include <csignal>
#include <exception>
#include <stdexcept>
#include <thread>

#include "platform/headless/headless_driver.h"
#include "platform/headless/run_program.h"
#include "platform/program.h"

namespace headless {

namespace {

std::string Describe(const std::vector<std::string>& failures) {
    std::string text = "headless: the script left the program waiting:";
    for (const std::string& failure : failures) {
        text += "\n  " + failure;
    }
    return text;
}

}  // namespace

int RunProgram(const std::function<void(Session&)>& script, const std::vector<std::string>& arguments) {
    // As the desktop program does from its start: a write over the file-size limit then fails
    // with EFBIG, which a save reports, instead of ending the process with every edit in it.
    std::signal(SIGXFSZ, SIG_IGN);
    HeadlessDriver driver;
    platform::InstallDriver(&driver);
    SetCurrentRun(&driver);

    int exitCode = 0;
    std::thread program([&driver, &exitCode, arguments] {
        std::vector<std::string> texts = arguments;
        texts.insert(texts.begin(), "quillax");
        std::vector<char*> argv;
        for (std::string& text : texts) {
            argv.push_back(text.data());
        }
        argv.push_back(nullptr);
        exitCode = platform::RunWinMain(static_cast<int>(texts.size()), argv.data());
        driver.ProgramEnded();
    });
    driver.WaitForProgram();

    std::exception_ptr scriptError;
    try {
        Session session;
        script(session);
    } catch (...) {
        scriptError = std::current_exception();
    }
    driver.EndScript();
    program.join();

    platform::ResetCore();
    SetCurrentRun(nullptr);
    platform::InstallDriver(nullptr);
    if (scriptError) {
        std::rethrow_exception(scriptError);
    }
    if (!driver.Failures().empty()) {
        throw std::runtime_error(Describe(driver.Failures()));
    }
    return exitCode;
}

}  // namespace headless
