#pragma once

#include <filesystem>
#include <string_view>

namespace db {

class MysqlDbAccess;

// Runs our own schema and content files: texts of several statements separated by ";", without
// bound values and without DELIMITER lines. Never feed it text from outside the program.
class SqlScript {
public:
    // Throws DbError naming the script and the number of the failing statement; the statements
    // before it stay in effect.
    static void Run(MysqlDbAccess& connection, std::string_view sqlText, std::string_view scriptName = "script");
    static void RunFile(MysqlDbAccess& connection, const std::filesystem::path& file);
    // Every *.sql of the folder in name order; a missing or empty folder runs nothing. Returns the
    // number of files run.
    static int RunFolder(MysqlDbAccess& connection, const std::filesystem::path& folder);
};

} // namespace db
