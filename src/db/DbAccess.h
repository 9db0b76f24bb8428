#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/DbError.h"
#include "db/DbReader.h"

struct sqlite3;

namespace db {

// The statement shapes of MysqlDbAccess over a local SQLite file ("data.db" in the persistent data
// folder by default). Nothing in the game calls it: all game data lives on the server.
//
// As with the server layer, table and column names come from the program's own constants and are
// checked and quoted (MysqlDbAccess::QuoteIdentifier's rule, with double quotes); every value is a
// bound text parameter. Statements run at once and their readers hold every row, so a reader stays
// readable after later statements (they do not dispose it). Errors of SQLite reach the caller as
// DbError with SQLite's result code and message; nothing is retried.
//
// The distribution's SQLite has no encryption: a "dbPassword" preference is logged and not applied,
// and OpenDBPassWord changes nothing (no password is built in).
class DbAccess {
public:
    using Values = std::vector<std::string>;
    // Table name -> key -> the value array of one row (InsertIntos, UpdateIntos).
    using Batch = std::map<std::string, std::map<int, Values>>;

    // The preference key whose presence says the file was meant to carry a password.
    static constexpr std::string_view dbPassword = "dbPassword";

    // "URI=file:" and the default file's path.
    static std::string DefaultConnectionString();

    // Opens the connection; a failure is raised to the caller (after one more plain attempt).
    // `pass` is not used.
    DbAccess(std::string_view connectionString, std::string_view pass);
    // Opens the connection; a failure is logged and the object keeps no connection (every
    // statement then raises DbError).
    explicit DbAccess(std::string_view connectionString);
    DbAccess();
    ~DbAccess();

    DbAccess(const DbAccess&) = delete;
    DbAccess& operator=(const DbAccess&) = delete;

    // Would set the file's password: not supported by the distribution's SQLite, so it only opens
    // and closes the file. Errors are swallowed.
    static void OpenDBPassWord(std::string_view connectionString, std::string_view pass);

    bool IsOpen() const { return conn_ != nullptr; }

    // Begins a transaction and commits it at once (OpenTran true); CloseTrans rolls back what is
    // still open and clears the flag.
    void OpenTrans();
    void CloseTrans();
    bool OpenTran() const { return openTran_; }

    void CloseSqlConnection();

    // Runs one statement of program constants with bound text values ("?" placeholders).
    std::shared_ptr<DbReader> ExecuteQuery(std::string_view sqlQuery, const Values& values = {});
    static std::string Encrypt(std::string_view value) { return std::string(value); }

    std::shared_ptr<DbReader> ReadFullTable(std::string_view tableName);
    std::shared_ptr<DbReader> InsertInto(std::string_view tableName, const Values& values);
    std::shared_ptr<DbReader> InsertIntoSpecific(std::string_view tableName, const Values& cols, const Values& values);
    std::shared_ptr<DbReader> UpdateInto(std::string_view tableName, const Values& cols, const Values& colsvalues,
                                         std::string_view selectkey, std::string_view selectvalue);
    // Deletes the rows where any cols[i] = colsvalues[i] (OR).
    std::shared_ptr<DbReader> Delete(std::string_view tableName, const Values& cols, const Values& colsvalues);
    std::shared_ptr<DbReader> DeleteContents(std::string_view tableName);
    std::shared_ptr<DbReader> CreateTable(std::string_view name, const Values& col, const Values& colType);
    // The columns `items` of the rows where every col[i] compares with values[i] by operation[i].
    std::shared_ptr<DbReader> SelectWhere(std::string_view tableName, const Values& items, const Values& col,
                                          const Values& operation, const Values& values);
    std::shared_ptr<DbReader> Select(std::string_view tableName, std::string_view col, std::string_view values);
    std::shared_ptr<DbReader> Select(std::string_view tableName, std::string_view col, std::string_view operation,
                                     std::string_view values);
    std::shared_ptr<DbReader> SelectOrderASC(std::string_view tableName, std::string_view col);
    std::shared_ptr<DbReader> SelectOrderDESC(std::string_view tableName, std::string_view col);
    std::shared_ptr<DbReader> SelectCount(std::string_view tableName);

    // Every value array of every table inserted with InsertInto, after OpenTrans.
    void InsertIntos(const Batch& keys);
    // For every value array v: ExpLv = v[0], Exp = v[1] on the rows whose Maguid = v[2].
    void UpdateIntos(const Batch& keys);

    // The reader of the latest statement, or null.
    const std::shared_ptr<DbReader>& CurrentReader() const { return reader_; }

    // The file path of a connection text: "URI=file:<path>", "Data Source=<path>" or a bare path.
    static std::string PathOf(std::string_view connectionString);

private:
    void Open(std::string_view connectionString);
    [[noreturn]] void Fail(int code, const std::string& sql) const;
    std::shared_ptr<DbReader> Run(const std::string& sql, const std::vector<std::string_view>& values);
    static std::string Quote(std::string_view name);

    sqlite3* conn_ = nullptr;
    bool openTran_ = false;
    std::shared_ptr<DbReader> reader_;
};

}  // namespace db
