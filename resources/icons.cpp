// SPDX-License-Identifier: MIT

// The icon groups: the main icon at every size and depth, and the small opaque one for title bars.

#include "resources/resource_ids.h"
#include "resources/resource_parts.h"

namespace resources {

constinit const platform::res::IconGroup iconGroups[2] = {
    {IDI_MAINICON, mainIconImages},
    {IDI_SMALLICON, smallIconImages},
};

}  // namespace resources
