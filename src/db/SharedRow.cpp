/*
 * Changes one stored value by compare-and-swap, opening no transaction of its own. Update starts
 * from the caller's value or from Read, which may create the row. Each statement disposes the
 * access object's previous reader.
 */
#include "db/SharedRow.h"

#include "engine/Log.h"

namespace db {

namespace {

std::optional<std::string> ReadValue(MysqlDbAccess& access, const SharedRow::Row& row) {
    auto reader = access.Select(row.table, row.keyColumn, row.key);
    std::optional<std::string> value;
    while (reader->Read()) value = reader->GetString(std::string(row.valueColumn));
    return value;
}

} // namespace

std::optional<std::string> SharedRow::Read(MysqlDbAccess& access, const Row& row) {
    auto value = ReadValue(access, row);
    if (value || row.missing.empty()) return value;
    access.InsertIgnore(row.table, row.missing);
    // Reads back instead of assuming the insert won: another client's row may already be there.
    return ReadValue(access, row);
}

std::optional<std::string> SharedRow::Update(MysqlDbAccess& access, const Row& row, const Change& change,
                                             std::optional<std::string> lastRead) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const auto stored = attempt == 0 && lastRead ? std::move(lastRead) : Read(access, row);
        if (!stored) return std::nullopt;
        const auto next = change(*stored);
        if (!next || *next == *stored) return stored;
        // With "5" read and "6" computed, a client storing "7" meanwhile leaves no match; the next
        // round computes from "7", so change may run repeatedly.
        auto reader = access.UpdateIntoMYSD(row.table, {std::string(row.valueColumn)}, {*next},
                                            row.keyColumn, row.key, row.valueColumn, *stored);
        if (reader->RecordsAffected() > 0) return next;
    }
    engine::Log::Warningf("{} {}: the row kept changing for {} rounds; this change is not stored", row.table,
                          row.key, kAttempts);
    return std::nullopt;
}

} // namespace db
