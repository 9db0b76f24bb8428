#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace db {

// Sees every statement that a MysqlDbAccess runs, with its bound values, right before it is sent:
// for benchmarks and diagnostics that count or replay statements. The game sets none; with none
// set the cost is one uncontended lock per statement. Set may be called from any thread; a
// callback already running finishes on the one it started with.
class StatementObserver {
public:
    using Callback = std::function<void(std::string_view sql, const std::string_view* values, std::size_t count)>;

    static void Set(Callback callback);
    static void Notify(std::string_view sql, const std::string_view* values, std::size_t count);
};

} // namespace db
