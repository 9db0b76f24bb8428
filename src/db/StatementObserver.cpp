#include "db/StatementObserver.h"

#include <utility>

namespace db {

namespace {
StatementObserver::Callback& Slot() {
    static StatementObserver::Callback callback;
    return callback;
}
} // namespace

void StatementObserver::Set(Callback callback) { Slot() = std::move(callback); }

void StatementObserver::Notify(std::string_view sql, const std::string_view* values, std::size_t count) {
    if (Slot()) Slot()(sql, values, count);
}

} // namespace db
