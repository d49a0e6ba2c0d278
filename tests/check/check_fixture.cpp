// SPDX-License-Identifier: MIT

// The checker tests' fixture.

#include "tests/check/check_fixture.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "check/file_check.h"
#include "tests/support/recipe_files.h"

namespace {

// Keeps every finding and the summary it was given.
class CollectingReport : public Report {
public:
    // Holds the outcome by reference, so the outcome must outlive the report. CheckFile declares
    // the outcome first for that reason.
    explicit CollectingReport(CheckOutcome& outcome) : outcome_(outcome) {}
    void BeginFile(const std::string&, const std::vector<RecordPlace>&) override {}
    void Add(const Finding& finding) override { outcome_.findings.push_back(finding); }
    void EndFile(const FileSummary& summary) override { outcome_.summary = summary; }
    void FileFailed(const std::string&, const std::string&) override {}
    bool Finish() override { return true; }

private:
    CheckOutcome& outcome_;
};

}  // namespace

// Both links are 0, which is right only while no record in the file produces "Use PRODUCT" or
// "On".
std::string Record(const std::string& product) {
    return quillax_test::RecordLine("Use " + product, 0, "On", 0, product, false);
}

void CheckTest::SetUp() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp writes the folder's real name over the six X
    // characters, so the pattern has to be a writable string.
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/quillax-check-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
}

void CheckTest::TearDown() {
    std::filesystem::remove_all(folder);
}

// The file has the same name on each call, so a test that checks several byte strings uses one
// file for them.
CheckOutcome CheckTest::CheckBytes(const std::string& bytes) {
    const std::string path = PathIn("recipes.txt");
    quillax_test::WriteFileBytes(path, bytes);
    return CheckFile(path);
}

CheckOutcome CheckTest::CheckFile(const std::string& path) {
    CheckOutcome outcome;
    // Opening a folder for reading succeeds, so a test may pass one to get a failure from the read
    // itself.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0) << path;
    CollectingReport report(outcome);
    outcome.failure = CheckRecipeFile(fd, path, report).failure;
    outcome.read = outcome.failure.empty();
    close(fd);
    return outcome;
}
