#pragma once

#include <string_view>
#include <utility>

#include "db/DbError.h"
#include "engine/Log.h"
#include "game/model/FormatError.h"

namespace cloud {

// Runs `fill` for one row of a table; a row whose values do not convert (a text that is no number
// or date, an entry list that does not parse) is skipped with a log line instead of ending the
// whole read. Statement and connection failures still end the read. True when the row was taken.
template <class Fill>
bool TakeRow(std::string_view table, Fill&& fill) {
    try {
        std::forward<Fill>(fill)();
        return true;
    } catch (const model::FormatError& e) {
        engine::Log::Warningf("{}: a malformed row is skipped: {}", table, e.what());
    } catch (const ::db::DbError& e) {
        if (e.Code() != ::db::DbError::kCallerError) throw;
        engine::Log::Warningf("{}: a malformed row is skipped: {}", table, e.Message());
    }
    return false;
}

} // namespace cloud
