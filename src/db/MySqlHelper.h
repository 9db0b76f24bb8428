#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/DbReader.h"

namespace db {

class MysqlDbAccess;

// A statement text, or the name of a stored procedure.
enum class CommandType { Text, StoredProcedure };
enum class ParameterDirection { Input, Output, InputOutput, ReturnValue };
// The server types a parameter may be declared with; values travel as text either way.
enum class MySqlDbType { Int32, Int64, Double, VarChar, Text, DateTime };

// One named parameter ("@CurrentIndex"). An input value is bound, never put into the text; an
// output value is filled in after the call (null when the server gave none).
struct MySqlParameter {
    std::string ParameterName;
    MySqlDbType DbType = MySqlDbType::VarChar;
    int Size = 0;
    ParameterDirection Direction = ParameterDirection::Input;
    std::optional<std::string> Value;
};

using MySqlParameters = std::vector<MySqlParameter>;

// Static helpers that run one parameterised statement or stored procedure, each on a connection
// of its own unless one is given. Nothing in the game calls them: the proxies use MysqlDbAccess.
//
// In a text command every "@Name" of a given parameter (outside quotes) becomes a bound
// placeholder; other "@..." names stay session variables. A stored procedure is called with its
// parameters in order: inputs bound, outputs through session variables read back after the call.
// Procedure names are checked like table names. Connection texts are DbConnectionSetting's form.
class MySqlHelper {
public:
    // The configuration name of the connection text.
    static const std::string& ConnectionStringManager();

    // Affected rows; an error is raised after the connection is closed.
    static std::int64_t ExecuteNonQuery(std::string_view connectionString, CommandType cmdType,
                                        std::string_view cmdText, MySqlParameters& commandParameters);
    // The same, an error swallowed: false (and logged), true on success.
    static bool ExecuteNonQuery(CommandType cmdType, std::string_view connectionString, std::string_view cmdText,
                                MySqlParameters& commandParameters);
    // On a given connection (inside its open transaction, if any); the connection stays open.
    static std::int64_t ExecuteNonQuery(MysqlDbAccess& conn, CommandType cmdType, std::string_view cmdText,
                                        MySqlParameters& commandParameters);

    // The rows of the command; the reader holds them all, so its connection is already closed.
    static std::shared_ptr<DbReader> ExecuteReader(std::string_view connectionString, CommandType cmdType,
                                                   std::string_view cmdText, MySqlParameters& commandParameters);
    // The first column of the first row, or none.
    static std::optional<std::string> ExecuteScalar(std::string_view connectionString, CommandType cmdType,
                                                    std::string_view cmdText, MySqlParameters& commandParameters);
    // The result of a statement text without parameters, as a set of one table.
    static std::vector<std::shared_ptr<DbReader>> GetDataSet(std::string_view connectionString,
                                                             std::string_view cmdText,
                                                             const MySqlParameters& commandParameters);
    // Runs text i with parameter set i in one transaction: true when all committed, false (rolled
    // back, logged) when one failed. A failed rollback also gives false.
    static bool ExecuteTransaction(std::string_view connectionString, CommandType cmdType,
                                   const std::vector<std::string>& cmdTexts,
                                   std::vector<MySqlParameters>& commandParameters);

    static void CacheParameters(const std::string& cacheKey, const MySqlParameters& commandParameters);
    // Copies of the cached parameters, or none.
    static std::optional<MySqlParameters> GetCachedParameters(const std::string& cacheKey);
    static void ClearCache();

    static MySqlParameter CreateParam(std::string ParamName, MySqlDbType DbType, int Size,
                                      ParameterDirection Direction, std::optional<std::string> Value);
    static MySqlParameter CreateInParam(std::string ParamName, MySqlDbType DbType, int Size, std::string Value);
    static MySqlParameter CreateOutParam(std::string ParamName, MySqlDbType DbType, int Size);
    static MySqlParameter CreateReturnParam(std::string ParamName, MySqlDbType DbType, int Size);

    // The seven parameters of the paging procedure and the four of the counting procedure.
    static MySqlParameters GetPageParm(int CurrentIndex, int PageSize, std::string WhereSql, std::string TableName,
                                       std::string Columns, const std::map<std::string, std::string>* Sort);
    static MySqlParameters GetCountParm(std::string TableName, std::string Columns, std::string WhereSql);
    // "col dir" per entry joined by ","; "" for none.
    static std::string GetSort(const std::map<std::string, std::string>* sort);

    // The statement a command becomes and its bound values, in order (what PrepareCommand sends).
    struct Prepared {
        std::vector<std::string> before;  // SET statements of in-out values
        std::string sql;
        std::vector<std::string> values;
        std::vector<std::pair<std::size_t, std::string>> outputs;  // parameter index, session variable
    };
    static Prepared PrepareCommand(CommandType cmdType, std::string_view cmdText,
                                   const MySqlParameters& commandParameters);

private:
    static std::shared_ptr<DbReader> Run(MysqlDbAccess& conn, CommandType cmdType, std::string_view cmdText,
                                         MySqlParameters& commandParameters);
};

}  // namespace db
