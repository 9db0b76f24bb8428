#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace model {

// A map that walks its entries in the order they were first added, as the game's dictionaries do
// (achievement texts, suit templates, skill bonuses are written back in that order).
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool contains(const Key& key) const { return index_.count(key) != 0; }
    std::size_t count(const Key& key) const { return index_.count(key); }

    iterator find(const Key& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const Key& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }

    Value& at(const Key& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("key not in map");
        return entries_[it->second].second;
    }
    const Value& at(const Key& key) const {
        const auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("key not in map");
        return entries_[it->second].second;
    }

    // The value of `key`, added at the end with a default value when missing.
    Value& operator[](const Key& key) {
        const auto [it, added] = index_.try_emplace(key, entries_.size());
        if (!added) return entries_[it->second].second;
        entries_.emplace_back(key, Value{});
        return entries_.back().second;
    }

    // Adds the entry when the key is new; an existing entry keeps its value. True when added.
    bool insert(Key key, Value value) {
        if (!index_.try_emplace(key, entries_.size()).second) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    // Room for `count` entries without growing.
    void reserve(std::size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }

    // Sets the value of `key`, adding it at the end when missing.
    void insert_or_assign(const Key& key, Value value) { (*this)[key] = std::move(value); }

    bool erase(const Key& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t position = it->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        index_.erase(it);
        for (auto& entry : index_) {
            if (entry.second > position) --entry.second;
        }
        return true;
    }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<Key, std::size_t> index_;  // the position of each key in entries_
};

} // namespace model
