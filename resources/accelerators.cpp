// SPDX-License-Identifier: MIT

// The main window's keyboard accelerators, in table order.

#include "resources/resource_ids.h"
#include "resources/resource_parts.h"

namespace resources {
namespace {

// Alt+"/" and Alt+"?" are character entries, so they match whatever key types the character.
// Insert and Delete match only with no modifier held.
constexpr ACCEL entries[] = {
    {FALT | FNOINVERT, '/', IDM_ABOUT},
    {FALT | FNOINVERT, '?', IDM_ABOUT},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'A', IDM_SELECTALL},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'C', IDM_COPY},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'E', IDM_EDITROW},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'F', IDM_FIND},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'N', IDM_NEW},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'O', IDM_OPEN},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'R', IDM_SHOWRECIPE},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'S', IDM_SAVE},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'V', IDM_PASTE},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'X', IDM_CUT},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'Y', IDM_REDO},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'Z', IDM_UNDO},
    {FVIRTKEY | FCONTROL | FSHIFT | FNOINVERT, 'Z', IDM_REDO},
    {FVIRTKEY | FNOINVERT, VK_F3, IDM_FINDNEXT},
    {FVIRTKEY | FSHIFT | FNOINVERT, VK_F3, IDM_FINDPREVIOUS},
    {FVIRTKEY | FNOINVERT, VK_DELETE, IDM_DELETEROW},
    {FVIRTKEY | FSHIFT | FNOINVERT, VK_DELETE, IDM_CUT},
    {FVIRTKEY | FCONTROL | FNOINVERT, VK_INSERT, IDM_COPY},
    {FVIRTKEY | FSHIFT | FNOINVERT, VK_INSERT, IDM_PASTE},
    {FVIRTKEY | FNOINVERT, VK_INSERT, IDM_INSERTROW},
};

}  // namespace

constinit const platform::res::AcceleratorTable mainAccelerators{IDR_MAIN, entries};

}  // namespace resources
