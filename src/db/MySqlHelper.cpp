/*
 * Turns commands with named parameters into SQL with placeholders, runs them through MysqlDbAccess
 * and hands back counts, readers or single values. Most entry points open a connection with
 * Connect and pass it to Run, which has PrepareCommand build the statement, sets in-out variables,
 * executes, and then reads output variables back into the caller's parameters. These steps share
 * one connection because session variables live there. Detach copies rows that must outlive the
 * connection or its next statement. Apart from that, a process-wide parameter cache is kept under
 * a mutex, and small factories build parameter lists.
 */
#include "db/MySqlHelper.h"

#include <mutex>
#include <unordered_map>

#include <fmt/format.h>

#include "db/DbConnectionSetting.h"
#include "db/DbError.h"
#include "db/MysqlDbAccess.h"
#include "db/Transaction.h"
#include "engine/Log.h"

namespace db {

namespace {

// Guards the map behind Cache(); the functions that use the map hold it for as long as they touch
// an entry.
std::mutex cacheMutex;
std::unordered_map<std::string, MySqlParameters>& Cache() {
    static std::unordered_map<std::string, MySqlParameters> cache;
    return cache;
}

bool NameCharacter(char c) {
    // Bytes from 0x80 up are accepted so that names in UTF-8 pass. The cast matters because a
    // plain char may be signed and would then compare as negative.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// "@Name", checked: it goes into the statement as a session variable.
std::string VariableName(const std::string& parameterName) {
    // "Total" and "@Total" both give "@Total". The result is written into SQL unquoted, which is
    // why a blank, quote or other sign in the name is refused rather than escaped.
    std::string_view name = parameterName;
    if (!name.empty() && name.front() == '@') name.remove_prefix(1);
    // The 64 limit counts bytes without the "@"; an empty name or a lone "@" is refused too.
    bool ok = !name.empty() && name.size() <= 64;
    for (const char c : name) ok = ok && NameCharacter(c);
    if (!ok) {
        throw DbError(DbError::kCallerError,
                      fmt::format("\"{}\" is not a parameter name (letters, digits and _)", parameterName.substr(0, 64)));
    }
    return "@" + std::string(name);
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only ASCII letters are folded, so bytes of other alphabets have to match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool IsOutput(ParameterDirection d) { return d == ParameterDirection::Output || d == ParameterDirection::InputOutput; }

// A reader that keeps its rows when the connection's next statement disposes the original.
std::shared_ptr<DbReader> Detach(DbReader& reader) {
    DbReader::Rows rows;
    // Names and values are copied through the reader's public methods, and lookups stays null so
    // that the new reader makes its own list.
    auto names = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < reader.FieldCount(); ++i) names->push_back(reader.GetName(i));
    rows.columns = names;
    rows.recordsAffected = reader.RecordsAffected();
    // This uses up the original: it stands past its last row afterwards, and rows read before the
    // call would be missing from the copy.
    while (reader.Read()) {
        for (int i = 0; i < reader.FieldCount(); ++i) {
            DbReader::Cell cell;
            // The offset is taken before the value is appended: "ab" and then "c" get offsets 0
            // and 2. A NULL adds no text and keeps length 0, but still needs its cell, or later
            // columns would shift.
            cell.offset = rows.text.size();
            cell.null = reader.IsDBNull(i);
            if (!cell.null) {
                const std::string value = reader.GetValueText(i);
                rows.text += value;
                cell.length = value.size();
            }
            rows.cells.push_back(cell);
        }
        ++rows.rowCount;
    }
    return std::make_shared<DbReader>(std::move(rows));
}

std::unique_ptr<MysqlDbAccess> Connect(std::string_view connectionString) {
    auto conn = std::make_unique<MysqlDbAccess>(connectionString);
    // A failed open shows as a state of the object here, so it is turned into a DbError, the type
    // that the bool-returning helpers catch.
    if (!conn->IsOpen()) {
        throw DbError(conn->LastOpenErrorCode(), conn->LastOpenError().empty() ? "the connection text is not valid"
                                                                                : conn->LastOpenError());
    }
    return conn;
}

}  // namespace

const std::string& MySqlHelper::ConnectionStringManager() {
    static const std::string name = "MySQLConnString";
    return name;
}

// Only builds the statement and sends nothing. The number and order of "?" in sql must match
// values, so each place that writes a "?" also pushes one value.
MySqlHelper::Prepared MySqlHelper::PrepareCommand(CommandType cmdType, std::string_view cmdText,
                                                  const MySqlParameters& commandParameters) {
    Prepared prepared;
    for (std::size_t i = 0; i < commandParameters.size(); ++i) {
        const MySqlParameter& p = commandParameters[i];
        if (p.Direction == ParameterDirection::ReturnValue) continue;  // procedures have none
        // The index into commandParameters is stored because Run writes the result back by
        // position, and skipped or input parameters make the two lists differ in length.
        if (IsOutput(p.Direction)) prepared.outputs.emplace_back(i, VariableName(p.ParameterName));
        // An in-out parameter is in both lists: its variable is set before the call and read after
        // it.
        if (p.Direction == ParameterDirection::InputOutput) prepared.before.push_back(VariableName(p.ParameterName));
    }
    if (cmdType == CommandType::StoredProcedure) {
        // Arguments are positional, so the order of commandParameters must be the procedure's own.
        // For p with input @A = "1" and output @B this gives CALL p(?, @B), the name as
        // QuoteIdentifier returns it, and values {"1"}.
        prepared.sql = "CALL " + MysqlDbAccess::QuoteIdentifier(cmdText) + "(";
        bool first = true;
        for (const MySqlParameter& p : commandParameters) {
            if (p.Direction == ParameterDirection::ReturnValue) continue;
            prepared.sql += first ? "" : ", ";
            first = false;
            if (IsOutput(p.Direction)) {
                prepared.sql += VariableName(p.ParameterName);
            } else {
                prepared.sql += "?";
                // An input without a value is bound as empty text, not as NULL.
                prepared.values.push_back(p.Value.value_or(""));
            }
        }
        prepared.sql += ")";
        return prepared;
    }
    // Text: "@Name" of an input parameter becomes "?" (outside quotes and comments of the text).
    char quote = 0;
    // The header has no increment because each branch moves i by the length it consumed. quote
    // holds the opening quote character, or 0 outside quotes.
    for (std::size_t i = 0; i < cmdText.size();) {
        const char c = cmdText[i];
        if (quote) {
            prepared.sql += c;
            // A backslash takes the next character with it, so the \' in 'it\'s @x' does not end
            // the quote and @x stays plain text. A doubled quote needs no case: it closes and
            // reopens at once.
            if (c == '\\' && i + 1 < cmdText.size()) {
                prepared.sql += cmdText[++i];
            } else if (c == quote) {
                quote = 0;
            }
            ++i;
            continue;
        }
        if (c == '\'' || c == '"' || c == '`') {
            quote = c;
            prepared.sql += c;
            ++i;
            continue;
        }
        if (c == '@' && (i + 1 < cmdText.size()) && NameCharacter(cmdText[i + 1])) {
            // The whole run of name characters is taken before comparing, so a parameter @Id never
            // replaces the start of @Id2.
            std::size_t end = i + 1;
            while (end < cmdText.size() && NameCharacter(cmdText[end])) ++end;
            const std::string_view name = cmdText.substr(i, end - i);
            const MySqlParameter* match = nullptr;
            for (const MySqlParameter& p : commandParameters) {
                std::string_view given = p.ParameterName;
                const bool at = !given.empty() && given.front() == '@';
                // Parameter names match with or without "@" and without regard to ASCII case. The
                // search does not stop at a match, so the last of several equal names counts.
                if (SameName(at ? given : std::string("@") + std::string(given), name)) match = &p;
            }
            if (match && !IsOutput(match->Direction) && match->Direction != ParameterDirection::ReturnValue) {
                prepared.sql += "?";
                // The value is pushed once per occurrence: "a = @x OR b = @x" becomes "a = ? OR b
                // = ?" with the value of @x twice.
                prepared.values.push_back(match->Value.value_or(""));
            } else {
                // Outputs and unknown names stay as written, so a text can assign an output
                // itself, as in "SELECT COUNT(*) INTO @n FROM t", and Run reads @n afterwards.
                prepared.sql += name;
            }
            i = end;
            continue;
        }
        prepared.sql += c;
        ++i;
    }
    return prepared;
}

std::shared_ptr<DbReader> MySqlHelper::Run(MysqlDbAccess& conn, CommandType cmdType, std::string_view cmdText,
                                           MySqlParameters& commandParameters) {
    const Prepared prepared = PrepareCommand(cmdType, cmdText, commandParameters);
    for (const std::string& variable : prepared.before) {
        for (const MySqlParameter& p : commandParameters) {
            if (p.Direction == ParameterDirection::InputOutput && VariableName(p.ParameterName) == variable) {
                // The variable name has to be part of the text and was checked by VariableName;
                // the value is bound.
                conn.ExecuteQuery("SET " + variable + " = ?", {p.Value.value_or("")});
            }
        }
    }
    auto reader = conn.ExecuteQuery(prepared.sql, prepared.values);
    // This reader still belongs to conn, so the caller must use or detach it before the connection
    // runs another statement or closes.
    if (prepared.outputs.empty()) return reader;
    // The copy must come before the SELECT below, because that statement disposes the reader of
    // the first one.
    auto kept = Detach(*reader);
    std::string select = "SELECT ";
    // Column i of this row is output i: outputs @A and @B give "SELECT @A, @B".
    for (std::size_t i = 0; i < prepared.outputs.size(); ++i) select += (i ? ", " : "") + prepared.outputs[i].second;
    const auto outputs = conn.ExecuteQuery(select);
    if (outputs->Read()) {
        for (std::size_t i = 0; i < prepared.outputs.size(); ++i) {
            auto& value = commandParameters[prepared.outputs[i].first].Value;
            const int column = static_cast<int>(i);
            // NULL becomes an empty optional, which keeps it distinct from empty text. Without a
            // row the parameters keep the values they had.
            value = outputs->IsDBNull(column) ? std::nullopt : std::optional<std::string>(outputs->GetValueText(column));
        }
    }
    return kept;
}

std::int64_t MySqlHelper::ExecuteNonQuery(std::string_view connectionString, CommandType cmdType,
                                          std::string_view cmdText, MySqlParameters& commandParameters) {
    auto conn = Connect(connectionString);
    return ExecuteNonQuery(*conn, cmdType, cmdText, commandParameters);
}

// Differs from the throwing overload by its argument order, cmdType first, so swapping two
// arguments silently changes how errors are reported.
bool MySqlHelper::ExecuteNonQuery(CommandType cmdType, std::string_view connectionString, std::string_view cmdText,
                                  MySqlParameters& commandParameters) {
    try {
        ExecuteNonQuery(connectionString, cmdType, cmdText, commandParameters);
        // Success means that no DbError was thrown, even if no row was affected. Exceptions of
        // other types still reach the caller.
        return true;
    } catch (const DbError& error) {
        engine::Log::Warningf("MySqlHelper: {}", error.what());
        return false;
    }
}

std::int64_t MySqlHelper::ExecuteNonQuery(MysqlDbAccess& conn, CommandType cmdType, std::string_view cmdText,
                                          MySqlParameters& commandParameters) {
    const std::int64_t affected = Run(conn, cmdType, cmdText, commandParameters)->RecordsAffected();
    // A statement that returns rows reports -1, which becomes 0 here.
    return affected < 0 ? 0 : affected;
}

std::shared_ptr<DbReader> MySqlHelper::ExecuteReader(std::string_view connectionString, CommandType cmdType,
                                                     std::string_view cmdText, MySqlParameters& commandParameters) {
    auto conn = Connect(connectionString);
    // conn closes when this function returns, which would dispose its reader; the detached copy is
    // independent of it.
    return Detach(*Run(*conn, cmdType, cmdText, commandParameters));
}

std::optional<std::string> MySqlHelper::ExecuteScalar(std::string_view connectionString, CommandType cmdType,
                                                      std::string_view cmdText, MySqlParameters& commandParameters) {
    auto conn = Connect(connectionString);
    const auto reader = Run(*conn, cmdType, cmdText, commandParameters);
    // The order matters: Read() has to put the reader on the first row before IsDBNull may look at
    // it. No columns, no rows and a NULL value all give the same empty result.
    if (reader->FieldCount() == 0 || !reader->Read() || reader->IsDBNull(0)) return std::nullopt;
    return reader->GetValueText(0);
}

std::vector<std::shared_ptr<DbReader>> MySqlHelper::GetDataSet(std::string_view connectionString,
                                                               std::string_view cmdText,
                                                               const MySqlParameters& /*commandParameters*/) {
    auto conn = Connect(connectionString);
    // The text bypasses PrepareCommand, so an "@Name" in it stays a session variable.
    return {Detach(*conn->ExecuteQuery(cmdText))};
}

bool MySqlHelper::ExecuteTransaction(std::string_view connectionString, CommandType cmdType,
                                     const std::vector<std::string>& cmdTexts,
                                     std::vector<MySqlParameters>& commandParameters) {
    try {
        auto conn = Connect(connectionString);
        // Declared after conn, so it is destroyed first and its connection still exists while the
        // transaction ends.
        Transaction tx(*conn);
        for (std::size_t i = 0; i < cmdTexts.size(); ++i) {
            MySqlParameters none;
            // Texts beyond the last parameter set run with an empty one, and surplus sets are
            // ignored. Outputs are written as each statement finishes, so they stay changed even
            // if a later one fails.
            Run(*conn, cmdType, cmdTexts[i], i < commandParameters.size() ? commandParameters[i] : none);
        }
        // A DbError from any statement skips this commit and destroys tx during unwinding, before
        // the handler below logs it.
        tx.Commit();
        return true;
    } catch (const DbError& error) {
        engine::Log::Warningf("MySqlHelper: 事务已回滚: {}", error.what());
        return false;
    }
}

void MySqlHelper::CacheParameters(const std::string& cacheKey, const MySqlParameters& commandParameters) {
    std::lock_guard lock(cacheMutex);
    // Stores a copy and replaces an earlier entry of the same key, so later changes to the
    // caller's list do not reach the cache.
    Cache()[cacheKey] = commandParameters;
}

std::optional<MySqlParameters> MySqlHelper::GetCachedParameters(const std::string& cacheKey) {
    std::lock_guard lock(cacheMutex);
    const auto it = Cache().find(cacheKey);
    if (it == Cache().end()) return std::nullopt;
    // The copy is made while the lock is still held, so the caller can fill in values without
    // touching the cached list.
    return it->second;
}

void MySqlHelper::ClearCache() {
    std::lock_guard lock(cacheMutex);
    Cache().clear();
}

MySqlParameter MySqlHelper::CreateParam(std::string ParamName, MySqlDbType DbType, int Size,
                                        ParameterDirection Direction, std::optional<std::string> Value) {
    MySqlParameter p;
    p.ParameterName = std::move(ParamName);
    p.DbType = DbType;
    // Zero or a negative size leaves the field at its default of 0.
    if (Size > 0) p.Size = Size;
    p.Direction = Direction;
    if (!(Direction == ParameterDirection::Output && !Value)) p.Value = std::move(Value);
    return p;
}

MySqlParameter MySqlHelper::CreateInParam(std::string ParamName, MySqlDbType DbType, int Size, std::string Value) {
    return CreateParam(std::move(ParamName), DbType, Size, ParameterDirection::Input, std::move(Value));
}

MySqlParameter MySqlHelper::CreateOutParam(std::string ParamName, MySqlDbType DbType, int Size) {
    return CreateParam(std::move(ParamName), DbType, Size, ParameterDirection::Output, std::nullopt);
}

MySqlParameter MySqlHelper::CreateReturnParam(std::string ParamName, MySqlDbType DbType, int Size) {
    // PrepareCommand leaves such a parameter out of calls and outputs, so Run never fills its
    // Value.
    return CreateParam(std::move(ParamName), DbType, Size, ParameterDirection::ReturnValue, std::nullopt);
}

std::string MySqlHelper::GetSort(const std::map<std::string, std::string>* sort) {
    std::string text;
    if (!sort) return text;
    // The map iterates by column name, not by insertion: {b: DESC, a: ASC} gives "a ASC,b DESC".
    // Names and directions are joined as given, without quoting.
    for (const auto& [column, direction] : *sort) text += (text.empty() ? "" : ",") + column + " " + direction;
    return text;
}

MySqlParameters MySqlHelper::GetPageParm(int CurrentIndex, int PageSize, std::string WhereSql, std::string TableName,
                                         std::string Columns, const std::map<std::string, std::string>* Sort) {
    // For a procedure call this order is the argument order, so moving an entry changes what the
    // server receives. After a run the record count is in the Value of the last element, index 6.
    return {
        CreateInParam("@CurrentIndex", MySqlDbType::Int32, 4, std::to_string(CurrentIndex)),
        CreateInParam("@PageSize", MySqlDbType::Int32, 4, std::to_string(PageSize)),
        CreateInParam("@WhereSql", MySqlDbType::VarChar, 2500, std::move(WhereSql)),
        CreateInParam("@TableName", MySqlDbType::VarChar, 20, std::move(TableName)),
        CreateInParam("@Column", MySqlDbType::VarChar, 2500, std::move(Columns)),
        CreateInParam("@Sort", MySqlDbType::VarChar, 50, GetSort(Sort)),
        CreateOutParam("@RecordCount", MySqlDbType::Int32, 4),
    };
}

// The text arguments come as table, columns, condition, while GetPageParm takes the condition
// first; all are strings, so a mix-up compiles. The count comes back in element 3.
MySqlParameters MySqlHelper::GetCountParm(std::string TableName, std::string Columns, std::string WhereSql) {
    return {
        CreateInParam("@TableName", MySqlDbType::VarChar, 20, std::move(TableName)),
        CreateInParam("@CountColumn", MySqlDbType::VarChar, 20, std::move(Columns)),
        CreateInParam("@WhereSql", MySqlDbType::VarChar, 250, std::move(WhereSql)),
        CreateOutParam("@RecordCount", MySqlDbType::Int32, 4),
    };
}

}  // namespace db
