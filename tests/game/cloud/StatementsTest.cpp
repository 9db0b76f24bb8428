// The catalogue of hand-written statements against the test schema: every statement prepares, and
// every table it names has a primary key and a replicating engine (what a cluster needs to
// certify its writes).
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/cloud/core/Statements.h"
#include "support/TestDatabase.h"
#include "support/TestRows.h"

namespace {

std::set<std::string> TablesNamed(std::string sql) {
    // The columns an upsert sets follow "UPDATE" too; they name no table.
    static const std::regex upsert(R"(\s+ON\s+DUPLICATE\s+KEY\s+UPDATE\s.*)", std::regex::icase);
    sql = std::regex_replace(sql, upsert, "");
    static const std::regex table(R"((?:FROM|UPDATE|INTO|JOIN)\s+`([^`]+)`)", std::regex::icase);
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(sql.begin(), sql.end(), table); it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1].str());
    }
    return names;
}

TEST(StatementCatalogue, EveryStatementPreparesAndItsTablesReplicate) {
    testsupport::Database().LoadContent();
    auto access = testsupport::Database().Connect();
    std::set<std::string> names;
    for (const cloud::Statement* statement : cloud::AllStatements()) {
        SCOPED_TRACE(statement->name);
        EXPECT_TRUE(names.insert(statement->name).second) << "two statements share the name";
        EXPECT_NO_THROW(access->PrepareStatement(*statement)) << statement->text;
        for (const std::string& table : TablesNamed(statement->text)) {
            const auto rows = testsupport::Query(
                "SELECT `ENGINE` AS `engine`, (SELECT COUNT(*) FROM information_schema.TABLE_CONSTRAINTS c "
                "WHERE c.TABLE_SCHEMA = t.TABLE_SCHEMA AND c.TABLE_NAME = t.TABLE_NAME AND "
                "c.CONSTRAINT_TYPE = 'PRIMARY KEY') AS `keys` FROM information_schema.TABLES t "
                "WHERE t.TABLE_SCHEMA = DATABASE() AND t.TABLE_NAME = ?",
                {table});
            ASSERT_EQ(rows.size(), 1u) << "no table " << table;
            EXPECT_EQ(rows[0].at("engine"), "InnoDB") << table;
            EXPECT_EQ(rows[0].at("keys"), "1") << table << " has no primary key";
        }
    }
}

// The test itself finds what it must: a renamed column, a table without a key.
TEST(StatementCatalogue, APreparedStatementNamesAMissingColumnAtOnce) {
    testsupport::Database().LoadContent();
    auto access = testsupport::Database().Connect();
    EXPECT_THROW(access->PrepareStatement("UPDATE `user` SET `no_such_column` = 1 WHERE `uid` = ?"), db::DbError);
    EXPECT_EQ(TablesNamed("UPDATE `a` SET x = (SELECT y FROM `b` JOIN `c`) WHERE 1"),
              (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(TablesNamed("INSERT INTO `boss_list` VALUES (0)"), (std::set<std::string>{"boss_list"}));
    EXPECT_EQ(TablesNamed("INSERT INTO `boss_list` VALUES (0) ON DUPLICATE KEY UPDATE `damage` = 1"),
              (std::set<std::string>{"boss_list"}));
}

} // namespace
