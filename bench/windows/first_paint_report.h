// SPDX-License-Identifier: MIT
#pragma once

// Ends a start-up measurement on Windows: once the first window of the given class has painted,
// the wall clock in nanoseconds since 1970 is printed on standard output and the process ends at
// once, so the program and the bare window stop at the same point and pay no tear-down. The wall
// clock is the one a script outside Wine can read as well.

void ReportFirstPaintOf(const char* windowClass);
