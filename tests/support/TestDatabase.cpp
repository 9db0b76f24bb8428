/*
 * Gives every test process its own database on a shared server and drops it again at the end. The
 * constructor reads the settings, derives a name from the binary and the process id, clears away
 * databases of dead runs, creates the new one and makes it the default for later connections. The
 * admin connection has no database selected and does the creating and dropping; schema, content
 * and test SQL run over connections to the test database itself.
 */
#include "support/TestDatabase.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "db/DbError.h"
#include "db/SqlScript.h"

namespace testsupport {

namespace {

// The environment variable wins, then the root given at compile time, then the place of this
// source file. A variable that is set but empty counts as unset.
std::filesystem::path FindSourceDir() {
    if (const char* dir = std::getenv("GUAJI_SOURCE_DIR"); dir != nullptr && *dir != '\0') return dir;
#ifdef GUAJI_SOURCE_ROOT
    return GUAJI_SOURCE_ROOT;
#else
    // This file is tests/support/TestDatabase.cpp below the source folder.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
#endif
}

// Yields only characters that suit a database name, at most 32 of them to leave room for the base
// name and the process id: "Db-Test.1" becomes "db_test_1". An unreadable link gives an empty
// name, hence "local".
std::string TestName() {
    std::string name;
    if (const char* env = std::getenv("GUAJI_TEST_NAME"); env != nullptr && *env != '\0') {
        name = env;
    } else {
        std::error_code ec;
        name = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
        if (name.empty()) name = "local";
    }
    std::string out;
    for (const unsigned char c : name) {
        out += std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '_';
    }
    return out.substr(0, 32);
}

// Signal 0 delivers nothing and only checks that the process exists; EPERM means it does but
// belongs to another user. Zero and negative numbers would address process groups, so they are
// ruled out first.
bool ProcessAlive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// In LIKE an underscore matches any character, and the prefixes here are full of them: unescaped,
// "a_t_" would also find "axt_".
std::string LikeEscape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '_' || c == '%' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

} // namespace

// Only the three waits are replaced, taken from a default-constructed setting; server, user and
// database stay as given.
db::DbConnectionSetting WithGameWaits(db::DbConnectionSetting setting) {
    const db::DbConnectionSetting game;
    setting.connectTimeoutSeconds = game.connectTimeoutSeconds;
    setting.readTimeoutSeconds = game.readTimeoutSeconds;
    setting.writeTimeoutSeconds = game.writeTimeoutSeconds;
    return setting;
}

TestDatabase::TestDatabase() : sourceDir_(FindSourceDir()) {
    const auto env = engine::Settings::ProcessEnvironment();
    const auto file = engine::Settings::FindFile(std::nullopt, env, sourceDir_);
    settings_ = file ? engine::Settings::FromFile(*file) : engine::Settings{};
    settings_.ApplyEnvironment(env);

    const std::string base = settings_.database.name;
    const std::string test = TestName();
    // With base "game", test "db_test" and process 812 this is "game_t_db_test_812", so two runs
    // of one binary at the same time do not meet.
    name_ = fmt::format("{}_t_{}_{}", base, test, static_cast<long>(::getpid()));

    db::DbConnectionSetting serverOnly = db::DbConnectionSetting::FromSettings(settings_);
    // The test database does not exist yet, so this connection cannot name it.
    serverOnly.database.clear();
    // Loading the schema and content of a test database may wait on a busy shared machine; the
    // game's own short waits are for the game's statements.
    serverOnly.readTimeoutSeconds = serverOnly.writeTimeoutSeconds = 60;
    admin_ = std::make_unique<db::MysqlDbAccess>(serverOnly);
    if (!admin_->IsOpen()) {
        throw std::runtime_error(fmt::format(
            "the test database server {}:{} did not accept user '{}' ({}); start it with scripts/db start",
            serverOnly.host, serverOnly.port, serverOnly.user, admin_->LastOpenError()));
    }

    // Databases of earlier runs of this binary whose process is gone.
    const std::string prefix = fmt::format("{}_t_{}_", base, test);
    // Names are collected first and dropped after the block, when the reader on admin_ is gone and
    // the connection is free for other statements.
    std::vector<std::string> stale;
    {
        auto reader = admin_->ExecuteQuery(
            "SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE ?", {LikeEscape(prefix) + "%"});
        while (reader->Read()) {
            const std::string db = reader->GetString(0);
            const std::string pid = db.substr(std::min(prefix.size(), db.size()));
            // The rest after the prefix must be digits only. For a binary "db" the prefix also
            // fits "game_t_db_extra_55", but "extra_55" is no process id, so the other binary's
            // database is left alone.
            if (!pid.empty() && std::all_of(pid.begin(), pid.end(), ::isdigit) && !ProcessAlive(std::stol(pid))) {
                stale.push_back(db);
            }
        }
    }
    for (const auto& db : stale) {
        try {
            admin_->ExecuteQuery("DROP DATABASE IF EXISTS " + db::MysqlDbAccess::QuoteIdentifier(db));
        } catch (const db::DbError& e) {
            // A folder the server cannot remove (1010: a trigger file's backup left behind by a busy
            // server) stays; this run's database has a name of its own.
            std::fprintf(stderr, "test database: %s stays: %s\n", db.c_str(), e.what());
        }
    }

    // The name has to change before connection_ is built from the settings, or it would point at
    // the base database.
    settings_.database.name = name_;
    connection_ = db::DbConnectionSetting::FromSettings(settings_);
    // Every test binary runs at once against one server, and a busy machine can hold a statement
    // past the game's two seconds; the outage tests put the game's own waits back (WithGameWaits).
    connection_.readTimeoutSeconds = connection_.writeTimeoutSeconds = 20;
    Create();

    ::setenv("GUAJI_DB_NAME", name_.c_str(), 1);
    // Comes after Create, so the default never names a database whose schema failed to load.
    db::MysqlDbAccess::SetDefaultSetting(connection_);
}

// An exception leaving a destructor would end the process, so a failed drop is swallowed.
TestDatabase::~TestDatabase() {
    try {
        if (admin_ && admin_->IsOpen()) {
            admin_->ExecuteQuery("DROP DATABASE IF EXISTS " + db::MysqlDbAccess::QuoteIdentifier(name_));
        }
    } catch (const std::exception&) {
        // The server went away first; the next run of this binary drops the database.
    }
}

void TestDatabase::Create() {
    const std::string quoted = db::MysqlDbAccess::QuoteIdentifier(name_);
    admin_->ExecuteQuery("DROP DATABASE IF EXISTS " + quoted);
    admin_->ExecuteQuery("CREATE DATABASE " + quoted + " CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    LoadFolder("schema");
    // Content returns only if LoadContent has brought it in before, so Reset rebuilds the same
    // folders the tests had.
    if (contentLoaded_) LoadFolder("content");
}

void TestDatabase::LoadFolder(const char* folder) {
    // A connection of its own is needed because admin_ has no database selected for the scripts to
    // run in.
    auto access = Connect();
    db::SqlScript::RunFolder(*access, sourceDir_ / "db" / folder);
}

std::unique_ptr<db::MysqlDbAccess> TestDatabase::Connect() const {
    return ConnectWith(connection_);
}

// Turns the node list so that another node than Connect's comes first. With nodes A, B, C the
// offset is 1 + n % 2: n = 0 gives B, C, A, n = 1 gives C, A, B, and n = 2 is back at the first.
// With one node or none it equals Connect.
std::unique_ptr<db::MysqlDbAccess> TestDatabase::ConnectAsAnotherClient() const {
    db::DbConnectionSetting setting = connection_;
    if (setting.nodes.size() > 1) {
        const std::size_t first = 1 + nextNode_++ % (setting.nodes.size() - 1);
        std::rotate(setting.nodes.begin(), setting.nodes.begin() + static_cast<std::ptrdiff_t>(first), setting.nodes.end());
    }
    return ConnectWith(setting);
}

// Hands out only open connections; a failed one is thrown here with its reason, so callers need no
// check.
std::unique_ptr<db::MysqlDbAccess> TestDatabase::ConnectWith(const db::DbConnectionSetting& setting) const {
    auto access = std::make_unique<db::MysqlDbAccess>(setting);
    if (!access->IsOpen()) {
        throw std::runtime_error(fmt::format("cannot open the test database {} ({}); start the server with scripts/db start",
                                             name_, access->LastOpenError()));
    }
    return access;
}

void TestDatabase::RunSql(std::string_view sqlText) {
    auto access = Connect();
    db::SqlScript::Run(*access, sqlText, "test set-up");
}

void TestDatabase::LoadContent() {
    if (contentLoaded_) return;
    LoadFolder("content");
    // Set only after the load succeeded, so a call that threw can be repeated; later calls do
    // nothing.
    contentLoaded_ = true;
}

void TestDatabase::Reset() { Create(); }

// Built at the first call and destroyed at normal program exit, which drops the database. If the
// constructor throws, the next call tries again.
TestDatabase& Database() {
    static TestDatabase database;
    return database;
}

} // namespace testsupport
