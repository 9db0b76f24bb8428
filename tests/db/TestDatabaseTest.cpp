/*
 * Checks that the process settings lead to the same database the test helper reports, and that
 * this database holds tables whenever the source tree has schema files.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "db/MysqlDbAccess.h"
#include "engine/Settings.h"
#include "support/TestDatabase.h"

namespace {

TEST(TestDatabase, IsFreshPerBinaryAndReachedByTheProcessSettings) {
    auto& database = testsupport::Database();
    EXPECT_NE(database.Name().find("_t_"), std::string::npos);

    // Game code that reads the settings itself lands in the test database too.
    const auto settings = engine::Settings::Load();
    EXPECT_EQ(settings.database.name, database.Name());

    db::MysqlDbAccess access(db::DbConnectionSetting::FromSettings(settings));
    ASSERT_TRUE(access.IsOpen()) << access.LastOpenError();
    // Asks the server, not the settings, which database the connection is in.
    auto reader = access.ExecuteQuery("SELECT DATABASE()");
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->GetString(0), database.Name());
}

TEST(TestDatabase, HoldsTheTablesOfTheSchemaFiles) {
    auto& database = testsupport::Database();
    int schemaFiles = 0;
    std::error_code ec;
    // With the error code passed in, a missing directory does not throw but gives no entries. The
    // count then stays 0 and the table check below is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(database.SourceDir() / "db" / "schema", ec)) {
        schemaFiles += entry.path().extension() == ".sql";
    }
    auto access = database.Connect();
    auto count = access->ExecuteQuery("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?",
                                      {database.Name()});
    ASSERT_TRUE(count->Read());
    if (schemaFiles > 0) {
        EXPECT_GT(count->GetInt32(0), 0);
    }
}

} // namespace
