/*
 * Checks how db::DbReader turns the values of a MySQL result into C++ types, and how
 * DbConnectionSetting is built from text or settings. The suite writes the table t_kinds once;
 * each DbReaderTest then opens its own connection and reads rows from it, mostly through Row.
 * Because the tests share that table, they must leave it unchanged, and the one test that alters
 * columns makes a table of its own. The DbConnectionSetting tests at the end run no statement on
 * the server.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "db/DbConnectionSetting.h"
#include "db/DbError.h"
#include "db/MysqlDbAccess.h"
#include "support/TestDatabase.h"

namespace {

using db::DbError;

// Values of every column kind the schema uses, as the server returns them.
class DbReaderTest : public testing::Test {
protected:
    // Runs once before the first test of the suite. The rows max and min hold the integer limits,
    // nul has NULL in every column but its key, and odd holds values that some accessors must
    // refuse.
    static void SetUpTestSuite() {
        testsupport::Database().RunSql(R"(
            DROP TABLE IF EXISTS `t_kinds`;
            CREATE TABLE `t_kinds` (
              `k` varchar(16) NOT NULL,
              `i` int NULL,
              `b` bigint NULL,
              `f` float NULL,
              `d` double NULL,
              `dec` decimal(10,2) NULL,
              `t` varchar(64) NULL,
              `dt` datetime NULL,
              `dt3` datetime(3) NULL,
              `day` date NULL
            );
            INSERT INTO `t_kinds` VALUES
              ('max', 2147483647, 9223372036854775807, 4.4, 0.1, 12.50, ' 42 ', '2024-02-29 23:59:59', '2024-02-29 23:59:59.125', '2024-02-29'),
              ('min', -2147483648, -9223372036854775808, -3, -2.5, -1.00, '+7', '1999-12-31 00:00:00', NULL, NULL),
              ('nul', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
              ('odd', 0, 4294967296, 0, 1e300, 0, 'abc', NULL, NULL, NULL);
        )");
    }

    void SetUp() override { access_ = testsupport::Database().Connect(); }

    // Returns a reader already standing on its row. The next statement on access_ disposes that
    // reader's rows, so a test must finish with one Row before it asks for another. EXPECT_TRUE
    // does not stop the test: with an unknown key the reader still comes back, and its accessors
    // then throw.
    std::shared_ptr<db::DbReader> Row(const std::string& key) {
        auto reader = access_->Select("t_kinds", "k", key);
        EXPECT_TRUE(reader->Read());
        return reader;
    }

    std::unique_ptr<db::MysqlDbAccess> access_;
};

TEST_F(DbReaderTest, NumbersReadBackExactly) {
    auto max = Row("max");
    EXPECT_EQ(max->GetInt32("i"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(max->GetInt64("b"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(max->GetInt64("i"), 2147483647);
    EXPECT_EQ(max->GetFloat("f"), 4.4f);  // single precision as stored
    EXPECT_EQ(max->GetDouble("d"), 0.1);
    // The decimal keeps its two places as text, where a trip through double would lose the
    // trailing zero.
    EXPECT_EQ(max->GetValueText("dec"), "12.50");
    // The stored text is ' 42 ', so the blanks around a number are accepted, as is the plus sign
    // of '+7' in the row min.
    EXPECT_EQ(max->GetInt32("t"), 42);  // a number kept in a text column

    auto min = Row("min");
    EXPECT_EQ(min->GetInt32("i"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(min->GetInt64("b"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(min->GetFloat("f"), -3.0f);
    EXPECT_EQ(min->GetInt32("t"), 7);

    EXPECT_EQ(Row("odd")->GetDouble("d"), 1e300);
}

TEST_F(DbReaderTest, ValuesThatDoNotFitOrAreNoNumberThrow) {
    auto odd = Row("odd");
    EXPECT_THROW(odd->GetInt32("b"), DbError);  // 2^32 does not fit 32 bits
    EXPECT_EQ(odd->GetInt64("b"), 4294967296LL);
    EXPECT_THROW(odd->GetInt32("t"), DbError);
    EXPECT_THROW(odd->GetFloat("t"), DbError);
    EXPECT_THROW(odd->GetDateTime("t"), DbError);
    // The message has to name both the column and the offending text, so that a bad value can be
    // found from the error alone.
    try {
        odd->GetInt64("t");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("\"t\""), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("abc"), std::string::npos) << e.what();
    }
    // 12.50 is refused as a whole number rather than cut to 12.
    EXPECT_THROW(Row("max")->GetInt32("dec"), DbError);
}

TEST_F(DbReaderTest, DateTimesReadInTheOneTextForm) {
    auto max = Row("max");
    EXPECT_EQ(max->GetDateTime("dt").ToString(), "2024-02-29 23:59:59");
    EXPECT_EQ(max->GetDateTime("dt3").ToString(), "2024-02-29 23:59:59");  // fraction dropped
    EXPECT_EQ(max->GetDateTime("day").ToString(), "2024-02-29 00:00:00");
    EXPECT_EQ(max->GetValueText("dt"), "2024-02-29 23:59:59");
    // The column was created as dt; names are matched without regard to case.
    EXPECT_EQ(Row("min")->GetDateTime("DT").ToString(), "1999-12-31 00:00:00");
}

TEST_F(DbReaderTest, NullFailsTheTypedAccessorsAndIsEmptyValueText) {
    auto nul = Row("nul");
    for (const char* column : {"i", "b", "f", "d", "t", "dt"}) {
        SCOPED_TRACE(column);
        EXPECT_TRUE(nul->IsDBNull(column));
        // GetValueText gives the same result for NULL as for an empty text, so IsDBNull is the way
        // to tell them apart.
        EXPECT_EQ(nul->GetValueText(column), "");
        EXPECT_THROW(nul->GetString(column), DbError);
        EXPECT_THROW(nul->GetStringView(column), DbError);
        EXPECT_THROW(nul->GetInt32(column), DbError);
        EXPECT_THROW(nul->GetInt64(column), DbError);
        EXPECT_THROW(nul->GetFloat(column), DbError);
        EXPECT_THROW(nul->GetDateTime(column), DbError);
    }
    EXPECT_FALSE(nul->IsDBNull("k"));
}

// A view reads what GetString copies, row by row, and ends with the reader's rows: the next
// statement on the connection disposes them.
TEST_F(DbReaderTest, ViewsReadTheRowsTheReaderHolds) {
    auto reader = access_->SelectOrderASC("t_kinds", "k");
    // These views outlive the Read calls that follow them and are compared after the loop, so
    // moving to the next row must not free or reuse the text of earlier ones. The row nul is
    // skipped because GetStringView throws on NULL.
    std::vector<std::string_view> texts;
    while (reader->Read()) {
        EXPECT_EQ(reader->GetStringView("k"), reader->GetString("k"));
        if (!reader->IsDBNull("t")) texts.push_back(reader->GetStringView("t"));
    }
    EXPECT_EQ(texts, (std::vector<std::string_view>{" 42 ", "+7", "abc"}));
    EXPECT_THROW(reader->GetStringView(0), DbError);  // after the last row

    auto first = Row("max");
    // The result is dropped on purpose: running the statement is enough to dispose the rows of
    // first, and its accessor must then throw instead of giving a view of text that is gone.
    access_->Select("t_kinds", "k", "min");
    EXPECT_THROW(first->GetStringView("t"), DbError);
}

// Every run of one statement finds its columns by name, whatever order each reader asks in,
// also after the table changed its columns between two runs.
TEST_F(DbReaderTest, NamesFindTheirColumnsInEveryRunOfAStatement) {
    auto max = Row("max");
    EXPECT_EQ(max->GetInt32("i"), 2147483647);
    EXPECT_EQ(max->GetValueText("t"), " 42 ");
    // Same statement as for max, but with t asked before i, so a lookup that relied on the order
    // of the first run would fail here.
    auto min = Row("min");
    EXPECT_EQ(min->GetValueText("t"), "+7");
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(min->GetInt32("I"), -2147483647 - 1);
    EXPECT_EQ(min->GetOrdinal("day"), 9);
    EXPECT_EQ(min->GetOrdinal("k"), 0);

    testsupport::Database().RunSql(R"(
        DROP TABLE IF EXISTS `t_shape`;
        CREATE TABLE `t_shape` (`a` int, `b` int);
        INSERT INTO `t_shape` VALUES (1, 2);
    )");
    auto before = access_->Select("t_shape", "a", "1");
    ASSERT_TRUE(before->Read());
    EXPECT_EQ(before->GetInt32("b"), 2);
    // FIRST moves b from ordinal 1 to 2. The select below has the same text as the one before, so
    // a column position remembered from that run would read a and give 1 instead of 2.
    testsupport::Database().RunSql("ALTER TABLE `t_shape` ADD COLUMN `z` int NOT NULL DEFAULT 7 FIRST;");
    auto after = access_->Select("t_shape", "a", "1");
    ASSERT_TRUE(after->Read());
    EXPECT_EQ(after->GetOrdinal("b"), 2);
    EXPECT_EQ(after->GetInt32("b"), 2);
    EXPECT_EQ(after->GetInt32("z"), 7);
}

TEST_F(DbReaderTest, ColumnsAndRowsOutsideTheResultThrow) {
    auto reader = access_->SelectOrderASC("t_kinds", "k");
    // HasRows does not move the reader: the loop below still counts all four rows.
    EXPECT_TRUE(reader->HasRows());
    EXPECT_EQ(reader->FieldCount(), 10);
    EXPECT_EQ(reader->GetOrdinal("DAY"), 9);
    EXPECT_THROW(reader->GetOrdinal("missing"), DbError);
    EXPECT_THROW(reader->GetName(10), DbError);
    EXPECT_THROW(reader->GetString("k"), DbError);  // before the first Read
    int rows = 0;
    while (reader->Read()) {
        ++rows;
        EXPECT_THROW(reader->GetString(-1), DbError);
        EXPECT_THROW(reader->GetString(10), DbError);
        EXPECT_THROW(reader->GetString("missing"), DbError);
    }
    EXPECT_EQ(rows, 4);
    EXPECT_FALSE(reader->Read());
    EXPECT_THROW(reader->GetString("k"), DbError);  // after the last

    // A result without rows still knows its ten columns.
    auto empty = access_->Select("t_kinds", "k", "none");
    EXPECT_FALSE(empty->HasRows());
    EXPECT_EQ(empty->FieldCount(), 10);
    EXPECT_FALSE(empty->Read());
}

TEST(DbConnectionSetting, ReadsTheConnectionTextForm) {
    // Keys are matched without regard to case, blanks after a semicolon are skipped, and the
    // quotes let the password contain ; and = without ending the value.
    const auto s = db::DbConnectionSetting::Parse(
        "Server=db.example; Port=3310;Database=game;User Id=player;Password='a;b=c'; charset=utf8mb4;"
        "Connect Timeout=9");
    EXPECT_EQ(s.host, "db.example");
    EXPECT_EQ(s.port, 3310u);
    EXPECT_EQ(s.database, "game");
    EXPECT_EQ(s.user, "player");
    EXPECT_EQ(s.password.Reveal(), "a;b=c");
    EXPECT_EQ(s.connectTimeoutSeconds, 9u);
    EXPECT_EQ(s.Describe(), "server=db.example;port=3310;database=game;user=player;password=***");

    const auto defaults = db::DbConnectionSetting::Parse("uid=u;pwd=p");
    EXPECT_EQ(defaults.host, "127.0.0.1");
    EXPECT_EQ(defaults.port, 3306u);
    EXPECT_EQ(defaults.user, "u");

    // In order: an unknown key, a port that is no number, a port above 65535, a quote left open, a
    // part without =, and a character set other than the accepted utf8mb4.
    for (const char* bad : {"server=x;colour=blue", "port=abc", "port=70000", "password='open", "justtext",
                            "charset=latin1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(db::DbConnectionSetting::Parse(bad), DbError);
    }
    // The password is read before the port fails, yet the error text must not repeat it, since
    // such messages tend to end up in logs.
    try {
        db::DbConnectionSetting::Parse("password=hunter2;port=x");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(std::string(e.what()).find("hunter2"), std::string::npos);
    }
}

TEST(DbConnectionSetting, ComesFromTheSettings) {
    engine::Settings settings;
    settings.database.host = "h";
    settings.database.port = 3399;
    settings.database.name = "n";
    settings.database.user = "u";
    settings.database.password = engine::Secret("p");
    const auto s = db::DbConnectionSetting::FromSettings(settings);
    EXPECT_EQ(s.host, "h");
    EXPECT_EQ(s.port, 3399u);
    EXPECT_EQ(s.database, "n");
    EXPECT_EQ(s.user, "u");
    EXPECT_EQ(s.password.Reveal(), "p");
    // With the password p, a Describe that printed it would contain "=p"; none of the other values
    // here starts with p, so the search cannot hit by accident.
    EXPECT_EQ(s.Describe().find("=p"), std::string::npos);
}

} // namespace
