/*
 * Runs completion callbacks: those added before Complete wait in a list, later ones run at once.
 */
#include "engine/AsyncOperation.h"

#include "engine/Engine.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> f) {
    if (done_) {
        f();
    } else {
        completed_.push_back(std::move(f));
    }
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    auto callbacks = std::move(completed_);
    completed_.clear();
    // With done_ already true, a callback that registers another runs it immediately.
    for (auto& f : callbacks) {
        try {
            f();
        } catch (...) {
            Engine::LogHookFailure(nullptr, "load completion");
        }
    }
}

} // namespace engine
