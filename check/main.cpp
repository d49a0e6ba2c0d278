// SPDX-License-Identifier: MIT

// quillax-check: reads recipe files as the editor does and reports what the editor would make of
// them. Exit status 0 when no file has findings, 1 when one has, 2 when a file cannot be read, the
// report cannot be written or the command line is wrong.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "check/command_line.h"
#include "check/file_check.h"
#include "check/input_file.h"
#include "check/json_report.h"
#include "check/message_text.h"
#include "check/standard_output.h"
#include "check/text_report.h"

namespace {

constexpr int NO_FINDINGS = 0;
constexpr int FINDINGS = 1;
constexpr int TROUBLE = 2;

// Messages name the program by its name alone, whatever path it was started by.
void Tell(const std::string& message) {
    const std::string line = "quillax-check: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string NamedFailure(const std::string& name, const std::string& failure) {
    std::string message;
    AppendFileName(message, name);
    return message + ": " + failure;
}

int WriteFailed(const StandardOutput& out) {
    Tell(std::string("write error: ") + std::strerror(out.Error()));
    return TROUBLE;
}

std::unique_ptr<Report> MakeReport(const Options& options, StandardOutput& out) {
    if (options.quiet) {
        return std::make_unique<QuietReport>();
    }
    if (options.json) {
        return std::make_unique<JsonReport>(out);
    }
    return std::make_unique<TextReport>(out);
}

// Checks one file; the exit status it alone would give.
int CheckFile(const std::string& name, bool inputClosed, Report& report) {
    const InputFile file = OpenInputFile(name, inputClosed);
    if (file.fd < 0) {
        Tell(NamedFailure(name, file.failure));
        report.FileFailed(name, file.failure);
        return TROUBLE;
    }
    const CheckResult result = CheckRecipeFile(file.fd, name, report);
    CloseInputFile(file);
    if (!result.failure.empty()) {
        Tell(NamedFailure(name, result.failure));
        return TROUBLE;
    }
    return result.findings > 0 ? FINDINGS : NO_FINDINGS;
}

}  // namespace

int main(int argc, char** argv) {
    ClosedAtStart closed;
    if (!HoldStandardDescriptors(closed)) {
        Tell(std::string("cannot open /dev/null: ") + std::strerror(errno));
        return TROUBLE;
    }
    Options options;
    if (const std::string problem = ReadOptions(argc, argv, options); !problem.empty()) {
        Tell(problem);
        std::fputs("Try 'quillax-check --help' for more information.\n", stderr);
        return TROUBLE;
    }
    StandardOutput out(closed.output);
    if (options.help || options.version) {
        out.Write(options.help ? HELP_TEXT : VERSION_TEXT);
        return out.Flush() ? NO_FINDINGS : WriteFailed(out);
    }
    if (closed.output && !options.quiet) {
        return WriteFailed(out);
    }
    const std::unique_ptr<Report> report = MakeReport(options, out);
    int status = NO_FINDINGS;
    for (const std::string& name : options.files) {
        status = std::max(status, CheckFile(name, closed.input, *report));
        // Once the report cannot be written, the files after it are not worth reading.
        if (!options.quiet && out.Error() != 0) {
            return WriteFailed(out);
        }
    }
    if (!report->Finish()) {
        return WriteFailed(out);
    }
    return status;
}
