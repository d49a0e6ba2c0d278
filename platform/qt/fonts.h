// SPDX-License-Identifier: MIT
#pragma once

// Fonts as templates and device contexts name them, mapped to the desktop's own: every template
// font and the default font become the desktop's sans-serif, at the desktop's size for the eight
// points the templates were drawn with. Text metrics are measured in the mapped font.

#include <QFont>

#include "platform/driver.h"

namespace platform::qt {

QFont FontOf(const FontSpec& requested);

SIZE MeasureTextIn(const FontSpec& requested, const char* text, int length);

// The dialog base unit of a font: the average width of the letters, rounded up, and the line
// height. Rounding up keeps labels whole in fonts that run wider than the ones the templates were
// laid out for.
SIZE AverageCharSizeOf(const FontSpec& requested);

}  // namespace platform::qt
