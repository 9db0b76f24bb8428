#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ui {

// A widget event with any number of listeners, called in the order they were added. Adding a
// listener never replaces an earlier one: screens that wire a button twice get two calls.
// Listeners added or removed while the event runs take effect from the next Invoke.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  ListenerId AddListener(Listener listener) {
    const ListenerId id = ++lastId_;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  // False when no listener has that id (already removed).
  bool RemoveListener(ListenerId id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (it->first == id) {
        listeners_.erase(it);
        return true;
      }
    }
    return false;
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& entry : snapshot) {
      if (entry.second) entry.second(args...);
    }
  }

 private:
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace ui
