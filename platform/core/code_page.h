// SPDX-License-Identifier: MIT
#pragma once

// Where the file system's names meet the program's code page.

#include <string>
#include <string_view>

namespace platform::core {

// A path or file name as the program shows it: its UTF-8 characters in the code page, each
// character the code page cannot hold, and each byte that is not UTF-8, as '?'. Only for showing:
// the path itself keeps its bytes.
std::string ShownName(std::string_view pathBytes);

}  // namespace platform::core
