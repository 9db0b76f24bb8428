/*
 * Builds SQL text for common statement shapes and runs it on one SQLite connection. The statement
 * methods end in Run, which prepares the text, binds the values, copies the result rows into a
 * DbReader and keeps that reader as the current one. Names are quoted into the text, while values
 * travel apart from it, so their order must match the order of the question marks. A null conn_
 * means closed: Open sets it only on success, CloseSqlConnection clears it, and Run refuses to
 * work without it.
 */
#include "db/DbAccess.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include "db/MysqlDbAccess.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace db {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Folds ASCII letters only, so the result does not depend on the locale and bytes of UTF-8
        // text compare as they are.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i])) return false;
    }
    return true;
}

void RequireSameLength(std::size_t a, std::size_t b, const char* message) {
    if (a != b) throw DbError(DbError::kCallerError, message);
}

// The views borrow the strings, so `values` must outlive their use; Run is done with them when it
// returns.
std::vector<std::string_view> Views(const DbAccess::Values& values) {
    return {values.begin(), values.end()};
}

}  // namespace

std::string DbAccess::DefaultConnectionString() {
    return "URI=file:" + (engine::Application::persistentDataPath() / "data.db").string();
}

// Drops leading spaces, then one known prefix, then everything from the first ";". "
// uri=FILE:data.db;Version=3" gives "data.db". A text without a prefix is taken as a path, and it
// too ends at a ";".
std::string DbAccess::PathOf(std::string_view connectionString) {
    std::string_view text = connectionString;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    for (std::string_view prefix : {"URI=file:", "Data Source=", "DataSource="}) {
        if (StartsWithNoCase(text, prefix)) {
            text.remove_prefix(prefix.size());
            break;
        }
    }
    if (const auto end = text.find(';'); end != std::string_view::npos) text = text.substr(0, end);
    return std::string(text);
}

DbAccess::DbAccess(std::string_view connectionString, std::string_view /*pass*/) {
    if (engine::Preferences::HasKey(dbPassword)) {
        engine::Log::Warning("本地数据库: 密码设置不受支持, 以无密码方式打开");
    }
    try {
        Open(connectionString);
    } catch (const DbError&) {
        Open(connectionString);  // the second failure reaches the caller
    }
}

// Only DbError is caught here; conn_ is then still null, which IsOpen shows as false.
DbAccess::DbAccess(std::string_view connectionString) {
    try {
        Open(connectionString);
    } catch (const DbError& error) {
        engine::Log::Debugf("本地数据库打开失败: {}", error.what());
    }
}

DbAccess::DbAccess() : DbAccess(std::string_view{}) {}

DbAccess::~DbAccess() { CloseSqlConnection(); }

void DbAccess::OpenDBPassWord(std::string_view connectionString, std::string_view /*pass*/) {
    try {
        DbAccess access(connectionString);
    } catch (...) {
    }
}

void DbAccess::Open(std::string_view connectionString) {
    const std::string path = PathOf(connectionString);
    if (path.empty()) throw DbError(DbError::kCallerError, "本地数据库: 连接文本没有文件");
    sqlite3* conn = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. Its message is copied first
        // because closing the handle frees it; without a handle only the code can be put into
        // words.
        const std::string message = conn ? sqlite3_errmsg(conn) : sqlite3_errstr(rc);
        sqlite3_close(conn);
        throw DbError(static_cast<unsigned>(rc), fmt::format("{} ({})", message, path));
    }
    // Assigned last, so a failed attempt leaves conn_ null and the constructor can simply call
    // Open again.
    conn_ = conn;
}

// May be called repeatedly, as the destructor does after an explicit close, because conn_ is
// nulled. Readers that callers still hold stay readable: they own copies of their rows.
void DbAccess::CloseSqlConnection() {
    reader_.reset();
    if (conn_) sqlite3_close_v2(conn_);
    conn_ = nullptr;
    openTran_ = false;
}

// sqlite3_errmsg describes the latest call on the connection, so this must run before any other
// call on it. The SQL is cut to 200 bytes to keep the message short.
void DbAccess::Fail(int code, const std::string& sql) const {
    const std::string message = conn_ ? sqlite3_errmsg(conn_) : sqlite3_errstr(code);
    throw DbError(static_cast<unsigned>(code), fmt::format("{} [{}]", message, sql.substr(0, 200)));
}

