// SPDX-License-Identifier: MIT

// The words for a failed save: each failure has its own message, and one that names where a
// damaged file's old content was kept names the whole path, however long.

#include <gtest/gtest.h>

#include <string>

#include "recipe/recipe_limits.h"
#include "ui/file_messages.h"

namespace quillax_test {
namespace {

TEST(FileMessagesTest, EachSaveFailureHasItsMessage) {
    const std::string longPath = "/" + std::string(PATH_BUFFER_BYTES - 2, 'k');
    EXPECT_EQ(SaveFailureText({SaveOutcome::OpenFailed, ""}), "Failed to open recipe file");
    EXPECT_EQ(SaveFailureText({SaveOutcome::WriteFailed, ""}), "Failed to write recipe file");
    EXPECT_EQ(SaveFailureText({SaveOutcome::Damaged, longPath}),
              "Failed to write recipe file. The file may be damaged; its old content is kept in " + longPath);
}

}  // namespace
}  // namespace quillax_test
