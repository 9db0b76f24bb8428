#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "db/MysqlDbAccess.h"

namespace db {

// The one way to change a row that several clients write (rankings, market, codes, pools, boss HP,
// guild): read the value, compute the new one from it, and write it only while the row still
// holds what was read (UPDATE ... WHERE key = ? AND column = <read>); 0 rows affected means another
// client wrote first, so the row is read again and the change applied to the fresh value.
class SharedRow {
public:
    // Far more rounds than clients could ever interleave; reaching it is logged.
    static constexpr int kAttempts = 1000;

    // Computes the new value from the stored one; nullopt when there is nothing to write.
    using Change = std::function<std::optional<std::string>(const std::string& stored)>;

    struct Row {
        std::string_view table;
        std::string_view keyColumn;
        std::string key;
        std::string_view valueColumn;
        // Positional values that make the row when it is missing (inserted ignoring a duplicate
        // key, so clients arriving together make one row); empty: a missing row is not made.
        MysqlDbAccess::Values missing;
    };

    // The stored value after the change (or the value read when there was nothing to write);
    // nullopt when the row is missing and not made, or the bound was reached. `lastRead`, the
    // value this client last read or wrote, saves the first read: the write is conditional on
    // it all the same, so a row changed since is read and the change applied again.
    static std::optional<std::string> Update(MysqlDbAccess& access, const Row& row, const Change& change,
                                             std::optional<std::string> lastRead = std::nullopt);

    // The stored value of the row; nullopt when it is missing (made first when `row.missing`).
    static std::optional<std::string> Read(MysqlDbAccess& access, const Row& row);
};

} // namespace db
