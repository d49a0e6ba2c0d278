// SPDX-License-Identifier: MIT

// The installed hook, and the call that goes through it.

#include "recipe/hooks.h"

namespace {

void (*reportHook)(const char* message);

}  // namespace

void InstallReportHook(void (*report)(const char* message)) {
    reportHook = report;
}

void ReportToUser(const char* message) {
    if (reportHook != nullptr) {
        reportHook(message);
    }
}
