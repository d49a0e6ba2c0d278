// SPDX-License-Identifier: MIT

// The core's one state record and the handle numbers.

#include "platform/core/core_state.h"

namespace platform::core {

namespace {
std::uintptr_t nextHandleNumber = 0x10000;
}

CoreState& State() {
    static CoreState state;
    return state;
}

void ResetState() {
    State() = CoreState{};
}

std::uintptr_t NewHandleNumber() {
    return nextHandleNumber += 4;
}

}  // namespace platform::core
