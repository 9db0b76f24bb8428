#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/DbConnectionSetting.h"
#include "db/DbError.h"
#include "db/DbReader.h"

struct st_mysql;

namespace db {

// The game's road to its MySQL database: one object holds one connection, the command of its
// latest statement and that statement's reader, and offers a fixed set of statement shapes.
//
// Every value is sent as a bound text parameter (the server converts it as it would a quoted text
// literal in the same place; pass "" for a null value). Table and column names must come from the
// program's own constants: they are checked (letters, digits, _, $ and non-ASCII letters, at most
// 64 characters) and quoted with backticks; anything else throws DbError before a statement is
// sent. Operators come from the fixed list "=", "<>", "<", "<=", ">", ">=", "LIKE".
//
// Every statement first disposes the reader of the previous statement of this object (see
// DbReader), then runs at once on the server (inside the open transaction, if any): no queue,
// cache of rows or retry.
// Errors of the client library or the server reach the caller as DbError. A lost connection is
// not reconnected: every later statement raises DbError with ConnectionLost() until the owner
// makes a new object or calls Reconnect.
//
// Several objects may share one server connection (Shared): each keeps its own reader, latest
// statement and close; the connection and its prepared statements are common to them and end
// with the last of them.
//
// Used from one thread at a time.
class MysqlDbAccess {
public:
    using Values = std::vector<std::string>;

    // Opens a connection. A failed open is not raised here: the object keeps the unopened
    // connection, IsOpen() is false, LastOpenError() tells why, and the first statement raises
    // DbError to its caller.
    explicit MysqlDbAccess(const DbConnectionSetting& setting);
    // The same from the connection text form (DbConnectionSetting::Parse); a malformed text counts
    // as a failed open.
    explicit MysqlDbAccess(std::string_view connectionString);
    // Ignores both arguments and opens the default setting (SetDefaultSetting), the second
    // configured server.
    MysqlDbAccess(std::string_view connectionString, std::string_view pass);
    // No connection: every statement raises DbError.
    MysqlDbAccess();
    ~MysqlDbAccess();

    MysqlDbAccess(const MysqlDbAccess&) = delete;
    MysqlDbAccess& operator=(const MysqlDbAccess&) = delete;

    // An object over the program's one connection for `setting`: the connection the other shared
    // objects of that setting use while it lives and is not lost, otherwise a new one (which the
    // next calls then share). A failed open is not kept: the next call tries again.
    static std::unique_ptr<MysqlDbAccess> Shared(const DbConnectionSetting& setting);
    // After its connection was lost, with no transaction of this object open: this object goes on
    // over a new connection of the same setting (the program's shared one when the lost one was;
    // on a cluster the node after the lost one). Other objects over the lost connection stay lost.
    // Answers whether the object is usable now; a failed open keeps the lost connection.
    bool Reconnect();
    // Whether another object uses this object's server connection too.
    bool SharesConnection() const;
    // A new object over this object's server connection (its statements then run inside the
    // transaction open on it, if any); over a lost connection its statements raise the loss.
    std::unique_ptr<MysqlDbAccess> Share() const;
    // Whether both objects use one server connection.
    bool SameConnection(const MysqlDbAccess& other) const { return link_ && link_ == other.link_; }

    // The setting of the two-argument constructor; set it from the program's settings at start.
    static void SetDefaultSetting(const DbConnectionSetting& setting);
    static DbConnectionSetting DefaultSetting();

    // Whether the connection opened. LastOpenError() is "" after a good open; otherwise the client
    // library's message (it names host and user, never the password), LastOpenErrorCode() its code.
    bool IsOpen() const { return open_; }
    // On a cluster (DbConnectionSetting::nodes), the index of the node this connection reached.
    std::optional<std::size_t> Node() const;
    const std::string& LastOpenError() const { return openError_; }
    unsigned LastOpenErrorCode() const { return openErrorCode_; }

    // Disposes the command and the reader, closes the connection; later statements raise DbError.
    void CloseSqlConnection();

    // Runs one statement made of program constants with its bound values ("?" placeholders) and
    // returns its reader. All statement shapes below end here.
    std::shared_ptr<DbReader> ExecuteQuery(std::string_view sqlQuery, const Values& values = {});
    // Prepares a statement on this connection as its first run would, without running it, and
    // answers how many values it takes: a statement the server refuses (an unknown table or
    // column, a syntax error) raises DbError here. The prepared statement is kept for its runs.
    std::size_t PrepareStatement(std::string_view sqlQuery);

