// SPDX-License-Identifier: MIT

// The probe that ends a start-up measurement at the first paint.

#include "bench/startup/first_paint_probe.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

void ReportAndExit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    _exit(0);
}

}  // namespace

FirstPaintProbe::FirstPaintProbe() {
    qApp->installEventFilter(this);
}

// The viewport's paint is the last of the window's first repaint; the zero timer lets the
// repaint finish and reach the screen before the clock is read.
bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!painted && event->type() == QEvent::Paint) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* view = widget ? qobject_cast<QAbstractItemView*>(widget->parentWidget()) : nullptr;
        if (view && view->viewport() == widget) {
            painted = true;
            QTimer::singleShot(0, &ReportAndExit);
        }
    }
    return false;
}
