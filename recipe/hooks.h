// SPDX-License-Identifier: MIT
#pragma once

// The way the recipe data reaches the interface: a report of a failure the user must see. The
// interface installs it at start-up; tests install their own. With none installed, nothing happens.

void InstallReportHook(void (*report)(const char* message));

// Called by the recipe data itself.
void ReportToUser(const char* message);
