// SPDX-License-Identifier: MIT
#pragma once

// The one way the editor tells the user of a failure or a refusal.

// Shows the text in a box with no owner, no caption and an OK button; once the user has closed
// it, brings the caption and the command states up to date.
void ShowUserMessage(const char* text);

// The recipe data's report hook. A report arrives in the middle of a command, before the list has
// caught up with the table, so it is held until the command's steps are done.
void HoldReport(const char* text);

// Shows the held report, if there is one; every command ends with this.
void ShowHeldReport();
