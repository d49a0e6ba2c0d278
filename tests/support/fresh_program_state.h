// SPDX-License-Identifier: MIT
#pragma once

// The program's state lives as long as the process, and tests run the editor many times in one
// process; this puts that state back as a freshly started process has it.

namespace quillax_test {

// Empties the recipe table and the changed and undo flags, turns every sort direction back to its
// first state, forgets the windows of the last run and gives the file calls back to the system.
void ResetProgramState();

}  // namespace quillax_test
