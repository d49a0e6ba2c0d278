// SPDX-License-Identifier: MIT

// quillax-check: reads recipe files as the editor does and reports what the editor would make of
// them. Exit status 0 when no file has findings, 1 when one has, 2 when a file cannot be read or
// the command line is wrong.

#include <fcntl.h>
#include <getopt.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "check/file_check.h"
#include "check/json_report.h"
#include "check/text_report.h"

namespace {

constexpr int NO_FINDINGS = 0;
constexpr int FINDINGS = 1;
constexpr int TROUBLE = 2;

const char* const HELP_TEXT =
    "Usage: quillax-check [--format=text|json] [--quiet] FILE...\n"
    "  or:  quillax-check --help|--version\n"
    "Check recipe files as the Quillax editor reads them: report every line that is\n"
    "not read as a record and why, records beyond the 1024 the editor holds, link\n"
    "numbers the editor would change, sellable and end marks it does not expect,\n"
    "names produced by more than one row, and recipe chains that run into a cycle.\n"
    "The files are only read, never written.\n"
    "\n"
    "      --format=text  one line FILE:LINE: MESSAGE per finding and a summary line\n"
    "                     per file (the default)\n"
    "      --format=json  a JSON array with one object per file\n"
    "      --quiet        print nothing; only the exit status tells the result\n"
    "      --help         display this help and exit\n"
    "      --version      output version information and exit\n"
    "\n"
    "Exit status is 0 when no file has findings, 1 when any file has findings, and 2\n"
    "when a file cannot be read or the command line is wrong.\n";

const char* const VERSION_TEXT = "quillax-check " QUILLAX_VERSION
                                 "\n"
                                 "Copyright (C) 2026 The Quillax developers\n"
                                 "License: MIT.\n"
                                 "This is free software: you are free to change and redistribute it.\n"
                                 "There is NO WARRANTY, to the extent permitted by law.\n";

const char* const PROGRAM = "quillax-check";

struct Options {
    bool json = false;
    bool quiet = false;
    std::vector<std::string> files;
};

int RefuseUsage(const std::string& problem) {
    if (!problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", PROGRAM, problem.c_str());
    }
    std::fprintf(stderr, "Try '%s --help' for more information.\n", PROGRAM);
    return TROUBLE;
}

// Reads the options into options; returns -1 to go on checking, or the exit status to end with.
int ReadOptions(int argc, char** argv, Options& options) {
    enum { FORMAT = 1, QUIET, HELP, VERSION };
    static const option LONG_OPTIONS[] = {
        {"format", required_argument, nullptr, FORMAT},
        {"quiet", no_argument, nullptr, QUIET},
        {"help", no_argument, nullptr, HELP},
        {"version", no_argument, nullptr, VERSION},
        {nullptr, 0, nullptr, 0},
    };
    for (int choice; (choice = getopt_long(argc, argv, "", LONG_OPTIONS, nullptr)) != -1;) {
        switch (choice) {
            case FORMAT:
                if (std::strcmp(optarg, "text") != 0 && std::strcmp(optarg, "json") != 0) {
                    return RefuseUsage(std::string("unknown format '") + optarg + "': use text or json");
                }
                options.json = std::strcmp(optarg, "json") == 0;
                break;
            case QUIET:
                options.quiet = true;
                break;
            case HELP:
                std::fputs(HELP_TEXT, stdout);
                return std::fflush(stdout) == 0 ? NO_FINDINGS : TROUBLE;
            case VERSION:
                std::fputs(VERSION_TEXT, stdout);
                return std::fflush(stdout) == 0 ? NO_FINDINGS : TROUBLE;
            default:
                // getopt_long has said what is wrong.
                return RefuseUsage("");
        }
    }
    options.files.assign(argv + optind, argv + argc);
    if (options.files.empty()) {
        return RefuseUsage("no file given");
    }
    return -1;
}

std::unique_ptr<Report> MakeReport(const Options& options) {
    if (options.quiet) {
        return std::make_unique<QuietReport>();
    }
    if (!options.json) {
        return std::make_unique<TextReport>(stdout);
    }
    std::FILE* scratch = OpenScratchFile();
    if (scratch == nullptr) {
        std::fprintf(stderr, "%s: cannot make a scratch file for the JSON report: %s\n", PROGRAM,
                     std::strerror(errno));
        return nullptr;
    }
    return std::make_unique<JsonReport>(stdout, scratch);
}

// Checks one file; the exit status it alone would give.
int CheckFile(const std::string& path, Report& report) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        std::fprintf(stderr, "%s: %s: %s\n", PROGRAM, path.c_str(), std::strerror(errno));
        return TROUBLE;
    }
    FileSummary summary;
    report.BeginFile(path);
    const bool read = CheckRecipeFile(fd, report, summary);
    const int readError = errno;
    close(fd);
    if (!read) {
        std::fprintf(stderr, "%s: %s: read failed: %s\n", PROGRAM, path.c_str(), std::strerror(readError));
        return TROUBLE;
    }
    report.EndFile(summary);
    return summary.FindingCount() > 0 ? FINDINGS : NO_FINDINGS;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const int status = ReadOptions(argc, argv, options); status >= 0) {
        return status;
    }
    const std::unique_ptr<Report> report = MakeReport(options);
    if (report == nullptr) {
        return TROUBLE;
    }
    int status = NO_FINDINGS;
    for (const std::string& path : options.files) {
        status = std::max(status, CheckFile(path, *report));
    }
    if (!report->Finish()) {
        std::fprintf(stderr, "%s: write error: %s\n", PROGRAM, std::strerror(errno));
        return TROUBLE;
    }
    return status;
}
