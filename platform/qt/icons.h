// SPDX-License-Identifier: MIT
#pragma once

// Icons of the program's resources as Qt's: every image of a group, so Qt picks the sharpest
// size for each use.

#include <vector>

#include <QIcon>

#include "platform/driver.h"

namespace platform::qt {

// Adds the images to the icon; for a size the icon holds already, the first image added stays
// the one shown.
void AddImages(QIcon& icon, const std::vector<view::IconImage>& images);

}  // namespace platform::qt
