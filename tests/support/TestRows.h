#pragma once

// Rows read straight from the test database, for checking what the game stored.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/TestDatabase.h"

namespace testsupport {

using Row = std::map<std::string, std::string>;

// Rows of a statement against the test database, every value as its text ("" for NULL).
inline std::vector<Row> Query(const std::string& sql, const std::vector<std::string>& values = {}) {
    auto access = Database().Connect();
    auto reader = access->ExecuteQuery(sql, values);
    std::vector<Row> rows;
    while (reader->Read()) {
        Row row;
        for (int i = 0; i < reader->FieldCount(); ++i) row[reader->GetName(i)] = reader->GetValueText(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace testsupport
