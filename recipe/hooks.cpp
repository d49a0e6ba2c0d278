// SPDX-License-Identifier: MIT

// The installed hooks, and the calls that go through them.

#include "recipe/hooks.h"

namespace {

void (*reportHook)(const char* message);
void (*listRebuildHook)();

}  // namespace

void InstallReportHook(void (*report)(const char* message)) {
    reportHook = report;
}

void InstallListRebuildHook(void (*rebuild)()) {
    listRebuildHook = rebuild;
}

void ReportToUser(const char* message) {
    if (reportHook != nullptr) {
        reportHook(message);
    }
}

void RebuildRecipeList() {
    if (listRebuildHook != nullptr) {
        listRebuildHook();
    }
}
