// SPDX-License-Identifier: MIT

// The report the recipe data hands over is shown whole, however long the path it names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/program.h"
#include "recipe/recipe_limits.h"
#include "ui/user_message.h"
#include "ui/win_main.h"

namespace quillax_test {
namespace {

// Stands in for the screen: keeps a copy of each text and answers OK at once, so no window is
// needed.
class RecordingDriver : public platform::Driver {
public:
    int MessageBox(HWND, const char* text, const char*, UINT) override {
        shown.emplace_back(text);
        return IDOK;
    }
    std::vector<std::string> shown;
};

TEST(UserMessageTest, AHeldReportNamingALongPathIsShownWhole) {
    platform::ResetCore();
    RecordingDriver driver;
    platform::InstallDriver(&driver);
    const HWND savedMainWindow = mainWindow;
    mainWindow = nullptr;

    // The slash and PATH_BUFFER_BYTES - 2 letters make a path of PATH_BUFFER_BYTES - 1 characters,
    // the longest that fits such a buffer with its terminating zero.
    const std::string report =
        "Failed to write recipe file. The file may be damaged; its old content is kept in /" +
        std::string(PATH_BUFFER_BYTES - 2, 'k');
    HoldReport(report.c_str());
    ShowHeldReport();
    // The second call must find nothing held and add no further text.
    ShowHeldReport();

    mainWindow = savedMainWindow;
    platform::InstallDriver(nullptr);
    EXPECT_EQ(driver.shown, std::vector<std::string>{report}) << "shown once, and whole";
}

}  // namespace
}  // namespace quillax_test
