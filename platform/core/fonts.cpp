// SPDX-License-Identifier: MIT

// The table of font handles.

#include "platform/core/fonts.h"

#include "platform/core/core_state.h"

namespace platform::core {

HFONT FontHandle(const FontSpec& font) {
    auto& fonts = State().fonts;
    // Family and point size alone decide whether a font is already known, so asking twice for the
    // same pair gives the same handle and the table does not grow.
    for (const auto& [number, known] : fonts) {
        if (known.family == font.family && known.pointSize == font.pointSize) {
            return reinterpret_cast<HFONT>(number);
        }
    }
    HFONT handle = NewHandle<HFONT>();
    fonts.emplace(HandleNumber(handle), font);
    return handle;
}

// The pointer leads into the table itself, not to a copy.
const FontSpec* FontOfHandle(HGDIOBJ handle) {
    auto& fonts = State().fonts;
    auto found = fonts.find(HandleNumber(handle));
    return found == fonts.end() ? nullptr : &found->second;
}

}  // namespace platform::core
