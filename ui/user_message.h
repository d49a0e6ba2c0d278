// SPDX-License-Identifier: MIT
#pragma once

// The one way the editor tells the user of a failure or a refusal.

// Shows the text in a box with no owner, no caption and an OK button; once the user has closed
// it, brings the caption and the command states up to date.
void ShowUserMessage(const char* text);
