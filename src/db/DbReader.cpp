/*
 * Walks a statement result held entirely in memory and turns its text values into typed ones on
 * request. Read() moves the row index and caches a pointer to that row's cells; a getter then
 * takes an ordinal, finds the cell through CurrentCell and cuts its text out of one shared string,
 * so numbers and date-times are parsed anew at each call. Names become ordinals through a list
 * that several readers may share, with next_ as this reader's place in it. After Dispose() the
 * accessors throw through CheckUsable.
 */
#include "db/DbReader.h"

#include <algorithm>

#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "db/DbError.h"
#include "engine/TextFormat.h"

namespace db {

namespace {

// Number texts as a text column may hold them: optional blanks around, optional sign.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign, so "+5" parses only once the plus is
    // gone.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both tests are needed: the first refuses values out of range for T, the second refuses
    // leftovers, so "12abc" fails although from_chars reads 12 from it.
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

DbReader::DbReader(Rows rows) : rows_(std::move(rows)) {
    // Later methods dereference columns without a test, so a null list becomes an empty one here.
    if (!rows_.columns) rows_.columns = std::make_shared<const std::vector<std::string>>();
    // Without columns lookups may stay null; GetOrdinal then goes straight to FindOrdinal, which
    // throws.
    if (!rows_.lookups && !rows_.columns->empty()) rows_.lookups = std::make_shared<NameLookups>();
}

void DbReader::CheckUsable() const {
    if (disposed_) {
        throw DbError(DbError::kCallerError,
                      "the reader was disposed: a later statement or the close of its connection ended it; "
                      "read all rows before running the next statement");
    }
}

bool DbReader::Read() {
    CheckUsable();
    next_ = 0;
    // The index stops at rowCount, so further calls after the end keep returning false. With two
    // rows it goes -1, 0, 1, 2 and stays at 2.
    if (current_ < static_cast<std::ptrdiff_t>(rows_.rowCount)) ++current_;
    const bool onRow = current_ < static_cast<std::ptrdiff_t>(rows_.rowCount);
    width_ = rows_.columns->size();
    // Cells lie row after row: with 3 columns, row 2 starts at cell 6. The pointer is null off a
    // row or without columns, which sends CurrentCell to its detailed checks.
    row_ = onRow && width_ > 0 ? rows_.cells.data() + static_cast<std::size_t>(current_) * width_ : nullptr;
    return onRow;
}

bool DbReader::HasRows() const {
    CheckUsable();
    return rows_.rowCount > 0;
}

int DbReader::FieldCount() const {
    CheckUsable();
    return static_cast<int>(rows_.columns->size());
}

std::int64_t DbReader::RecordsAffected() const {
    CheckUsable();
    return rows_.recordsAffected;
}

std::string DbReader::GetName(int ordinal) const {
    CheckUsable();
    if (ordinal < 0 || ordinal >= FieldCount()) {
        throw DbError(DbError::kCallerError,
                      fmt::format("column number {} is out of range (the result has {} columns)", ordinal,
                                  FieldCount()));
    }
    return (*rows_.columns)[static_cast<std::size_t>(ordinal)];
}

int DbReader::GetOrdinal(std::string_view column) const {
    CheckUsable();
    if (!rows_.lookups) return FindOrdinal(column);  // a result without columns
    auto& names = rows_.lookups->names;
    // next_ is only a hint, since the name is still compared. The comparison is exact, so "ID" and
    // "id" get entries of their own with the same ordinal.
    if (next_ < names.size() && names[next_].first == column) return names[next_++].second;
    // Out of the usual order: a name asked for before is still found without the columns.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].first == column) {
            next_ = i + 1;
            return names[i].second;
        }
    }
    const int ordinal = FindOrdinal(column);
    // The limit keeps a shared list from growing with every new spelling; a name beyond it is
    // still resolved, by FindOrdinal each time.
    if (names.size() < 256) {
        next_ = std::min(next_, names.size());
        // Inserting at next_ rather than at the end keeps the list in asking order: if "b" is
        // first asked for between "a" and "c", the next row finds all three in sequence.
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(next_), {std::string(column), ordinal});
        ++next_;
    }
    return ordinal;
}

int DbReader::FindOrdinal(std::string_view column) const {
    const auto& names = *rows_.columns;
    // An exact match goes first, so columns "id" and "ID" of one result can be told apart. Among
    // equal names the leftmost column wins.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == column) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (engine::TextFormat::EqualsIgnoreCase(names[i], column)) return static_cast<int>(i);
    }
    throw DbError(DbError::kCallerError, fmt::format("the result has no column \"{}\"", column));
}

