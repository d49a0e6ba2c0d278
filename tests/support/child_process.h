// SPDX-License-Identifier: MIT
#pragma once

// Running part of a test in a forked child: for another user, a resource limit, a signal left at
// its default, or a call that might never return.

#include <functional>
#include <string>

namespace quillax_test {

// Runs body in a forked child and returns the text it returned. When the child does not return
// within the time limit, or ends in another way, the text says so instead.
std::string InChild(const std::function<std::string()>& body, unsigned timeLimitSeconds = 20);

}  // namespace quillax_test
