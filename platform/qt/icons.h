// SPDX-License-Identifier: MIT
#pragma once

// Icons of the program's resources as Qt's: every image of a group, its palette applied and its
// mask made transparent, so Qt picks the sharpest size for each use.

#include <span>

#include <QIcon>

#include "platform/resource.h"

namespace platform::qt {

// Adds the images to the icon; for a size the icon holds already, the first image added stays
// the one shown.
void AddImages(QIcon& icon, std::span<const res::IconImage> images);

}  // namespace platform::qt
