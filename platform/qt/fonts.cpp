// SPDX-License-Identifier: MIT

// Template and device-context fonts mapped to the desktop's, and text measured in them.

#include "platform/qt/fonts.h"

#include <cmath>

#include <QFontDatabase>
#include <QFontMetrics>

#include "platform/qt/ansi_text.h"

namespace platform::qt {
namespace {

constexpr int TEMPLATE_POINTS = 8;  // the size every template and the default font are drawn for

}  // namespace

QFont FontOf(const FontSpec& requested) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (requested.pointSize > 0 && requested.pointSize != TEMPLATE_POINTS && font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * requested.pointSize / TEMPLATE_POINTS);
    }
    return font;
}

SIZE MeasureTextIn(const FontSpec& requested, const char* text, int length) {
    const QFontMetrics metrics(FontOf(requested));
    const QString shown =
        text && length > 0 ? FromAnsi(std::string_view(text, static_cast<size_t>(length))) : QString();
    return {metrics.horizontalAdvance(shown), metrics.height()};
}

SIZE AverageCharSizeOf(const FontSpec& requested) {
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetricsF metrics(FontOf(requested));
    const double average = metrics.horizontalAdvance(letters) / letters.size();
    return {static_cast<LONG>(std::ceil(average)), static_cast<LONG>(std::ceil(metrics.height()))};
}

}  // namespace platform::qt
