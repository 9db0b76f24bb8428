/*
 * Feeds SQL from a string, a file or a folder to MysqlDbAccess::RunScript. The folder form calls
 * the file form, which reads the whole file and calls the string form. A DbError therefore stops
 * the files still waiting.
 */
#include "db/SqlScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "db/DbError.h"
#include "db/MysqlDbAccess.h"

namespace db {

void SqlScript::Run(MysqlDbAccess& connection, std::string_view sqlText, std::string_view scriptName) {
    connection.RunScript(sqlText, scriptName);
}

void SqlScript::RunFile(MysqlDbAccess& connection, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DbError(DbError::kCallerError, fmt::format("cannot read the SQL file {}", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    Run(connection, text.str(), file.filename().string());
}

int SqlScript::RunFolder(MysqlDbAccess& connection, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code overload turns a missing folder into false instead of an exception.
    if (!fs::is_directory(folder, ec)) return 0;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".sql") files.push_back(entry.path());
    }
    // Directory order is unspecified. Names compare as text, so "10.sql" runs before "2.sql".
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    for (const auto& file : files) RunFile(connection, file);
    return static_cast<int>(files.size());
}

} // namespace db
