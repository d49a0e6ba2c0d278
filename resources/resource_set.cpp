// SPDX-License-Identifier: MIT

// The program's resources as the layer finds them by number.

#include "resources/resource_parts.h"

constinit const platform::res::ResourceSet programResources{
    {&resources::mainMenu, 1}, {&resources::mainAccelerators, 1},
    resources::stringTable,    resources::dialogTemplates,
    resources::iconGroups,
};
