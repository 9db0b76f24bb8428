#include "engine/ProcessState.h"

#include <vector>

namespace engine {

namespace {

// Built on first use, so a value registering during static initialisation finds it.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;  // reset: holds the resets themselves
    return resets;
}

}  // namespace

bool ProcessState::OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ProcessState::ResetAll() {
    // A reset may register another (a value first used during a reset): index, not iterators.
    auto& resets = Resets();
    for (std::size_t i = 0; i < resets.size(); ++i) resets[i]();
}

}  // namespace engine
