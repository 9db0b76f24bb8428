/*
 * Runs the table-access class against a real MySQL server and checks what the rows hold afterwards
 * as well as how readers, errors and connections behave. The fixture rebuilds one table and opens
 * a new connection before each test. Tests write through that connection and read back through the
 * reader a statement returns. A new statement disposes the earlier reader of the same object, so
 * its rows have to be read first. Tests about visibility, killed sessions and sharing open further
 * connections beside the fixture's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/DbError.h"
#include "db/MysqlDbAccess.h"
#include "db/SqlScript.h"
#include "support/TestDatabase.h"

namespace {

using db::DbError;
using db::DbReader;
using db::MysqlDbAccess;

// Reads from the reader's current position to its end, so a reader passed in here has no rows left
// afterwards. The result needs a column named id, and the ids keep the order in which the server
// sent them.
std::vector<int> Ids(const std::shared_ptr<DbReader>& reader) {
    std::vector<int> ids;
    while (reader->Read()) ids.push_back(reader->GetInt32("id"));
    return ids;
}

class MysqlDbAccessTest : public testing::Test {
protected:
    void SetUp() override {
        // The table has no key, so repeated uid values and even repeated ids are accepted. The
        // columns from name onwards allow NULL, which the partial insert test depends on.
        testsupport::Database().RunSql(R"(
            DROP TABLE IF EXISTS `t_items`;
            CREATE TABLE `t_items` (
              `id` int NOT NULL,
              `par` int NOT NULL,
              `uid` varchar(64) NOT NULL,
              `name` varchar(255) NULL,
              `amount` bigint NULL,
              `at` datetime NULL,
              `note` mediumtext NULL
            );)");
        // A connection per test keeps session state, such as a changed clock or a killed session,
        // from reaching the next test.
        access_ = testsupport::Database().Connect();
    }

    // This is a statement on access_ like any other, so it disposes a reader the test still holds
    // from that object.
    std::vector<int> AllIds() { return Ids(access_->SelectOrderASC("t_items", "id")); }

    // Fills the remaining columns with fixed values, amount 0 among them, so that a test names
    // only what it compares. The values must follow the column order of the table.
    void Insert(int id, int par, const std::string& uid, const std::string& name = "n") {
        access_->InsertInto("t_items", {std::to_string(id), std::to_string(par), uid, name, "0",
                                        "2022-07-01 08:05:00", "note"});
    }

    std::unique_ptr<MysqlDbAccess> access_;
};

TEST_F(MysqlDbAccessTest, InsertIntoWritesEveryColumnInTableOrderAndReadFullTableReadsItBack) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the amount survives only if it
    // never passes through floating point. The date goes in without leading zeros and must come
    // back padded.
    const auto written = access_->InsertInto(
        "t_items", {"1", "3", "u1", "战士", "9007199254740993", "2022/7/1 8:05:00", "text"});
    // A writing statement also returns a reader, one without rows or columns that carries just the
    // affected count.
    EXPECT_FALSE(written->HasRows());
    EXPECT_EQ(written->FieldCount(), 0);
    EXPECT_EQ(written->RecordsAffected(), 1);

    const auto reader = access_->ReadFullTable("t_items");
    ASSERT_EQ(reader->FieldCount(), 7);
    EXPECT_EQ(reader->GetName(0), "id");
    EXPECT_EQ(reader->GetName(6), "note");
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->GetInt32("ID"), 1);  // names match without regard to case
    EXPECT_EQ(reader->GetInt32("par"), 3);
    EXPECT_EQ(reader->GetString("uid"), "u1");
    EXPECT_EQ(reader->GetString("name"), "战士");
    EXPECT_EQ(reader->GetInt64("amount"), 9007199254740993LL);
    EXPECT_EQ(reader->GetDateTime("at").ToString(), "2022-07-01 08:05:00");
    EXPECT_EQ(reader->GetValueText("at"), "2022-07-01 08:05:00");
    EXPECT_FALSE(reader->Read());
}

TEST_F(MysqlDbAccessTest, InsertIntoSpecificLeavesTheOtherColumnsNull) {
    access_->InsertIntoSpecific("t_items", {"id", "par", "uid"}, {"5", "1", "u5"});
    const auto reader = access_->Select("t_items", "id", "5");
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->GetString("uid"), "u5");
    EXPECT_TRUE(reader->IsDBNull("name"));
    EXPECT_FALSE(reader->IsDBNull("uid"));
    // GetValueText turns NULL into an empty text while the typed getters throw, so a caller that
    // must tell NULL from "" has to ask IsDBNull.
    EXPECT_EQ(reader->GetValueText("name"), "");
    EXPECT_THROW(reader->GetString("name"), DbError);
    EXPECT_THROW(reader->GetInt64("amount"), DbError);
    EXPECT_THROW(reader->GetDateTime("at"), DbError);
}

TEST_F(MysqlDbAccessTest, ValuesWithQuotesBackslashesAndSemicolonsAreStoredAndReadBackUnchanged) {
    // The text with the NUL byte is built with its length, 3 + 1 + 4 = 8, because a plain literal
    // would end at the NUL. Each value also goes into uid, so it must fit in 64 characters.
    const std::vector<std::string> values = {
        "it's", "say \"hi\"", "back\\slash\\", "a;b;c;", "'); DROP TABLE `t_items`; --", "`tick`",
        "%_like_%", "line\nbreak\ttab", std::string("nul\0byte", 8), "钻石;元宝,100|&", "",
    };
    int id = 1;
    for (const auto& value : values) {
        access_->InsertInto("t_items", {std::to_string(id), "1", value, value, "0", "2022-01-01 00:00:00", value});
        ++id;
    }
    // The ids start again at 1 and follow the same order, so each value is expected under the id
    // it was inserted with.
    id = 1;
    for (const auto& value : values) {
        SCOPED_TRACE(id);
        const auto reader = access_->Select("t_items", "uid", value);  // the value is also a key
        ASSERT_TRUE(reader->Read());
        EXPECT_EQ(reader->GetInt32("id"), id);
        EXPECT_EQ(reader->GetString("name"), value);
        EXPECT_EQ(reader->GetString("note"), value);
        EXPECT_FALSE(reader->Read());
        ++id;
    }
    // All 11 rows are still there, which also shows that the DROP TABLE text was stored and not
    // run.
    EXPECT_EQ(AllIds().size(), values.size());
}

TEST_F(MysqlDbAccessTest, LongValuesOfVaryingLengthReadBackWhole) {
    // The lengths sit on both sides of 256, then grow beyond what a plain text column holds, then
    // fall to 17. A buffer that kept its size or content from the long row would show up in the
    // short one.
    const std::vector<std::size_t> lengths = {0, 255, 256, 257, 5000, 300000, 17};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        std::string note(lengths[i], 'x');
        // The last character differs by row, b for the 255 long note and g for the 17 long one, so
        // a cut or swapped value is noticed. Row 0 is empty and has no last character to set.
        if (!note.empty()) note.back() = static_cast<char>('a' + i);
        access_->InsertInto("t_items", {std::to_string(i), "1", "u", "n", "0", "2022-01-01 00:00:00", note});
    }
    const auto reader = access_->SelectOrderASC("t_items", "id");
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        ASSERT_TRUE(reader->Read());
        const std::string note = reader->GetString("note");
        ASSERT_EQ(note.size(), lengths[i]);
        if (!note.empty()) {
            EXPECT_EQ(note.back(), static_cast<char>('a' + i));
        }
        EXPECT_EQ(reader->GetString("uid"), "u");
    }
}

TEST_F(MysqlDbAccessTest, UpdateIntoChangesOnlyTheRowsOfTheKey) {
    Insert(1, 1, "a");
    Insert(2, 1, "b");
    Insert(3, 2, "a");
    // Rows 1 and 3 carry the key and both get new values, so the count is 2 whether the server
    // counts matched or changed rows.
    const auto result = access_->UpdateInto("t_items", {"name", "amount"}, {"new", "42"}, "uid", "a");
    EXPECT_FALSE(result->HasRows());
    EXPECT_EQ(result->RecordsAffected(), 2);

    const auto reader = access_->SelectOrderASC("t_items", "id");
    std::vector<std::string> names;
    while (reader->Read()) names.push_back(reader->GetString("name") + "/" + reader->GetValueText("amount"));
    EXPECT_EQ(names, (std::vector<std::string>{"new/42", "n/0", "new/42"}));
}

TEST_F(MysqlDbAccessTest, UpdateTakesItsLengthFromTheValuesAndRefusesShorterColumns) {
    Insert(1, 1, "a");
    // An extra column name without a value is not used.
    access_->UpdateInto("t_items", {"name", "amount"}, {"only-name"}, "id", "1");
    auto reader = access_->Select("t_items", "id", "1");
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->GetString("name"), "only-name");
    EXPECT_EQ(reader->GetInt64("amount"), 0);

    // Two values for one column, or nothing to set at all, raise an error; the surplus value is
    // not dropped the way a surplus column name is.
    EXPECT_THROW(access_->UpdateInto("t_items", {"name"}, {"x", "5"}, "id", "1"), DbError);
    EXPECT_THROW(access_->UpdateInto("t_items", {}, {}, "id", "1"), DbError);
    reader = access_->Select("t_items", "id", "1");
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->GetString("name"), "only-name");  // nothing was sent
}

TEST_F(MysqlDbAccessTest, UpdateIntoMYSDNeedsBothKeys) {
    Insert(1, 1, "a");
    Insert(2, 2, "a");
    Insert(3, 1, "b");
    // Row 2 shares only the uid and row 3 only the par, so a statement that used just one of the
    // keys would change two rows.
    EXPECT_EQ(access_->UpdateIntoMYSD("t_items", {"name"}, {"x"}, "uid", "a", "par", "1")->RecordsAffected(), 1);
    const auto reader = access_->Select("t_items", "name", "x");
    EXPECT_EQ(Ids(reader), (std::vector<int>{1}));
}

TEST_F(MysqlDbAccessTest, DeleteJoinsConditionsWithOrAndDeleteTitleWithAnd) {
    // The flag picks DeleteTitle, which joins with AND, over Delete, which joins with OR; left
    // holds the ids that must remain.
    struct Case {
        bool all;
        std::vector<std::string> cols, values;
        std::vector<int> left;
    };
    // The rows are 1 (a, 1), 2 (b, 1), 3 (a, 2) and 4 (c, 3). For a and 2, OR removes 1 and 3 and
    // leaves 2 and 4, while AND removes only 3. For a and 1, OR removes 1, 2 and 3.
    const std::vector<Case> cases = {
        {false, {"uid"}, {"a"}, {2, 4}},
        {false, {"uid", "par"}, {"a", "2"}, {2, 4}},
        {false, {"uid", "par"}, {"a", "1"}, {4}},
        {true, {"uid", "par"}, {"a", "2"}, {1, 2, 4}},
        {true, {"uid"}, {"b"}, {1, 3, 4}},
        {true, {"uid", "par"}, {"zz", "1"}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.values) + (c.all ? " AND" : " OR"));
        // Without a key on the table, rows left by the previous case would stay beside the new
        // ones as duplicates.
        access_->DeleteContents("t_items");
        Insert(1, 1, "a");
        Insert(2, 1, "b");
        Insert(3, 2, "a");
        Insert(4, 3, "c");
        if (c.all) {
            access_->DeleteTitle("t_items", c.cols, c.values);
        } else {
            access_->Delete("t_items", c.cols, c.values);
        }
        EXPECT_EQ(AllIds(), c.left);
    }
}

TEST_F(MysqlDbAccessTest, DeleteContentsEmptiesTheTableAndSelectCountCountsRows) {
    for (int i = 1; i <= 3; ++i) Insert(i, 1, "a");
    auto count = access_->SelectCount("t_items");
    ASSERT_TRUE(count->Read());
    EXPECT_EQ(count->FieldCount(), 1);
    EXPECT_EQ(count->GetInt32(0), 3);

    EXPECT_EQ(access_->DeleteContents("t_items")->RecordsAffected(), 3);
    // Counting an empty table still gives one row, holding 0, so Read must succeed here too.
    count = access_->SelectCount("t_items");
    ASSERT_TRUE(count->Read());
    EXPECT_EQ(count->GetInt64(0), 0);
}

TEST_F(MysqlDbAccessTest, SelectWhereMatchesEveryConditionAndTextNumbersMatchNumericColumns) {
    Insert(1, 7, "u1");
    Insert(2, 8, "u1");
    Insert(3, 7, "u2");
    // The 7 travels as text and the server compares it with the int column. Rows 1 and 3 have par
    // 7, and the uid condition narrows that to row 1.
    EXPECT_EQ(Ids(access_->SelectWhere("t_items", {"uid", "par"}, {"=", "="}, {"u1", "7"})), (std::vector<int>{1}));
    EXPECT_EQ(Ids(access_->SelectWhere("t_items", {"par"}, {"="}, {"7"})), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(access_->SelectWhere("t_items", {"uid", "par"}, {"=", "<>"}, {"u1", "7"})), (std::vector<int>{2}));
    // Columns, operators and values belong together by position, so a list that is too short
    // raises an error instead of dropping a condition.
    EXPECT_THROW(access_->SelectWhere("t_items", {"uid", "par"}, {"="}, {"u1", "7"}), DbError);
    EXPECT_THROW(access_->SelectWhere("t_items", {"uid", "par"}, {"=", "="}, {"u1"}), DbError);
}

TEST_F(MysqlDbAccessTest, SelectComparesByEachOperatorOfTheList) {
    // Row i gets par i * 10, so the values run from 10 to 50, and the odd ids 1, 3 and 5 are named
    // odd.
    for (int i = 1; i <= 5; ++i) Insert(i, i * 10, "u" + std::to_string(i), i % 2 ? "odd" : "even");
    struct Case {
        std::string op, value;
        std::vector<int> ids;
    };
    // LIKE on the int column works on the digits of the number: 3% matches only 30, and %0 matches
    // all five. The operator is accepted in lower case as well.
    const std::vector<Case> cases = {
        {"=", "30", {3}},   {"<>", "30", {1, 2, 4, 5}}, {"<", "30", {1, 2}},     {"<=", "30", {1, 2, 3}},
        {">", "30", {4, 5}}, {">=", "30", {3, 4, 5}},    {"LIKE", "3%", {3}},      {"like", "%0", {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        EXPECT_EQ(Ids(access_->Select("t_items", "par", c.op, c.value)), c.ids);
    }
    EXPECT_EQ(Ids(access_->Select("t_items", "name", "odd")), (std::vector<int>{1, 3, 5}));
}

TEST_F(MysqlDbAccessTest, NamesAndOperatorsOutsideTheRulesAreRefusedBeforeAnythingIsSent) {
    Insert(1, 1, "a");
    // Names cannot be bound as parameters, so they become part of the statement text and have to
    // pass a check first. The last one has 70 characters, more than the 64 MySQL allows. Each is
    // tried as a table, as a key column and as a column to set.
    const std::vector<std::string> badNames = {"t`items", "t_items; DROP TABLE x", "t items", "", "t'", "a.b",
                                               "x--", std::string(70, 'a')};
    for (const auto& name : badNames) {
        SCOPED_TRACE(name);
        EXPECT_THROW(access_->ReadFullTable(name), DbError);
        EXPECT_THROW(access_->Select("t_items", name, "1"), DbError);
        EXPECT_THROW(access_->UpdateInto("t_items", {name}, {"1"}, "id", "1"), DbError);
    }
    // MySQL itself knows != and IN, but the accepted list does not contain them; inequality is
    // written as <>.
    for (const std::string op : {"==", "OR", "= 1 OR 1 =", "!=", "", "IN"}) {
        SCOPED_TRACE(op);
        EXPECT_THROW(access_->Select("t_items", "id", op, "1"), DbError);
    }
    // Column types are statement text too. An unclosed bracket, a DEFAULT clause and an empty type
    // are refused, while a form such as int NOT NULL passes in the CreateTable test.
    for (const std::string type : {"int); DROP TABLE t_items; --", "varchar(10", "text DEFAULT 'x'", ""}) {
        SCOPED_TRACE(type);
        EXPECT_THROW(access_->CreateTable("t_new", {"a"}, {type}), DbError);
    }
    // Names in other scripts and with digits pass.
    EXPECT_EQ(MysqlDbAccess::QuoteIdentifier("称号中心"), "`称号中心`");
    EXPECT_EQ(MysqlDbAccess::QuoteIdentifier("lao_hero_Title2"), "`lao_hero_Title2`");
    // The table and its single row are still there after all the refused calls.
    EXPECT_EQ(AllIds(), (std::vector<int>{1}));
}

TEST_F(MysqlDbAccessTest, SelectTimeFindsTheRowsOfTheServersCurrentDay) {
    // The session's clock stands still at noon, so the day read here is the day the select sees,
    // whenever the test runs.
    access_->ExecuteQuery("SET timestamp = UNIX_TIMESTAMP(CONCAT(CURDATE(), ' 12:00:00'))");
    auto now = access_->QueryTime();
    ASSERT_EQ(now->FieldCount(), 1);
    ASSERT_TRUE(now->Read());
    // The time is copied out before the inserts below, because each of them is a statement on
    // access_ and disposes this reader.
    const engine::DateTime today = now->GetDateTime(0);
    EXPECT_FALSE(now->Read());

    const auto row = [&](int id, const engine::DateTime& at) {
        access_->InsertInto("t_items", {std::to_string(id), "1", "u", "n", "0", at.ToString(), ""});
    };
    // The rows hold the time just read, the same time a day earlier, the midnight that begins
    // today and the midnight that begins tomorrow. Rows 1 and 3 are expected, so a day includes
    // its first midnight and excludes the next.
    row(1, today);
    row(2, today.AddDays(-1));
    row(3, today.Date());
    row(4, today.AddDays(1).Date());
    EXPECT_EQ(Ids(access_->SelectTime("t_items", "at")), (std::vector<int>{1, 3}));
    // Lets the session's clock run again; the setting never applied to other connections.
    access_->ExecuteQuery("SET timestamp = DEFAULT");
}

TEST_F(MysqlDbAccessTest, SelectOrderSortsAscendingAndDescending) {
    // The insertion order 2, 3, 1 is neither of the expected orders, so an unsorted result fails
    // both checks.
    Insert(2, 1, "b");
    Insert(3, 1, "c");
    Insert(1, 1, "a");
    EXPECT_EQ(Ids(access_->SelectOrderASC("t_items", "uid")), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(access_->SelectOrderDESC("t_items", "uid")), (std::vector<int>{3, 2, 1}));
}

TEST_F(MysqlDbAccessTest, CreateTableMakesTheColumnsInOrder) {
    // The fixture does not rebuild this table, so one left behind would bring its old columns and
    // rows into the test.
    testsupport::Database().RunSql("DROP TABLE IF EXISTS `t_created`;");
    // The name when is a reserved word in MySQL and works as a column only if the statement quotes
    // it.
    const auto created = access_->CreateTable("t_created", {"k", "v", "when"}, {"varchar(32)", "int NOT NULL", "datetime"});
    EXPECT_FALSE(created->HasRows());
    access_->InsertInto("t_created", {"key", "-5", "2023-02-28 23:59:59"});
    const auto reader = access_->ReadFullTable("t_created");
    ASSERT_EQ(reader->FieldCount(), 3);
    EXPECT_EQ(reader->GetName(2), "when");
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->GetInt32("v"), -5);
    EXPECT_EQ(reader->GetDateTime("when").ToString(), "2023-02-28 23:59:59");
    EXPECT_THROW(access_->CreateTable("t_created2", {"a", "b"}, {"int"}), DbError);
}

TEST_F(MysqlDbAccessTest, EveryStatementDisposesThePreviousReaderOfTheSameObjectOnly) {
    Insert(1, 1, "a");
    Insert(2, 1, "b");
    // This object has its own connection, and its reader is kept open across the statements on
    // access_ to show that they do not reach it.
    auto other = testsupport::Database().Connect();
    const auto otherReader = other->ReadFullTable("t_items");

    const auto first = access_->ReadFullTable("t_items");
    ASSERT_TRUE(first->Read());  // one row still unread
    const auto second = access_->Select("t_items", "id", "2");
    // Holding the pointer keeps the reader object but not its result: IsDisposed still answers,
    // while Read, GetInt32 and HasRows throw.
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_THROW(first->Read(), DbError);
    EXPECT_THROW(first->GetInt32("id"), DbError);
    EXPECT_THROW(first->HasRows(), DbError);
    EXPECT_EQ(access_->CurrentReader(), second);
    EXPECT_EQ(Ids(second), (std::vector<int>{2}));

    // A writing statement disposes too.
    access_->UpdateInto("t_items", {"name"}, {"z"}, "id", "1");
    EXPECT_THROW(second->Read(), DbError);

    // The reader of another object is untouched.
    EXPECT_EQ(Ids(otherReader), (std::vector<int>{1, 2}));

    // A statement that fails has disposed the previous reader as well.
    const auto third = access_->ReadFullTable("t_items");
    EXPECT_THROW(access_->ReadFullTable("t_missing"), DbError);
    EXPECT_THROW(third->Read(), DbError);
    // After a failure there is no current reader at all, so callers must expect null here and not
    // the disposed one.
    EXPECT_EQ(access_->CurrentReader(), nullptr);
}

TEST_F(MysqlDbAccessTest, AWritingStatementIsOnTheServerWhenItReturns) {
    // A second connection sees only committed rows, so each write must be committed by the time
    // its call returns, without a transaction left open.
    auto watcher = testsupport::Database().Connect();
    Insert(1, 1, "a");
    EXPECT_EQ(Ids(watcher->Select("t_items", "uid", "a")), (std::vector<int>{1}));
    access_->UpdateInto("t_items", {"uid"}, {"b"}, "id", "1");
    EXPECT_EQ(Ids(watcher->Select("t_items", "uid", "b")), (std::vector<int>{1}));
    access_->Delete("t_items", {"id"}, {"1"});
    EXPECT_FALSE(watcher->ReadFullTable("t_items")->HasRows());
}

TEST_F(MysqlDbAccessTest, ServerErrorsReachTheCallerAndTheConnectionGoesOn) {
    // The fixture's table has no key, so a separate one is needed to provoke a duplicate.
    testsupport::Database().RunSql("DROP TABLE IF EXISTS `t_keyed`; CREATE TABLE `t_keyed` (`k` int PRIMARY KEY);");
    access_->InsertInto("t_keyed", {"1"});
    try {
        access_->InsertInto("t_keyed", {"1"});
        FAIL() << "a duplicate key must raise";
    } catch (const DbError& e) {
        // MySQL reports a duplicate key as 1062. That is an error of the statement and not of the
        // connection, so the same object can go on.
        EXPECT_EQ(e.Code(), 1062u);
        EXPECT_FALSE(e.ConnectionLost());
    }
    try {
        access_->ReadFullTable("t_missing");
        FAIL() << "an unknown table must raise";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Code(), 1146u);
    }
    EXPECT_THROW(access_->InsertInto("t_keyed", {"1", "2"}), DbError);  // column count
    // MySQL refuses this text in strict SQL mode; in a lenient mode it would store 0 and only
    // warn.
    EXPECT_THROW(access_->InsertInto("t_keyed", {"x"}), DbError);       // failed conversion
    // This insert follows four failed statements on the same connection, and the count of 2 shows
    // that none of them left a row.
    access_->InsertInto("t_keyed", {"2"});
    auto count = access_->SelectCount("t_keyed");
    ASSERT_TRUE(count->Read());
    EXPECT_EQ(count->GetInt32(0), 2);
}

TEST_F(MysqlDbAccessTest, ASelectSeesColumnsAddedAfterItFirstRan) {
    Insert(1, 1, "a");
    EXPECT_EQ(access_->ReadFullTable("t_items")->FieldCount(), 7);
    // The change does not go through access_, which then runs the same select again. A result
    // layout remembered from the first run would still have 7 columns, where 8 are now expected.
    testsupport::Database().RunSql("ALTER TABLE `t_items` ADD COLUMN `extra` int NOT NULL DEFAULT 9;");
    const auto reader = access_->ReadFullTable("t_items");
    ASSERT_EQ(reader->FieldCount(), 8);
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->GetInt32("extra"), 9);
}

TEST_F(MysqlDbAccessTest, ExecuteQueryBindsItsValues) {
    Insert(1, 1, "it's");
    // Values are bound to the question marks from left to right: the first is appended to the uid,
    // the second is the key.
    const auto reader = access_->ExecuteQuery("SELECT `id`, CONCAT(`uid`, ?) AS `joined` FROM `t_items` WHERE `uid` = ?",
                                              {"; --", "it's"});
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->GetString("joined"), "it's; --");
    EXPECT_THROW(access_->ExecuteQuery("SELECT ?", {}), DbError);  // a value missing
}

TEST_F(MysqlDbAccessTest, AFailedOpenRaisesAtTheFirstStatementAndIsNotReconnected) {
    // Works on a copy, so the wrong password stays out of the setting that the other tests connect
    // with.
    db::DbConnectionSetting bad = testsupport::Database().Connection();
    bad.password = engine::Secret("not-the-password-8731");
    // The constructor does not throw on a failed open. It leaves an unopened object that keeps the
    // error text and code, and its statements raise later.
    MysqlDbAccess refused(bad);
    EXPECT_FALSE(refused.IsOpen());
    EXPECT_NE(refused.LastOpenError(), "");
    EXPECT_EQ(refused.LastOpenError().find("not-the-password-8731"), std::string::npos);
    EXPECT_EQ(refused.LastOpenErrorCode(), 1045u);
    // Both attempts must raise the code of the failed open, 1045 for access denied, so the first
    // one neither clears nor replaces it. The password may not appear in any of the messages.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            refused.QueryTime();
            FAIL() << "a statement on an unopened connection must raise";
        } catch (const DbError& e) {
            EXPECT_EQ(e.Code(), 1045u);
            EXPECT_EQ(std::string(e.what()).find("not-the-password-8731"), std::string::npos);
        }
    }

    db::DbConnectionSetting nowhere = testsupport::Database().Connection();
    nowhere.port = 1;  // nothing listens there
    nowhere.nodes.clear();
    MysqlDbAccess unreachable(nowhere);
    EXPECT_FALSE(unreachable.IsOpen());
    EXPECT_THROW(unreachable.ReadFullTable("t_items"), DbError);

    // A key the connection text does not know counts as a failed open, and the error names that
    // key.
    MysqlDbAccess malformed(std::string_view("server=127.0.0.1;colour=blue"));
    EXPECT_FALSE(malformed.IsOpen());
    EXPECT_NE(malformed.LastOpenError().find("colour"), std::string::npos);
    EXPECT_THROW(malformed.QueryTime(), DbError);
}

TEST_F(MysqlDbAccessTest, TheConnectionTextAndTheDefaultSettingConstructorsOpen) {
    const auto& setting = testsupport::Database().Connection();
    const std::string text = "Server=" + setting.host + ";Port=" + std::to_string(setting.port) +
                             ";Database=" + setting.database + ";User ID=" + setting.user + ";Password='" +
                             setting.password.Reveal() + "';";
    // The braces are needed: with round brackets this line would declare a function taking a
    // string_view parameter named text.
    MysqlDbAccess fromText{std::string_view(text)};
    ASSERT_TRUE(fromText.IsOpen()) << fromText.LastOpenError();
    EXPECT_EQ(fromText.LastOpenError(), "");
    EXPECT_TRUE(fromText.QueryTime()->HasRows());

    // The fixture made the test database the default setting.
    MysqlDbAccess fromDefault("ignored", "ignored");
    ASSERT_TRUE(fromDefault.IsOpen()) << fromDefault.LastOpenError();
    EXPECT_TRUE(fromDefault.ReadFullTable("t_items") != nullptr);

    // Built without arguments, the object has no connection, even though a default setting exists
    // at this point.
    MysqlDbAccess none;
    EXPECT_FALSE(none.IsOpen());
    EXPECT_THROW(none.QueryTime(), DbError);
}

TEST_F(MysqlDbAccessTest, CloseSqlConnectionDisposesTheReaderAndEndsTheConnection) {
    Insert(1, 1, "a");
    const auto reader = access_->ReadFullTable("t_items");
    access_->CloseSqlConnection();
    EXPECT_THROW(reader->Read(), DbError);
    EXPECT_EQ(access_->CurrentReader(), nullptr);
    // Closing is final for the object: a later statement raises and does not open a new
    // connection.
    EXPECT_THROW(access_->ReadFullTable("t_items"), DbError);
    access_->CloseSqlConnection();  // twice is harmless
}

TEST_F(MysqlDbAccessTest, ALostConnectionRaisesAndStaysLost) {
    auto id = access_->ExecuteQuery("SELECT CONNECTION_ID()");
    ASSERT_TRUE(id->Read());
    // The id is taken as text for the KILL statement and copied now, since the insert below
    // disposes this reader.
    const std::string connectionId = id->GetValueText(0);
    Insert(1, 1, "a");  // a cached statement that will meet the dead connection

    auto killer = testsupport::Database().Connect();
    db::SqlScript::Run(*killer, "KILL CONNECTION " + connectionId, "kill");

    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            // The insert meets the dead connection first, then two selects do, and each must
            // report the loss. The check after the loop finds row 1 alone, so the insert of row 2
            // was not quietly repeated on a new connection.
            if (attempt == 0) {
                Insert(2, 1, "b");
            } else {
                access_->ReadFullTable("t_items");
            }
            FAIL() << "a statement on a killed connection must raise";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.ConnectionLost()) << e.what();
        }
    }
    // A new object works.
    EXPECT_EQ(Ids(testsupport::Database().Connect()->ReadFullTable("t_items")), (std::vector<int>{1}));
}

// Objects over the shared connection: one server session, their own readers and closes, and a
// fresh session for the next object once the shared one is lost.
TEST_F(MysqlDbAccessTest, SharedObjectsUseOneSessionKeepTheirReadersAndReconnectAfterALoss) {
    Insert(1, 1, "a");
    const db::DbConnectionSetting& setting = testsupport::Database().Connection();
    // The server's connection id tells whether two objects talk through the same session. The
    // query disposes the current reader of the object it is given.
    auto sessionOf = [](MysqlDbAccess& a) {
        auto r = a.ExecuteQuery("SELECT CONNECTION_ID()");
        r->Read();
        return r->GetValueText(0);
    };
    auto first = MysqlDbAccess::Shared(setting);
    auto second = MysqlDbAccess::Shared(setting);
    ASSERT_TRUE(first->IsOpen());
    ASSERT_TRUE(second->IsOpen());
    EXPECT_TRUE(first->SharesConnection());
    const std::string session = sessionOf(*first);
    EXPECT_EQ(sessionOf(*second), session);

    // A statement of one object leaves the other's reader readable.
    const auto kept = first->ReadFullTable("t_items");
    second->ReadFullTable("t_items");
    ASSERT_TRUE(kept->Read());
    EXPECT_EQ(kept->GetInt32("id"), 1);

    // Closing one object leaves the connection to the other.
    first->CloseSqlConnection();
    EXPECT_THROW(first->ReadFullTable("t_items"), DbError);
    EXPECT_EQ(Ids(second->ReadFullTable("t_items")), (std::vector<int>{1}));
    // The answer depends on who uses the connection now, not on how the object was made: with the
    // first object closed, the second is alone.
    EXPECT_FALSE(second->SharesConnection());

    // The fixture's object has a session of its own, so it can end the shared one and stay usable.
    db::SqlScript::Run(*access_, "KILL CONNECTION " + session, "kill");
    // The object that runs into the loss gets the error; the one made after it is given a new
    // session.
    EXPECT_THROW(second->ReadFullTable("t_items"), DbError);
    auto third = MysqlDbAccess::Shared(setting);
    EXPECT_NE(sessionOf(*third), session);
    EXPECT_EQ(Ids(third->ReadFullTable("t_items")), (std::vector<int>{1}));
}

TEST_F(MysqlDbAccessTest, ScriptsRunEveryStatementAndNameTheOneThatFails) {
    // The semicolon inside 'a;b' must not split the first statement, and the doubled quote stands
    // for a single one. The result of the SELECT is passed over, and the closing comment is no
    // statement of its own.
    db::SqlScript::Run(*access_, R"(
        INSERT INTO `t_items` VALUES (1, 1, 'a;b', 'it''s', 0, NULL, NULL);
        INSERT INTO `t_items` VALUES (2, 1, 'c', 'd', 0, NULL, NULL);
        SELECT 1;
        -- a trailing comment
    )", "two.sql");
    EXPECT_EQ(AllIds(), (std::vector<int>{1, 2}));
    // A script with nothing but white space runs no statement and raises no error.
    db::SqlScript::Run(*access_, "  \n", "empty.sql");
    try {
        db::SqlScript::Run(*access_, "DELETE FROM `t_items` WHERE `id` = 1; SELECT * FROM `t_nowhere`; DELETE FROM `t_items`;",
                           "broken.sql");
        FAIL() << "the second statement must fail";
    } catch (const DbError& e) {
        // The error keeps the server's code and adds the script's name and the position of the
        // statement, counted from 1.
        EXPECT_EQ(e.Code(), 1146u);
        EXPECT_NE(std::string(e.what()).find("broken.sql, statement 2"), std::string::npos) << e.what();
    }
    EXPECT_EQ(AllIds(), (std::vector<int>{2}));  // the first statement stayed, the third did not run
    // Prepared statements work as before, and a ";" inside a value is still only a value.
    EXPECT_EQ(Ids(access_->Select("t_items", "uid", "c; DELETE FROM t_items")), std::vector<int>{});
    EXPECT_EQ(AllIds(), (std::vector<int>{2}));
}

} // namespace
