// SPDX-License-Identifier: MIT

// Where the windows appear: the main window from the screen's work area, and the dialogs from
// the place of the main window's client area, wherever the user has moved it.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/dialog_box.h"
#include "resources/resource_ids.h"
#include "tests/ui/editor_fixture.h"
#include "ui/win_main.h"

namespace quillax_test {
namespace {

using headless::Session;

class WindowPlaceTest : public EditorTest {};

RECT RectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Left, top, width and height.
std::vector<LONG> PlaceOf(HWND window) {
    const RECT rect = RectOf(window);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The headless work area is 1024 by 768; the About box's template places it at (22, 17) dialog
// units, 39 by 28 pixels in the headless metrics, from the client area's top left corner.
TEST_F(WindowPlaceTest, DialogsStandWhereTheTemplateSaysInTheOwnersClientArea) {
    Run([](Session& session) {
        EXPECT_EQ(PlaceOf(mainWindow), (std::vector<LONG>{128, 96, 768, 576}));
        const struct {
            const char* name;
            POINT client;
        } cases[] = {{"where the window opened", {128, 96}}, {"after the user moved it", {300, 210}}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            if (c.client.x != 128) {
                session.Move(c.client.x, c.client.y);
            }
            session.ChooseMenuItem(IDM_ABOUT);
            ASSERT_TRUE(session.DialogOpen());
            const RECT about = RectOf(platform::core::ActiveModalDialog());
            EXPECT_EQ(about.left - c.client.x, 39);
            EXPECT_EQ(about.top - c.client.y, 28);
            session.PressKey(VK_ESCAPE);
        }
        EXPECT_EQ(PlaceOf(mainWindow), (std::vector<LONG>{300, 210, 768, 576}));
    });
}

TEST_F(WindowPlaceTest, SizePlaceAndColumnWidthsComeBackAtTheNextStart) {
    int defaultWidth = 0;
    Run([&](Session& session) {
        defaultWidth = session.ListColumnWidth(2);
        session.Move(200, 150);
        session.Resize(600, 400);
        session.DragHeadingDivider(1, 150);
        session.DoubleClickHeadingDivider(6);
        session.CloseActiveWindow();
        ASSERT_TRUE(session.ProgramEnded());
    });
    Run([&](Session& session) {
        EXPECT_EQ(PlaceOf(mainWindow), (std::vector<LONG>{200, 150, 600, 400}));
        EXPECT_FALSE(session.MainWindowMaximized());
        EXPECT_EQ(session.ListColumnWidth(1), 150);
        EXPECT_EQ(session.ListColumnWidth(2), defaultWidth);
        EXPECT_EQ(session.ListColumnWidth(6), 9 * 7 + 12);  // "Sellable?" fitted
    });
}

TEST_F(WindowPlaceTest, AMaximizedWindowComesBackMaximizedAndRestoresToItsNormalSize) {
    Run([](Session& session) {
        session.Move(200, 150);
        session.Resize(600, 400);
        session.Maximize(true);
        EXPECT_EQ(PlaceOf(mainWindow), (std::vector<LONG>{0, 0, 1024, 768}));
        session.CloseActiveWindow();
    });
    Run([](Session& session) {
        EXPECT_TRUE(session.MainWindowMaximized());
        EXPECT_EQ(PlaceOf(mainWindow), (std::vector<LONG>{0, 0, 1024, 768}));
        session.Maximize(false);
        EXPECT_EQ(PlaceOf(mainWindow), (std::vector<LONG>{200, 150, 600, 400}));
        session.CloseActiveWindow();
    });
    Run([](Session& session) { EXPECT_FALSE(session.MainWindowMaximized()); });
}

// The settings are the user's file: a place no screen shows is left to the system and the size
// kept; a size or width out of reason is not used.
TEST_F(WindowPlaceTest, APlaceOffTheScreenOrSizesOutOfReasonAreLeftToTheSystem) {
    int defaultWidth = 0;
    Run([&](Session& session) { defaultWidth = session.ListColumnWidth(0); });
    const struct {
        const char* name;
        unsigned left, top, width, height, column;
        std::vector<LONG> place;
        int columnWidth;
    } cases[] = {
        {"on the screen", 10, 20, 600, 400, 100, {10, 20, 600, 400}, 100},
        {"right of the screen", 5000, 100, 600, 400, 100, {128, 96, 600, 400}, 100},
        {"caption above the screen", 100, 0xffffff00u, 600, 400, 100, {128, 96, 600, 400}, 100},
        {"too small", 10, 20, 50, 400, 2, {128, 96, 768, 576}, defaultWidth},
        {"negative", 10, 20, 0xfffffc18u, 400, 0xffffffffu, {128, 96, 768, 576}, defaultWidth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char text[512];
        std::snprintf(
            text, sizeof text,
            "[Software\\Quillax]\nWindowLeft=dword:%08x\nWindowTop=dword:%08x\nWindowWidth=dword:%08x\n"
            "WindowHeight=dword:%08x\nColumn1Width=dword:%08x\n",
            c.left, c.top, c.width, c.height, c.column);
        std::filesystem::create_directories(configHome.SettingsFile().parent_path());
        WriteFileBytes(configHome.SettingsFile(), text);
        Run([&](Session& session) {
            EXPECT_EQ(PlaceOf(mainWindow), c.place);
            EXPECT_EQ(session.ListColumnWidth(0), c.columnWidth);
        });
    }
}

}  // namespace
}  // namespace quillax_test
