#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "db/DbError.h"
#include "engine/Log.h"
#include "game/model/FormatError.h"
#include "game/model/ReadDb.h"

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

// Reads the rows the reader still holds, each into a new Record through its ReadDb::Read, and
// appends them to `list`; a row that does not convert is left out as TakeRow does.
//
//     cloud::ReadRecords<WingVO>("wing", *mysqlReader, *SumSave::CrtAllWing);
template <class Record, class Reader, class List>
void ReadRecords(std::string_view table, Reader& reader, List& list) {
    while (reader.Read()) {
        auto record = std::make_shared<Record>();
        if (TakeRow(table, [&] { ReadDb::Read(reader, *record); })) list.push_back(record);
    }
}

// Reads the rows the reader still holds and answers the last one that converts (the row that
// counts where a table should hold one per player), or null when none does.
template <class Record, class Reader>
std::shared_ptr<Record> ReadLastRecord(std::string_view table, Reader& reader) {
    std::shared_ptr<Record> last;
    while (reader.Read()) {
        auto record = std::make_shared<Record>();
        if (TakeRow(table, [&] { ReadDb::Read(reader, *record); })) last = record;
    }
    return last;
}

} // namespace cloud
