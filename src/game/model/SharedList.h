#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace model {

// A list of records that several holders share without copying it, with the vocabulary of
// std::optional: empty until a list is set, `emplace` starts a list of the holder's own.
// Copying the handle shares the list (one reference count, no copy of its records), so the
// catalogue read once per process serves every sign-in as it is. The list is the same list for
// every holder: what changes it changes it for all, so a shared catalogue list is only read;
// a holder that needs another list sets or emplaces its own.
template <class T>
class SharedList {
public:
    using List = std::vector<std::shared_ptr<T>>;

    SharedList() = default;
    SharedList(std::nullopt_t) {}
    SharedList(List list) : list_(std::make_shared<List>(std::move(list))) {}

    SharedList& operator=(std::nullopt_t) {
        list_.reset();
        return *this;
    }
    // A list of the holder's own with these records.
    SharedList& operator=(List list) {
        list_ = std::make_shared<List>(std::move(list));
        return *this;
    }

    bool has_value() const noexcept { return list_ != nullptr; }
    explicit operator bool() const noexcept { return has_value(); }
    List& operator*() const noexcept { return *list_; }
    List* operator->() const noexcept { return list_.get(); }
    List& value() const {
        if (!list_) throw std::bad_optional_access();
        return *list_;
    }

    // A new empty list of the holder's own.
    List& emplace() {
        list_ = std::make_shared<List>();
        return *list_;
    }
    void reset() noexcept { list_.reset(); }

    // Whether both hold the very same list.
    bool SharesWith(const SharedList& other) const noexcept { return list_ != nullptr && list_ == other.list_; }

private:
    std::shared_ptr<List> list_;
};

} // namespace model
