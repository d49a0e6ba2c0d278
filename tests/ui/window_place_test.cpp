// SPDX-License-Identifier: MIT

// Where the windows appear: the main window from the screen's work area, and the dialogs from
// the place of the main window's client area, wherever the user has moved it.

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

}  // namespace
}  // namespace quillax_test
