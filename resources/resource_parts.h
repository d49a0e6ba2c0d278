// SPDX-License-Identifier: MIT
#pragma once

// The pieces that resource_set.cpp gathers into programResources. Each array is declared with its
// size so that the set can be built at compile time, whatever order the files are initialised in.

#include "platform/resource.h"

namespace resources {

extern const platform::res::Menu mainMenu;
extern const platform::res::AcceleratorTable mainAccelerators;
extern const platform::res::String stringTable[9];
extern const platform::res::DialogTemplate dialogTemplates[4];
extern const platform::res::IconGroup iconGroups[2];

// Written by scripts/make-icons into icon_images.cpp, in group order.
extern const platform::res::IconImage mainIconImages[5];
extern const platform::res::IconImage smallIconImages[1];

}  // namespace resources