    // One row, one column `now`: the server's current date and time.
    std::shared_ptr<DbReader> QueryTime();
    std::shared_ptr<DbReader> ReadFullTable(std::string_view tableName);
    // A value for every column, in the table's column order.
    std::shared_ptr<DbReader> InsertInto(std::string_view tableName, const Values& values);
    // As InsertInto; a row whose unique key is already taken is left as it is (0 rows affected).
    std::shared_ptr<DbReader> InsertIgnore(std::string_view tableName, const Values& values);
    std::shared_ptr<DbReader> InsertIntoSpecific(std::string_view tableName, const Values& cols,
                                                 const Values& values);
    // SET cols[i] = colsvalues[i] for every i of colsvalues WHERE selectkey = selectvalue.
    std::shared_ptr<DbReader> UpdateInto(std::string_view tableName, const Values& cols, const Values& colsvalues,
                                         std::string_view selectkey, std::string_view selectvalue);
    // As UpdateInto, WHERE selectkey = selectvalue AND parKey = par.
    std::shared_ptr<DbReader> UpdateIntoMYSD(std::string_view tableName, const Values& cols,
                                             const Values& colsvalues, std::string_view selectkey,
                                             std::string_view selectvalue, std::string_view parKey,
                                             std::string_view par);
    // SET col = col + delta WHERE selectkey = selectvalue: a change that lands whatever other
    // clients wrote meanwhile.
    std::shared_ptr<DbReader> UpdateAdd(std::string_view tableName, std::string_view col, std::string_view delta,
                                        std::string_view selectkey, std::string_view selectvalue);
    // Deletes the rows where any cols[i] = colsvalues[i] (OR).
    std::shared_ptr<DbReader> Delete(std::string_view tableName, const Values& cols, const Values& colsvalues);
    // Deletes the rows where every cols[i] = colsvalues[i] (AND).
    std::shared_ptr<DbReader> DeleteTitle(std::string_view tableName, const Values& cols, const Values& colsvalues);
    std::shared_ptr<DbReader> DeleteContents(std::string_view tableName);
    // colType holds server types such as "varchar(64)", "int", "datetime", "int NOT NULL".
    std::shared_ptr<DbReader> CreateTable(std::string_view name, const Values& col, const Values& colType);
    // Rows where every col[i] compares with values[i] by operation[i] (AND).
    std::shared_ptr<DbReader> SelectWhere(std::string_view tableName, const Values& col, const Values& operation,
                                          const Values& values);
    std::shared_ptr<DbReader> Select(std::string_view tableName, std::string_view col, std::string_view value);
    std::shared_ptr<DbReader> Select(std::string_view tableName, std::string_view col, std::string_view operation,
                                     std::string_view value);
    // Rows whose date-time column falls on the server's current calendar day.
    std::shared_ptr<DbReader> SelectTime(std::string_view tableName, std::string_view col);
    std::shared_ptr<DbReader> SelectOrderASC(std::string_view tableName, std::string_view col);
    std::shared_ptr<DbReader> SelectOrderDESC(std::string_view tableName, std::string_view col);
    // One row, one column: the number of rows of the table.
    std::shared_ptr<DbReader> SelectCount(std::string_view tableName);

    // The transaction of this connection (see Transaction, which is how the game uses them): one
    // at a time; Begin while one is open throws DbError (code 0) before anything is sent. On a
    // shared connection, a transaction begun while another object's is open nests in it as a
    // savepoint: its Commit keeps its rows for the outer one to make durable, its Rollback undoes
    // only its own rows. Nested ones end before the one they are in (scoped use).
    void Begin();
    void Commit();
    // Undoes what the open transaction wrote; nothing when none is open. A lost connection has
    // already undone it on the server, so that is not raised again.
    void Rollback();
    bool InTransaction() const { return inTransaction_; }
    // Whether this object's open transaction is the outermost one of its connection (its Commit
    // makes it durable), not a savepoint inside another object's.
    bool OutermostTransaction() const { return inTransaction_ && transactionLevel_ == 0; }
    // The number of the outermost transaction open on the server connection (whichever object
    // began it), 0 when none is: equal numbers mean one and the same transaction.
    std::uint64_t OpenTransaction() const;
    // The connection was lost while a transaction was open on it and that transaction has not
    // ended yet on this side: whatever it wrote is gone, so nothing may go on in its place.
    bool LostInsideTransaction() const;

    // The reader of the latest statement, or null.
    const std::shared_ptr<DbReader>& CurrentReader() const { return reader_; }

    // Runs a text of several ";"-separated statements (our own schema and content files only: no
    // bound values). Used by SqlScript. Throws DbError naming the script and the statement number.
    void RunScript(std::string_view sqlText, std::string_view scriptName);

    // Checks and quotes a table or column name; throws DbError for anything else.
    static std::string QuoteIdentifier(std::string_view name);
    // The operator as it goes into the statement; throws DbError when it is not in the fixed list.
    static std::string_view CheckOperator(std::string_view operation);
    // A column type of CreateTable: a type name with an optional size and attributes; throws
    // DbError for anything that could end the statement or open a text or comment.
    static void CheckColumnType(std::string_view type);

private:
    struct Statement;
    struct Link;

    void Open(const DbConnectionSetting& setting);
    void OpenAt(const DbConnectionSetting& setting, const std::string& host, unsigned port);
    void DisposeReader();
    void CheckUsable() const;
    Statement& Prepare(const std::string& sql);
    std::shared_ptr<DbReader> Run(const std::string& sql, const std::string_view* values, std::size_t count);
    void BindParams(Statement& st, const std::string_view* values, std::size_t count, const std::string& sql);
    std::shared_ptr<DbReader> ReadResult(Statement& st, const std::string& sql);
    [[noreturn]] void FailStatement(const std::string& sql);
    [[noreturn]] void Fail(unsigned code, const char* message, const char* sqlState, const std::string& sql);
    void DropStatements();
    void RunPlain(const std::string& sql);
    std::shared_ptr<DbReader> Insert(std::string_view verb, std::string_view tableName, const Values& values);

    st_mysql* Conn() const;

    std::shared_ptr<Link> link_;  // the server connection, its prepared statements, whether lost
    bool open_ = false;
    bool closed_ = false;
    bool inTransaction_ = false;
    int transactionLevel_ = 0;  // how many were open on the connection when this one began
    std::string openError_;
    unsigned openErrorCode_ = 0;
    std::shared_ptr<DbReader> reader_;
    std::string sql_;  // reused to build statement texts
};

} // namespace db
