// SPDX-License-Identifier: MIT
#pragma once

// Ends a start-up measurement: once the first list view of the process has painted, the probe
// prints the monotonic clock in nanoseconds on standard output and ends the process at once, so
// the program and the bare window stop at the same point and pay no tear-down.

#include <QObject>

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool painted = false;
};
