// SPDX-License-Identifier: MIT
#pragma once

// Writes the program's resources as a resource script for the Windows resource compiler, and the
// application manifest it embeds.

#include <string>

#include "platform/resource.h"

namespace resources::writer {

struct ProgramFacts {
    std::string name;         // the window title, also the manifest's name
    std::string description;  // one line for the file's properties
    int versionMajor;
    int versionMinor;
};

// The file name of an icon group's .ico file beside the script.
std::string IconFileName(WORD iconId);

constexpr char MANIFEST_FILE_NAME[] = "quillax.manifest";

// Menus, accelerators, strings, dialogs and icons by the numbers the program loads them with,
// then the manifest and a version block. Every style is written as its number.
std::string ResourceScript(const platform::res::ResourceSet& set, const ProgramFacts& facts);

// Asks for version 6 of the common controls and per-monitor DPI awareness.
std::string Manifest(const ProgramFacts& facts);

}  // namespace resources::writer
