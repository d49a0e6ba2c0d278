// Quillax window-system layer. Licensed under the project's licence.
#pragma once

// Turns an icon group of the program's resources into a Qt icon: every image of the group, its
// palette applied and its mask made transparent, so Qt picks the sharpest size for each use.

#include <QIcon>
#include <QImage>

#include "platform/resource.h"

namespace platform::qt {

QImage ImageOf(const res::IconImage& image);
QIcon IconOf(const res::IconGroup& group);

}  // namespace platform::qt
