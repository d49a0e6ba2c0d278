// SPDX-License-Identifier: MIT
#pragma once

// Turns an icon group into the bytes of a Windows .ico file.

#include <string>

#include "platform/resource.h"

namespace resources::writer {

// Each image keeps its palette and depth; its one-bit mask becomes the file's AND mask.
std::string IconFileBytes(const platform::res::IconGroup& group);

}  // namespace resources::writer
