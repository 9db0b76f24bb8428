#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace cloud {

// Copies of what an operation changes in memory (lists, records, counters), put back in reverse
// order when the operation leaves without Keep(): a write that fails leaves memory as the rows are.
// Declare it before the operation's db::Transaction, so the rows are rolled back first.
class UndoOnFailure {
public:
    UndoOnFailure() = default;
    UndoOnFailure(const UndoOnFailure&) = delete;
    UndoOnFailure& operator=(const UndoOnFailure&) = delete;
    ~UndoOnFailure() {
        for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) (*it)();
    }

    // Remembers the current value of `target` (copied now).
    template <class T>
    UndoOnFailure& Save(T& target) {
        undo_.push_back([&target, copy = target]() mutable { target = std::move(copy); });
        return *this;
    }
    // Every write landed: memory stays as it is now.
    void Keep() { undo_.clear(); }

private:
    std::vector<std::function<void()>> undo_;
};

} // namespace cloud
