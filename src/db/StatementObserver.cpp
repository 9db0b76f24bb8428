#include "db/StatementObserver.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace db {

namespace {
// Statements run on any thread (a test's second device has a connection of its own), so the
// callback is swapped and taken under a lock and called on a copy: a Set while another thread
// is inside Notify neither races nor destroys the callback under it.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
std::shared_ptr<const StatementObserver::Callback>& Slot() {
    static std::shared_ptr<const StatementObserver::Callback> callback;
    return callback;
}
// Whether a callback is set: the game runs without one, and its statements then take no lock.
std::atomic<bool> g_observed{false};
} // namespace

void StatementObserver::Set(Callback callback) {
    auto next = callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
    std::lock_guard<std::mutex> guard(Lock());
    Slot().swap(next);
    g_observed.store(Slot() != nullptr);
}

void StatementObserver::Notify(std::string_view sql, const std::string_view* values, std::size_t count) {
    if (!g_observed.load(std::memory_order_relaxed)) return;
    std::shared_ptr<const Callback> callback;
    {
        std::lock_guard<std::mutex> guard(Lock());
        callback = Slot();
    }
    if (callback) (*callback)(sql, values, count);
}

} // namespace db
