#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "db/DbConnectionSetting.h"
#include "db/MysqlDbAccess.h"
#include "engine/Settings.h"

namespace testsupport {

// The setting with the game's own connect, read and write waits (tests that measure them).
db::DbConnectionSetting WithGameWaits(db::DbConnectionSetting setting);

// A fresh database for one test binary on the private server of scripts/db.
//
//   auto& database = testsupport::Database();          // made at the first call
//   db::MysqlDbAccess access(database.Connection());   // game code connects there
//
// The first call reads the settings like the game does (GUAJI_CONFIG, else guaji.toml in the
// source folder, else $XDG_CONFIG_HOME/guaji/guaji.toml; then the GUAJI_DB_* variables), creates
// the database "<name>_t_<GUAJI_TEST_NAME>_<pid>" (CTest sets GUAJI_TEST_NAME to the binary's
// name), loads db/schema/*.sql into it and drops it when the process exits. It also points the
// process at it: GUAJI_DB_NAME is set to its name, so engine::Settings::Load() gives the test
// database, and MysqlDbAccess::SetDefaultSetting gets its connection setting. Databases left by
// test processes that died are dropped on the way.
//
// The source folder is GUAJI_SOURCE_DIR (CTest sets it), else the folder this file was built from.
//
// When the server does not answer, Database() throws std::runtime_error saying
// "... start it with scripts/db start" (scripts/test always starts it), which fails the test.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& Name() const { return name_; }
    // The settings of the program with the database name of the test database.
    const engine::Settings& Settings() const { return settings_; }
    const db::DbConnectionSetting& Connection() const { return connection_; }
    const std::filesystem::path& SourceDir() const { return sourceDir_; }

    // A new connection to the test database; throws std::runtime_error when it does not open. On a
    // cluster (GUAJI_DB_HOSTS) it goes where the game's connection goes (the first node that
    // answers), so it sees and can end the game's sessions.
    std::unique_ptr<db::MysqlDbAccess> Connect() const;
    // The same for a second player: on a cluster each call starts at another node than the game's
    // (in turn), so two clients meet as players on two servers would. On one server: Connect().
    std::unique_ptr<db::MysqlDbAccess> ConnectAsAnotherClient() const;

    // Runs a text of statements in the test database (test set-up).
    void RunSql(std::string_view sqlText);

    // Loads db/content/*.sql (base data) once.
    void LoadContent();

    // Drops every table and loads db/schema/*.sql again (and the content, when it had been loaded).
    void Reset();

private:
    void Create();
    std::unique_ptr<db::MysqlDbAccess> ConnectWith(const db::DbConnectionSetting& setting) const;
    void LoadFolder(const char* folder);

    std::filesystem::path sourceDir_;
    engine::Settings settings_;
    db::DbConnectionSetting connection_;
    std::string name_;
    std::unique_ptr<db::MysqlDbAccess> admin_;  // without a default database: creates and drops
    bool contentLoaded_ = false;
    mutable std::size_t nextNode_ = 0;  // turns of ConnectAsAnotherClient() over the other nodes
};

// The test database of this process (see TestDatabase).
TestDatabase& Database();

} // namespace testsupport
