// SPDX-License-Identifier: MIT
#pragma once

// The desktop program's texts for --help and --version.

namespace platform::qt {

extern const char* const HELP_TEXT;
extern const char* const VERSION_TEXT;

}  // namespace platform::qt
