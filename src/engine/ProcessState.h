#pragma once

#include <functional>
#include <utility>

namespace engine {

// Process-wide values that a new game in the same process (the next test, a second run of the
// composition) must find as they were at start. Each value registers its own reset where it is
// declared; the process reset (app::ResetProcessState) runs them all. `scripts/check-process-state`
// finds a mutable static in the game that neither is such a value nor says where it is reset.
class ProcessState {
public:
    // Adds a reset to run with every later ResetAll; true, so a static can hold the registration.
    static bool OnReset(std::function<void()> reset);
    // Runs every registered reset, in the order they were registered.
    static void ResetAll();
};

// A process-wide value that goes back to its initial value with the process reset:
//
//     inline static engine::ProcessValue<bool> isShow{false};
//
// It reads and assigns as the value itself; `->` and `get()` reach a class value's members.
template <class T>
class ProcessValue {
public:
    ProcessValue() : ProcessValue(T{}) {}
    explicit ProcessValue(T initial) : initial_(initial), value_(std::move(initial)) {
        ProcessState::OnReset([this] { value_ = initial_; });
    }
    ProcessValue(const ProcessValue&) = delete;
    ProcessValue& operator=(const ProcessValue&) = delete;

    ProcessValue& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T initial_;
    T value_;
};

}  // namespace engine
