// SPDX-License-Identifier: MIT
#pragma once

// The two ways the recipe data reaches the interface: a report of a failure the user must see,
// and a rebuild of the recipe list after undo restored the table. The interface installs both at
// start-up; tests install their own. With none installed, nothing happens.

void InstallReportHook(void (*report)(const char* message));
void InstallListRebuildHook(void (*rebuild)());

// Called by the recipe data itself.
void ReportToUser(const char* message);
void RebuildRecipeList();
