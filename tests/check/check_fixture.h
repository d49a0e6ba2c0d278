// SPDX-License-Identifier: MIT
#pragma once

// What the checker's tests share: a scratch folder, record lines to build files from, and a check
// of a file's bytes that collects what the report receives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/finding.h"

// A record as the editor writes it, CR LF included, making product from "Use PRODUCT" on "On".
std::string Record(const std::string& product);

// What a check gave: the findings in the order they came, and the summary.
struct CheckOutcome {
    bool read = false;
    std::string failure;  // why the file was not read to its end
    std::vector<Finding> findings;
    FileSummary summary;
};

class CheckTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string PathIn(const std::string& name) const { return folder + "/" + name; }
    // Writes bytes to a file of the scratch folder and checks it.
    CheckOutcome CheckBytes(const std::string& bytes);
    CheckOutcome CheckFile(const std::string& path);

    std::string folder;
};