// The single path to SQLite for statements: prepare, bind, step to the end, then publish the
// reader. A failure at any step throws before reader_ is replaced, so the previous reader stays
// current.
std::shared_ptr<DbReader> DbAccess::Run(const std::string& sql, const std::vector<std::string_view>& values) {
    if (!conn_) throw DbError(DbError::kCallerError, "本地数据库未打开");
    sqlite3_stmt* stmt = nullptr;
    // With no tail pointer asked for, only the first statement of the text is compiled.
    if (const int rc = sqlite3_prepare_v2(conn_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
        rc != SQLITE_OK) {
        Fail(rc, sql);
    }
    // Finalizes the statement on every way out from here, including the throws below. A failed
    // prepare leaves no statement, so the Fail above needs no guard.
    struct Finalize {
        sqlite3_stmt* s;
        ~Finalize() { sqlite3_finalize(s); }
    } finalize{stmt};
    // SQLite would treat an unbound placeholder as NULL without complaint, so a count that differs
    // is refused before the first step.
    if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(stmt)) {
        throw DbError(DbError::kCallerError, fmt::format("{} values for {} placeholders; nothing was sent",
                                                         values.size(), sqlite3_bind_parameter_count(stmt)));
    }
    // SQLite numbers parameters from 1, hence i + 1. SQLITE_TRANSIENT makes it copy each value at
    // once.
    for (std::size_t i = 0; i < values.size(); ++i) {
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), values[i].data(), static_cast<int>(values[i].size()),
                          SQLITE_TRANSIENT);
    }
    DbReader::Rows rows;
    const int columns = sqlite3_column_count(stmt);
    auto names = std::make_shared<std::vector<std::string>>();
    for (int c = 0; c < columns; ++c) names->emplace_back(sqlite3_column_name(stmt, c));
    rows.columns = names;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) Fail(rc, sql);
        for (int c = 0; c < columns; ++c) {
            DbReader::Cell cell;
            // Cells store offsets, not pointers, because the shared text may move as it grows. A
            // first row of "ab", NULL, "cde" gets offsets 0, 2, 2, as NULL adds no bytes.
            cell.offset = rows.text.size();
            // The type is asked before sqlite3_column_text, since that call may convert the value
            // and leave the type undefined.
            if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
                cell.null = true;
            } else {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                // Asked after the text, so it counts the bytes of the converted UTF-8 form; using
                // this size also keeps embedded zero bytes.
                const int size = sqlite3_column_bytes(stmt, c);
                rows.text.append(text, static_cast<std::size_t>(size));
                cell.length = static_cast<std::size_t>(size);
            }
            rows.cells.push_back(cell);
        }
        ++rows.rowCount;
    }
    // After a SELECT, sqlite3_changes would still give the count of an earlier write, so
    // statements with result columns report -1.
    rows.recordsAffected = columns == 0 ? sqlite3_changes(conn_) : -1;
    reader_ = std::make_shared<DbReader>(std::move(rows));
    return reader_;
}

std::string DbAccess::Quote(std::string_view name) { return MysqlDbAccess::QuoteIdentifier(name); }

void DbAccess::OpenTrans() {
    Run("BEGIN", {});
    Run("COMMIT", {});
    openTran_ = true;
}

// SQLite leaves autocommit mode while a transaction is open, for example one begun through
// ExecuteQuery. The test matters because ROLLBACK outside a transaction is an error.
void DbAccess::CloseTrans() {
    // The kept transaction was committed when it was opened; only a still open one is undone.
    if (conn_ && !sqlite3_get_autocommit(conn_)) Run("ROLLBACK", {});
    openTran_ = false;
}

std::shared_ptr<DbReader> DbAccess::ExecuteQuery(std::string_view sqlQuery, const Values& values) {
    return Run(std::string(sqlQuery), Views(values));
}

std::shared_ptr<DbReader> DbAccess::ReadFullTable(std::string_view tableName) {
    return Run("SELECT * FROM " + Quote(tableName), {});
}

// Names no columns, so `values` needs one entry per table column in the table's order; three
// values give VALUES (?, ?, ?).
std::shared_ptr<DbReader> DbAccess::InsertInto(std::string_view tableName, const Values& values) {
    std::string sql = "INSERT INTO " + Quote(tableName) + " VALUES (";
    for (std::size_t i = 0; i < values.size(); ++i) sql += i ? ", ?" : "?";
    return Run(sql + ")", Views(values));
}

// cols[i] receives values[i]; the length check keeps the two lists of the statement paired.
std::shared_ptr<DbReader> DbAccess::InsertIntoSpecific(std::string_view tableName, const Values& cols,
                                                       const Values& values) {
    RequireSameLength(cols.size(), values.size(), "columns.Length != values.Length");
    std::string sql = "INSERT INTO " + Quote(tableName) + " (";
    for (std::size_t i = 0; i < cols.size(); ++i) sql += (i ? ", " : "") + Quote(cols[i]);
    sql += ") VALUES (";
    for (std::size_t i = 0; i < values.size(); ++i) sql += i ? ", ?" : "?";
    return Run(sql + ")", Views(values));
}

std::shared_ptr<DbReader> DbAccess::UpdateInto(std::string_view tableName, const Values& cols,
                                               const Values& colsvalues, std::string_view selectkey,
                                               std::string_view selectvalue) {
    RequireSameLength(cols.size(), colsvalues.size(), "columns.Length != values.Length");
    std::string sql = "UPDATE " + Quote(tableName) + " SET ";
    for (std::size_t i = 0; i < cols.size(); ++i) sql += (i ? ", " : "") + Quote(cols[i]) + " = ?";
    sql += " WHERE " + Quote(selectkey) + " = ?";
    auto values = Views(colsvalues);
    // The key's placeholder stands in the WHERE clause after all SET ones, so its value goes last:
    // two columns make it the third value.
    values.push_back(selectvalue);
    return Run(sql, values);
}

