/*
 * Exercises MySqlHelper, which runs SQL text or stored procedures with named parameters, either on
 * a connection it opens from connection text or on one the caller passes in. ConnectionText
 * supplies the text form of the test server's settings. The fixture rebuilds its table and
 * procedure before each test, and Names reads the table back over a separate connection, so it
 * sees just what was committed. Parameter lists also carry results: an output parameter gets its
 * value during the call.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "db/DbError.h"
#include "db/MySqlHelper.h"
#include "db/MysqlDbAccess.h"
#include "db/Transaction.h"
#include "support/TestDatabase.h"

namespace {

using db::CommandType;
using db::MySqlDbType;
using db::MySqlHelper;
using db::MySqlParameters;
using db::ParameterDirection;

// The password is quoted so that a ; or = inside it does not end the value. The socket is added
// just when one is set.
std::string ConnectionText() {
    const auto& c = testsupport::Database().Connection();
    std::string text = "server=" + c.host + ";port=" + std::to_string(c.port) + ";database=" + c.database +
                       ";user=" + c.user + ";password='" + c.password.Reveal() + "'";
    if (!c.unixSocket.empty()) text += ";socket=" + c.unixSocket;
    return text;
}

class MySqlHelperTest : public testing::Test {
protected:
    void SetUp() override {
        // p_page uses CurrentIndex as the number of rows to skip and PageSize as the most to
        // return; the other inputs have no effect on its result. RecordCount counts the whole
        // table, not the page.
        testsupport::Database().RunSql(R"(
            DROP TABLE IF EXISTS `t_helper`;
            CREATE TABLE `t_helper` (`id` int NOT NULL PRIMARY KEY, `name` varchar(64) NULL);
            INSERT INTO `t_helper` VALUES (1, 'a'), (2, 'b'), (3, 'c');
            DROP PROCEDURE IF EXISTS `p_page`;
            CREATE PROCEDURE `p_page`(IN CurrentIndex INT, IN PageSize INT, IN WhereSql VARCHAR(2500),
                                      IN TableName VARCHAR(20), IN Col VARCHAR(2500), IN Sort VARCHAR(50),
                                      OUT RecordCount INT)
            BEGIN
              SELECT COUNT(*) INTO RecordCount FROM `t_helper`;
              SELECT `id`, `name` FROM `t_helper` ORDER BY `id` LIMIT CurrentIndex, PageSize;
            END;)");
        // The parameter cache belongs to the class, not to an object, so entries would otherwise
        // carry over from one test to the next.
        MySqlHelper::ClearCache();
    }

    std::vector<std::string> Names() {
        auto access = testsupport::Database().Connect();
        std::vector<std::string> names;
        const auto reader = access->SelectOrderASC("t_helper", "id");
        while (reader->Read()) names.push_back(reader->GetValueText("name"));
        return names;
    }
};

TEST_F(MySqlHelperTest, NamedParametersAreBoundNeverPutIntoTheText) {
    // Parameters are listed as id, name but the values come out in the order the text uses them:
    // name, id. A name works with or without its @. '@name' inside quotes is plain text, and
    // @other stays because no parameter has that name, which leaves it a MySQL user variable.
    const auto prepared = MySqlHelper::PrepareCommand(
        CommandType::Text, "UPDATE t SET name = @name WHERE id = @id AND note = '@name' AND @other = 1",
        {MySqlHelper::CreateInParam("@id", MySqlDbType::Int32, 4, "7"),
         MySqlHelper::CreateInParam("name", MySqlDbType::VarChar, 64, "x'; DROP TABLE t; --")});
    EXPECT_EQ(prepared.sql, "UPDATE t SET name = ? WHERE id = ? AND note = '@name' AND @other = 1");
    EXPECT_EQ(prepared.values, (std::vector<std::string>{"x'; DROP TABLE t; --", "7"}));

    const auto call = MySqlHelper::PrepareCommand(CommandType::StoredProcedure, "p_page",
                                                  MySqlHelper::GetPageParm(0, 2, "", "t_helper", "*", nullptr));
    // The six inputs become placeholders, while the output goes to a session variable that can be
    // read after the call.
    EXPECT_EQ(call.sql, "CALL `p_page`(?, ?, ?, ?, ?, ?, @RecordCount)");
    EXPECT_THROW(MySqlHelper::PrepareCommand(CommandType::StoredProcedure, "p; DROP TABLE t", {}), db::DbError);
}

TEST_F(MySqlHelperTest, CommandsRunOnTheirOwnConnection) {
    MySqlParameters update{MySqlHelper::CreateInParam("@name", MySqlDbType::VarChar, 64, "z'z"),
                           MySqlHelper::CreateInParam("@id", MySqlDbType::Int32, 4, "2")};
    EXPECT_EQ(MySqlHelper::ExecuteNonQuery(ConnectionText(), CommandType::Text,
                                           "UPDATE t_helper SET name = @name WHERE id = @id", update),
              1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "z'z", "c"}));

    MySqlParameters id{MySqlHelper::CreateInParam("@id", MySqlDbType::Int32, 4, "3")};
    EXPECT_EQ(MySqlHelper::ExecuteScalar(ConnectionText(), CommandType::Text, "SELECT name FROM t_helper WHERE id = @id",
                                         id),
              "c");
    // No row has id 9. The result is nullopt rather than an empty string, so a missing row differs
    // from an empty value.
    MySqlParameters missing{MySqlHelper::CreateInParam("@id", MySqlDbType::Int32, 4, "9")};
    EXPECT_EQ(MySqlHelper::ExecuteScalar(ConnectionText(), CommandType::Text, "SELECT name FROM t_helper WHERE id = @id",
                                         missing),
              std::nullopt);

    MySqlParameters none;
    const auto set = MySqlHelper::GetDataSet(ConnectionText(), "SELECT id FROM t_helper ORDER BY id", none);
    ASSERT_EQ(set.size(), 1u);
    int rows = 0;
    while (set[0]->Read()) ++rows;
    EXPECT_EQ(rows, 3);
}

TEST_F(MySqlHelperTest, APagingProcedureGivesItsRowsAndItsOutputCount) {
    // A std::map iterates in key order, so id comes before name however the entries are written.
    const std::map<std::string, std::string> sort{{"id", "ASC"}, {"name", "DESC"}};
    EXPECT_EQ(MySqlHelper::GetSort(&sort), "id ASC,name DESC");
    EXPECT_EQ(MySqlHelper::GetSort(nullptr), "");

    // Skips 1 row and takes 2 of the three, which gives the ids 2 and 3. The output parameter at
    // index 6 has no value until the call below fills it with "3", the count of all rows.
    MySqlParameters page = MySqlHelper::GetPageParm(1, 2, "", "t_helper", "*", &sort);
    ASSERT_EQ(page.size(), 7u);
    EXPECT_EQ(page[5].Value, "id ASC,name DESC");
    EXPECT_EQ(page[6].Direction, ParameterDirection::Output);
    EXPECT_FALSE(page[6].Value.has_value());

    const auto reader = MySqlHelper::ExecuteReader(ConnectionText(), CommandType::StoredProcedure, "p_page", page);
    std::vector<int> ids;
    while (reader->Read()) ids.push_back(reader->GetInt32("id"));
    EXPECT_EQ(ids, (std::vector<int>{2, 3}));
    EXPECT_EQ(page[6].Value, "3");

    const auto count = MySqlHelper::GetCountParm("t_helper", "id", "");
    ASSERT_EQ(count.size(), 4u);
    EXPECT_EQ(count[1].ParameterName, "@CountColumn");
    EXPECT_EQ(count[2].Size, 250);
}

TEST_F(MySqlHelperTest, ATransactionLandsWholeOrNotAtAll) {
    // Each parameter list belongs to the statement at the same index: x goes to the first, y to
    // the second.
    std::vector<MySqlParameters> sets{{MySqlHelper::CreateInParam("@n", MySqlDbType::VarChar, 64, "x")},
                                      {MySqlHelper::CreateInParam("@n", MySqlDbType::VarChar, 64, "y")}};
    // The first update succeeds, then the insert breaks the primary key because id 1 exists. The
    // call returns false and row 1 is back to a, so the update was rolled back with it.
    EXPECT_FALSE(MySqlHelper::ExecuteTransaction(
        ConnectionText(), CommandType::Text,
        {"UPDATE t_helper SET name = @n WHERE id = 1", "INSERT INTO t_helper VALUES (1, @n)"}, sets));
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));

    EXPECT_TRUE(MySqlHelper::ExecuteTransaction(
        ConnectionText(), CommandType::Text,
        {"UPDATE t_helper SET name = @n WHERE id = 1", "UPDATE t_helper SET name = @n WHERE id = 3"}, sets));
    EXPECT_EQ(Names(), (std::vector<std::string>{"x", "b", "y"}));
}

TEST_F(MySqlHelperTest, ErrorsReachTheCallerOrBecomeFalse) {
    MySqlParameters none;
    try {
        MySqlHelper::ExecuteNonQuery(ConnectionText(), CommandType::Text, "UPDATE t_missing SET a = 1", none);
        FAIL() << "no error";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.Code(), 1146u);  // no such table
        EXPECT_NE(std::string(error.what()).find("t_missing"), std::string::npos);
    }
    // The order of the arguments selects the overload: with the connection text first, errors are
    // thrown and the result is a row count; with the command type first, the same failing
    // statement gives false. True means that the statement ran, even if it changed no value, as
    // with id = id.
    EXPECT_FALSE(MySqlHelper::ExecuteNonQuery(CommandType::Text, ConnectionText(), "UPDATE t_missing SET a = 1", none));
    EXPECT_TRUE(MySqlHelper::ExecuteNonQuery(CommandType::Text, ConnectionText(), "UPDATE t_helper SET id = id", none));
    EXPECT_THROW(MySqlHelper::ExecuteNonQuery("server=127.0.0.1;bogus=1", CommandType::Text, "SELECT 1", none),
                 db::DbError);
}

TEST_F(MySqlHelperTest, AGivenConnectionStaysOpenAndKeepsItsTransaction) {
    auto access = testsupport::Database().Connect();
    {
        // The transaction is left without Commit, so its destructor rolls back. Had the helper
        // committed, or run the update on a connection of its own, Names would show t in the three
        // rows.
        db::Transaction tx(*access);
        MySqlParameters p{MySqlHelper::CreateInParam("@n", MySqlDbType::VarChar, 64, "t")};
        EXPECT_EQ(MySqlHelper::ExecuteNonQuery(*access, CommandType::Text, "UPDATE t_helper SET name = @n", p), 3);
    }  // rolled back
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(access->IsOpen());
}

TEST(MySqlHelperParameters, CacheGivesCopiesAndParamsFollowTheirDirection) {
    EXPECT_EQ(MySqlHelper::ConnectionStringManager(), "MySQLConnString");
    EXPECT_FALSE(MySqlHelper::GetCachedParameters("k").has_value());
    MySqlHelper::CacheParameters("k", {MySqlHelper::CreateInParam("@a", MySqlDbType::Int32, 0, "1")});
    auto copy = MySqlHelper::GetCachedParameters("k");
    // Changing the copy must not reach the cache: the entry fetched again still holds "1".
    ASSERT_TRUE(copy.has_value());
    (*copy)[0].Value = "2";
    EXPECT_EQ((*MySqlHelper::GetCachedParameters("k"))[0].Value, "1");
    EXPECT_EQ((*copy)[0].Size, 0);

    const auto out = MySqlHelper::CreateParam("@o", MySqlDbType::Int32, 4, ParameterDirection::Output, std::nullopt);
    EXPECT_FALSE(out.Value.has_value());
    EXPECT_EQ(MySqlHelper::CreateReturnParam("@r", MySqlDbType::Int32, 4).Direction, ParameterDirection::ReturnValue);
    // This test does not use the fixture, so it removes its own entry from the shared cache.
    MySqlHelper::ClearCache();
}

}  // namespace
