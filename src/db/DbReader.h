#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/DateTime.h"

namespace db {

// The rows of one statement, read completely from the server when the statement ran, so reading
// them sends nothing. A reader stays usable until the next statement on the connection that made
// it (or the connection's close) disposes it; every use after that throws DbError instead of
// reading freed rows. Writing statements give a reader without rows and with RecordsAffected().
//
// Columns are found by name without regard to case, like the server's column names. Accessors
// read the current row: call Read() first; before it, after the last row, or with an unknown
// column they throw DbError (code 0).
//
// NULL: GetString, GetInt32, GetInt64, GetFloat, GetDouble and GetDateTime throw on a NULL value
// (test IsDBNull first); GetValueText gives "" for NULL.
class DbReader {
public:
    struct Cell {
        std::size_t offset = 0;
        std::size_t length = 0;
        bool null = false;
    };

    // The column names callers asked for, with their ordinals, in the order of the first asks.
    // One list serves every result of a prepared statement (its columns stay the same), so the
    // readers of later runs find each name at once: a mapper asks for its columns in one order,
    // row after row and run after run.
    struct NameLookups {
        std::vector<std::pair<std::string, int>> names;
    };

    // Filled by the connection that ran the statement.
    struct Rows {
        std::shared_ptr<const std::vector<std::string>> columns;  // column names, in order
        // Lookups shared with the other results of the same columns; null: the reader's own.
        std::shared_ptr<NameLookups> lookups;
        std::string text;                                          // all values, back to back
        std::vector<Cell> cells;                                   // row after row, column by column
        std::size_t rowCount = 0;
        std::int64_t recordsAffected = 0;
    };

    explicit DbReader(Rows rows);
    // Readers are shared, never copied (the current row points into the reader's own rows).
    DbReader(const DbReader&) = delete;
    DbReader& operator=(const DbReader&) = delete;

    bool Read();                 // advance to the next row; false at the end
    bool HasRows() const;
    int FieldCount() const;
    std::int64_t RecordsAffected() const;  // rows changed by a writing statement; -1 for a select

    std::string GetName(int ordinal) const;
    int GetOrdinal(std::string_view column) const;

    std::string GetString(int ordinal) const;
    std::int32_t GetInt32(int ordinal) const;
    std::int64_t GetInt64(int ordinal) const;
    float GetFloat(int ordinal) const;
    double GetDouble(int ordinal) const;
    engine::DateTime GetDateTime(int ordinal) const;
    std::string GetValueText(int ordinal) const;
    bool IsDBNull(int ordinal) const;
    // The text of a value without a copy, as GetString reads it (throws on NULL). The view points
    // into the reader's rows: it stays valid until the reader is disposed (the next statement on
    // its connection), so parse it or copy it before that.
    std::string_view GetStringView(int ordinal) const { return NonNullText(ordinal, "text"); }

    std::string GetString(std::string_view column) const { return GetString(GetOrdinal(column)); }
    std::int32_t GetInt32(std::string_view column) const { return GetInt32(GetOrdinal(column)); }
    std::int64_t GetInt64(std::string_view column) const { return GetInt64(GetOrdinal(column)); }
    float GetFloat(std::string_view column) const { return GetFloat(GetOrdinal(column)); }
    double GetDouble(std::string_view column) const { return GetDouble(GetOrdinal(column)); }
    engine::DateTime GetDateTime(std::string_view column) const { return GetDateTime(GetOrdinal(column)); }
    std::string GetValueText(std::string_view column) const { return GetValueText(GetOrdinal(column)); }
    std::string_view GetStringView(std::string_view column) const { return GetStringView(GetOrdinal(column)); }
    bool IsDBNull(std::string_view column) const { return IsDBNull(GetOrdinal(column)); }

    // Called by the connection before its next statement; frees the rows.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    void CheckUsable() const;
    const Cell& CurrentCell(int ordinal) const;
    std::string_view NonNullText(int ordinal, const char* what) const;
    [[noreturn]] void ThrowConversion(int ordinal, std::string_view text, const char* what) const;

    int FindOrdinal(std::string_view column) const;

    Rows rows_;
    std::ptrdiff_t current_ = -1;
    const Cell* row_ = nullptr;  // the current row's cells while the reader is usable and on a row
    std::size_t width_ = 0;
    // A row that asks for its columns in the order of the lookups finds each at `next_` with one
    // comparison.
    mutable std::size_t next_ = 0;
    bool disposed_ = false;
};

} // namespace db
