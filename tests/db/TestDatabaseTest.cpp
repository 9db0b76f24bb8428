#include <gtest/gtest.h>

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
    auto reader = access.ExecuteQuery("SELECT DATABASE()");
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->GetString(0), database.Name());
}

} // namespace