// Empty lists leave WHERE without a condition, which SQLite rejects as a syntax error, so they do
// not empty the table; DeleteContents does that.
std::shared_ptr<DbReader> DbAccess::Delete(std::string_view tableName, const Values& cols, const Values& colsvalues) {
    RequireSameLength(cols.size(), colsvalues.size(), "columns.Length != values.Length");
    std::string sql = "DELETE FROM " + Quote(tableName) + " WHERE ";
    for (std::size_t i = 0; i < cols.size(); ++i) sql += (i ? " OR " : "") + Quote(cols[i]) + " = ?";
    return Run(sql, Views(colsvalues));
}

std::shared_ptr<DbReader> DbAccess::DeleteContents(std::string_view tableName) {
    return Run("DELETE FROM " + Quote(tableName), {});
}

std::shared_ptr<DbReader> DbAccess::CreateTable(std::string_view name, const Values& col, const Values& colType) {
    RequireSameLength(col.size(), colType.size(), "columns.Length != colType.Length");
    std::string sql = "CREATE TABLE " + Quote(name) + " (";
    for (std::size_t i = 0; i < col.size(); ++i) {
        // A type can be neither bound nor quoted and goes into the SQL as it is, so the check has
        // to come first.
        MysqlDbAccess::CheckColumnType(colType[i]);
        sql += (i ? ", " : "") + Quote(col[i]) + " " + colType[i];
    }
    return Run(sql + ")", {});
}

// Conditions are joined with AND. No `items` selects all columns, and no `col` leaves out WHERE
// and returns every row.
std::shared_ptr<DbReader> DbAccess::SelectWhere(std::string_view tableName, const Values& items, const Values& col,
                                                const Values& operation, const Values& values) {
    if (col.size() != operation.size() || operation.size() != values.size()) {
        throw DbError(DbError::kCallerError, "col.Length != operation.Length != values.Length");
    }
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < items.size(); ++i) sql += (i ? ", " : "") + Quote(items[i]);
    if (items.empty()) sql += "*";
    sql += " FROM " + Quote(tableName);
    for (std::size_t i = 0; i < col.size(); ++i) {
        // The operator becomes part of the SQL text, so it passes CheckOperator; the value stays a
        // placeholder.
        sql += (i ? " AND " : " WHERE ") + Quote(col[i]) + " " + std::string(MysqlDbAccess::CheckOperator(operation[i])) +
               " ?";
    }
    return Run(sql, Views(values));
}

std::shared_ptr<DbReader> DbAccess::Select(std::string_view tableName, std::string_view col, std::string_view values) {
    return Select(tableName, col, "=", values);
}

std::shared_ptr<DbReader> DbAccess::Select(std::string_view tableName, std::string_view col,
                                           std::string_view operation, std::string_view values) {
    return Run("SELECT * FROM " + Quote(tableName) + " WHERE " + Quote(col) + " " +
                   std::string(MysqlDbAccess::CheckOperator(operation)) + " ?",
               {values});
}

std::shared_ptr<DbReader> DbAccess::SelectOrderASC(std::string_view tableName, std::string_view col) {
    return Run("SELECT * FROM " + Quote(tableName) + " ORDER BY " + Quote(col) + " ASC", {});
}

std::shared_ptr<DbReader> DbAccess::SelectOrderDESC(std::string_view tableName, std::string_view col) {
    return Run("SELECT * FROM " + Quote(tableName) + " ORDER BY " + Quote(col) + " DESC", {});
}

// Yields one row with one cell, even for an empty table, where the count is 0.
std::shared_ptr<DbReader> DbAccess::SelectCount(std::string_view tableName) {
    return Run("SELECT COUNT(*) FROM " + Quote(tableName), {});
}

// Tables go in name order and rows in key order, as std::map iterates; the int key only orders
// rows and is not stored.
void DbAccess::InsertIntos(const Batch& keys) {
    OpenTrans();
    for (const auto& [table, rows] : keys) {
        for (const auto& [key, values] : rows) InsertInto(table, values);
    }
}

void DbAccess::UpdateIntos(const Batch& keys) {
    OpenTrans();
    for (const auto& [table, rows] : keys) {
        for (const auto& [key, values] : rows) {
            // Guards the reads of values[0] to values[2]; further entries are ignored. Rows
            // handled before a short one have already been updated.
            if (values.size() < 3) {
                throw DbError(DbError::kCallerError, fmt::format("UpdateIntos: row {} of {} needs ExpLv, Exp and Maguid",
                                                                 key, table));
            }
            // A Maguid that matches no row changes nothing and raises no error.
            UpdateInto(table, {"ExpLv", "Exp"}, {values[0], values[1]}, "Maguid", values[2]);
        }
    }
}

}  // namespace db
