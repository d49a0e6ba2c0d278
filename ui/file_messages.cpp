// SPDX-License-Identifier: MIT

// The save failures' messages.

#include "ui/file_messages.h"

// Picks the message by the save's outcome; only the one for a damaged file adds a path, and
// outcomes not named get the general write failure.
std::string SaveFailureText(const SaveResult& result) {
    switch (result.outcome) {
        case SaveOutcome::OpenFailed:
            return "Failed to open recipe file";
        case SaveOutcome::Damaged:
            return "Failed to write recipe file. The file may be damaged; its old content is kept in " +
                   result.keptAt;
        default:
            return "Failed to write recipe file";
    }
}
