// SPDX-License-Identifier: MIT
#pragma once

// What the open and save dialogs share with a driver that lists files.

#include <string>

namespace platform::core {

// True when the file name matches one of the patterns ("*.TXT", or several joined by ";"). Names
// match without regard to case, as they do on the system the programs were written for.
bool MatchesFilterPattern(const std::string& patterns, const std::string& fileName);

}  // namespace platform::core