const DbReader::Cell& DbReader::CurrentCell(int ordinal) const {
    // Read() checked the reader and the row once; a value needs only its column checked.
    if (row_ != nullptr && ordinal >= 0 && static_cast<std::size_t>(ordinal) < width_) {
        return row_[static_cast<std::size_t>(ordinal)];
    }
    // Dispose() clears row_, so a disposed reader fails the quick test above and is reported here,
    // before the row and column checks can give a misleading message.
    CheckUsable();
    if (current_ < 0 || current_ >= static_cast<std::ptrdiff_t>(rows_.rowCount)) {
        throw DbError(DbError::kCallerError,
                      current_ < 0 ? "no current row: call Read() before reading values"
                                   : "no current row: Read() has passed the last row");
    }
    const std::size_t width = rows_.columns->size();
    if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= width) {
        throw DbError(DbError::kCallerError,
                      fmt::format("column number {} is out of range (the result has {} columns)", ordinal, width));
    }
    return rows_.cells[static_cast<std::size_t>(current_) * width + static_cast<std::size_t>(ordinal)];
}

std::string_view DbReader::NonNullText(int ordinal, const char* what) const {
    const Cell& cell = CurrentCell(ordinal);
    if (cell.null) {
        throw DbError(DbError::kCallerError,
                      fmt::format("column \"{}\" is NULL and cannot be read as {}", GetName(ordinal), what));
    }
    // The view points into rows_.text and ends with Dispose(); callers that keep the value have to
    // copy it.
    return std::string_view(rows_.text).substr(cell.offset, cell.length);
}

void DbReader::ThrowConversion(int ordinal, std::string_view text, const char* what) const {
    constexpr std::size_t kShown = 40;
    throw DbError(DbError::kCallerError,
                  fmt::format("column \"{}\": \"{}{}\" is not {}", GetName(ordinal), text.substr(0, kShown),
                              text.size() > kShown ? "..." : "", what));
}

std::string DbReader::GetString(int ordinal) const { return std::string(NonNullText(ordinal, "text")); }

std::int32_t DbReader::GetInt32(int ordinal) const {
    const std::string_view text = NonNullText(ordinal, "an integer");
    std::int32_t value = 0;
    // The whole text must be an integer in range: "2147483648" and "3.0" both throw instead of
    // being cut or rounded.
    if (!ParseNumber(text, value)) ThrowConversion(ordinal, text, "a 32-bit integer");
    return value;
}

std::int64_t DbReader::GetInt64(int ordinal) const {
    const std::string_view text = NonNullText(ordinal, "an integer");
    std::int64_t value = 0;
    if (!ParseNumber(text, value)) ThrowConversion(ordinal, text, "a 64-bit integer");
    return value;
}

float DbReader::GetFloat(int ordinal) const {
    const std::string_view text = NonNullText(ordinal, "a number");
    float value = 0;
    if (!ParseNumber(text, value)) ThrowConversion(ordinal, text, "a number");
    return value;
}

double DbReader::GetDouble(int ordinal) const {
    const std::string_view text = NonNullText(ordinal, "a number");
    double value = 0;
    if (!ParseNumber(text, value)) ThrowConversion(ordinal, text, "a number");
    return value;
}

engine::DateTime DbReader::GetDateTime(int ordinal) const {
    std::string_view text = NonNullText(ordinal, "a date-time");
    // A dot counts as the start of a fraction only beyond index 10, that is after a ten-character
    // date. In "2024-01-02 03:04:05.250" it is at 19, so the first 19 characters are parsed and
    // the fraction is dropped.
    std::string_view whole = text;
    // The server adds fractional seconds for columns declared with them.
    if (const auto dot = text.find('.'); dot != std::string_view::npos && dot > 10) whole = text.substr(0, dot);
    const auto value = engine::DateTime::Parse(whole);
    if (!value) ThrowConversion(ordinal, text, "a date-time");
    return *value;
}

std::string DbReader::GetValueText(int ordinal) const {
    const Cell& cell = CurrentCell(ordinal);
    // NULL and an empty text give the same result here; IsDBNull tells them apart.
    if (cell.null) return {};
    return rows_.text.substr(cell.offset, cell.length);
}

bool DbReader::IsDBNull(int ordinal) const { return CurrentCell(ordinal).null; }

void DbReader::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // The cached pointer goes before the cells it points into, so the quick path of CurrentCell
    // cannot reach released rows.
    row_ = nullptr;
    rows_.text = {};
    rows_.cells = {};
    rows_.rowCount = 0;
}

} // namespace db
