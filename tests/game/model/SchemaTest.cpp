// The schema on the real server: every table the game names, keys, exact text comparison, loading
// twice, and the rows that the game's operations insert positionally (their value lists as the
// operations build them) with the columns those operations then read or update by name.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "db/MysqlDbAccess.h"
#include "db/SqlScript.h"
#include "support/TestDatabase.h"

namespace {

// The account and hero ids differ so that swapped columns show up, as in the WornList row.
// SkillList deliberately carries the account id in both places.
constexpr const char* kUid = "0123456789abcdef0123456789abcdef";
constexpr const char* kHero = "fedcba9876543210fedcba9876543210";

// The tests of a suite share one connection, and rows stay in the database from one test to the
// next. A test that counts or looks up rows therefore empties its table first.
class SchemaTest : public testing::Test {
protected:
    // Runs once per suite, not once per test. WrittenRowTest inherits it and so opens a connection
    // of its own after this suite has closed the first one.
    static void SetUpTestSuite() { access_ = testsupport::Database().Connect(); }
    static void TearDownTestSuite() { access_.reset(); }

    // Limited to the schema the connection is using. A set makes the later comparison independent
    // of the order in which the server lists the tables.
    std::set<std::string> TableNames() {
        std::set<std::string> names;
        auto reader = access_->ExecuteQuery(
            "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()");
        while (reader->Read()) names.insert(reader->GetString(0));
        return names;
    }

    static std::unique_ptr<db::MysqlDbAccess> access_;
};

// Null outside a running suite: it is filled in SetUpTestSuite and released in TearDownTestSuite.
std::unique_ptr<db::MysqlDbAccess> SchemaTest::access_;

// Every table the game's statements name, spelled as they spell it (some in two cases, which the
// server, running with lower_case_table_names=1, treats as one table).
const char* const kNamedTables[] = {
    // account
    "user_tap", "user", "User_Base", "user_base", "user_console", "User_Console",
    // heroes and items
    "user_base_hero", "lao_hero_equip", "lao_bag_equip", "lao_house_equip", "lao_bag_consumables",
    "lao_hero_skill", "lao_hero_Title", "lao_hero_title", "lao_specialgoods_bag", "Bag_Animal_Ring",
    "Hero_Animal_Ring", "user_gem", "wing", "bag_suits", "user_books",
    // settings and progress
    "Base_BattleSetting", "HideMapSetting", "anto_setting", "User_OffLineSetting", "HangUp", "user_HangUp",
    "user_setting", "user_mapsetting", "user_map_time", "user_achieve", "user_pets", "UserPet", "userpet",
    "petuplv", "user_title", "usersignininfo", "user_extract", "usermilitaryexploits",
    "usermilitaryexploitstaskList", "user_exchange", "user_silvercoin", "silvercoinstatistics",
    "sumjournal", "journal", "advertising", "user_greentasknew", "sevendaysignactivity",
    "welfareactivitytask", "user_store_state", "threedayluxurygift", "user_base_risk_values", "mysd_count",
    "user_maxtotalpower",
    // shared
    "onlinestores1", "boss_list", "boss_copy1", "boss_list_sum", "user_ranking", "txdy_db",
    "specialgoods_info", "Exchange", "exchange", "db_gh", "user_gh", "mysd", "usermilitaryexploitstask",
    // base
    "versions", "base_openbool", "user_par_test", "db_lv", "db_stditems", "db_achieve", "DB_Magic",
    "DB_Monster", "db_map_base_list", "db_map_monster_time", "db_base_chenghao", "db_tz", "reincarnation",
    "db_hands", "DB_Collection", "Store", "MilitaryExploitsStore", "extractlist", "db_base_risks",
    "specialgoods_Pool", "festivalactivity", "totalgreentaskbase", "welfareactivity_tasklist", "vipstore",
    // logs
    "loglist", "record", "Debug", "user_lib",
    // cloud archive
    "Bag_Base", "Bag_Equip", "Bag_House", "Bag_Consumables", "hero_skill", "Hero_Skill", "hero_Title",
};

TEST_F(SchemaTest, EveryTableTheGameNamesCanBeRead) {
    for (const char* table : kNamedTables) {
        // Adds the table's name to a failure. As the check below does not stop the test, one run
        // reports every unreadable table.
        SCOPED_TRACE(table);
        EXPECT_NO_THROW(access_->ReadFullTable(table));
    }
}

TEST_F(SchemaTest, EveryTableHasAPrimaryKey) {
    std::vector<std::string> withoutKey;
    // Lists the tables for which no primary key constraint is recorded, so a table added to the
    // schema later is covered without being named here.
    auto reader = access_->ExecuteQuery(
        "SELECT t.TABLE_NAME FROM information_schema.TABLES t WHERE t.TABLE_SCHEMA = DATABASE() AND NOT EXISTS ("
        "SELECT 1 FROM information_schema.TABLE_CONSTRAINTS c WHERE c.TABLE_SCHEMA = t.TABLE_SCHEMA "
        "AND c.TABLE_NAME = t.TABLE_NAME AND c.CONSTRAINT_TYPE = 'PRIMARY KEY')");
    while (reader->Read()) withoutKey.push_back(reader->GetString(0));
    // The streamed message is evaluated only when the check fails, which means the list has at
    // least one entry, so front() is not called on an empty vector.
    EXPECT_TRUE(withoutKey.empty()) << "first table without a primary key: " << withoutKey.front();
}

// Loading the schema files over a loaded schema changes no table and keeps the rows.
TEST_F(SchemaTest, LoadingTheSchemaAgainKeepsTablesAndRows) {
    const std::set<std::string> before = TableNames();
    // Leaves exactly one known row, so that the final checks can tell a lost row from an added
    // one.
    access_->DeleteContents("versions");
    access_->InsertInto("versions", {"0", "0.2022.50", "2"});

    db::SqlScript::RunFolder(*access_, testsupport::Database().SourceDir() / "db" / "schema");

    EXPECT_EQ(TableNames(), before);
    auto reader = access_->ReadFullTable("versions");
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(reader->GetString("Version"), "0.2022.50");
    // A second row would mean that loading the schema had inserted data of its own or repeated the
    // existing row.
    EXPECT_FALSE(reader->Read());
}

// Names and codes are keys the game compares exactly: letter case, full-width forms and the
// characters beyond the basic plane are told apart.
TEST_F(SchemaTest, TextKeysCompareExactly) {
    // The first three differ only in their first letter: capital, small and full-width. The last
    // two differ only in a character beyond the basic plane, and some collations, such as
    // utf8mb4_general_ci, treat all of those as equal.
    const std::vector<std::string> names = {"Quorvane榜一", "quorvane榜一", "Ｑuorvane榜一", "𠮷野", "𡈽野"};
    access_->DeleteContents("user_title");
    for (const std::string& name : names) {
        std::vector<std::string> row = {"0", kUid, "1", name, name};
        // The insert is positional and needs a value for each column, so the five values that
        // matter are padded with zeros to the table's 29 columns.
        row.resize(29, "0");
        access_->InsertInto("user_title", row);
    }
    for (const std::string& name : names) {
        // Searches by show_name and checks Name, which was given the same text. With a collation
        // that ignores case, the first name would also find the second row and the count would be
        // 2.
        auto reader = access_->SelectWhere("user_title", {"uid", "par", "show_name"}, {"=", "=", "="}, {kUid, "1", name});
        int rows = 0;
        while (reader->Read()) {
            ++rows;
            EXPECT_EQ(reader->GetString("Name"), name);
        }
        EXPECT_EQ(rows, 1) << name;
    }

    access_->DeleteContents("Exchange");
    // The code is stored in capitals and searched in small letters below; a match would let a
    // player's differently typed code pass as this one.
    access_->InsertInto("Exchange", {"0", "金币", "ABC", "金币", "100", "1", "0", ""});
    auto reader = access_->Select("Exchange", "inputvalue", "abc");
    EXPECT_FALSE(reader->Read());
}

// The archived titles have no row number of their own; every title of an account is kept.
TEST_F(SchemaTest, ArchivedTitlesOfOneAccountAreAllKept) {
    access_->DeleteContents("hero_Title");
    for (const char* name : {"一次转生", "二次转生"}) {
        // The two rows are alike in account, hero and all numbers and differ only in the name. A
        // key built from the account and hero alone would refuse the second insert.
        std::vector<std::string> row = {kUid, kHero, "1", "1", "1", "1", "1", "1", "1", "1", name};
        row.resize(22, "3");
        access_->InsertInto("hero_Title", row);
    }
    auto reader = access_->Select("hero_Title", "id", kUid);
    std::vector<std::string> names;
    while (reader->Read()) names.push_back(reader->GetString("Name"));
    // Vectors are compared in order, so the titles must also come back in the order in which they
    // were inserted.
    EXPECT_EQ(names, (std::vector<std::string>{"一次转生", "二次转生"}));
}

// A row as an operation inserts it (values in order, the first 0 numbered by the server) and the
// columns that operation or a later one reads or updates by name.
struct WrittenRow {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores, as GoogleTest requires.
    const char* name;
    const char* table;
    // Positional, so there must be one value per table column; the test compares this count with
    // the number of columns read back.
    std::vector<std::string> values;
    // The column and value used to find the row again. They must match exactly one row.
    const char* key;
    const char* keyValue;
    // Column names with the text expected in each. It may be a subset of the columns, or empty, in
    // which case the test checks just that the row exists and has the right number of columns.
    std::vector<std::pair<const char*, const char*>> columns;
};

// Must stay above kWrittenRows: objects in one source file are initialised in the order of their
// definitions, and the OwnedTitle row copies these strings while it is being built.
const std::string kUserTitleRow[] = {"0", kUid, "7", "第一战士", "第一战士", "70", "19", "5", "6", "7", "8",
                                     "9", "10", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                     "11", "21", "22", "23", "24", "28"};

// Some values also test the column type: the damage 3000000000 is beyond a signed 32-bit integer,
// and the used code "ABC " must keep its trailing blank. FreeText and RemoteLog are looked up by
// id 1, which relies on the numbering being restarted before each insert.
const WrittenRow kWrittenRows[] = {
    {"AccountLink", "user_tap", {"0", "7", "tap-object-id", kUid, "ab3cd"}, "Tapid", "tap-object-id",
     {{"par", "7"}, {"Uid", kUid}}},
    {"LoginNumber", "user", {"0", "7", kUid, "4242", "0"}, "uid", kUid, {{"par", "7"}, {"Cheating", "4242"}}},
    {"BagList", "lao_bag_equip", {"0", "7", kUid, "1", ""}, "userid", kUid, {{"par", "7"}, {"value", ""}}},
    {"WarehouseList", "lao_house_equip", {"0", "7", kUid, "1", ""}, "userid", kUid, {{"value", ""}}},
    {"ConsumablesList", "lao_bag_consumables", {"0", "7", kUid, "1", ""}, "userid", kUid, {{"value", ""}}},
    {"SkillList", "lao_hero_skill", {"0", "7", kUid, kUid, "1", ""}, "userid", kUid,
     {{"heroid", kUid}, {"value", ""}}},
    {"WornList", "lao_hero_equip", {"0", "7", kUid, kHero, ""}, "userid", kUid, {{"heroid", kHero}, {"value", ""}}},
    {"TitleList", "lao_hero_title", {"0", "7", kUid, ""}, "userid", kUid, {{"par", "7"}, {"value", ""}}},
    {"MapStates", "user_map_time", {"0", "7", kUid, "1", ""}, "userid", kUid, {{"par", "7"}, {"value", ""}}},
    {"Ranking", "user_ranking", {"0", "7", ""}, "ranking_server", "7", {{"Ranking_value", ""}}},
    {"OwnedTitle", "user_title", {std::begin(kUserTitleRow), std::end(kUserTitleRow)}, "show_name", "第一战士",
     {{"par", "7"}, {"Name", "第一战士"}, {"StdMode", "70"}, {"DuraMax", "10"}, {"Ac", "1"}, {"hp", "11"},
      {"Value1", "21"}, {"Value8", "28"}, {"reserved", "8"}}},
    {"GuildMember", "user_gh", {"0", kUid, "战士甲", "7", "300", "0", "500,1,10,10,10,10,20"}, "uid", kUid,
     {{"par", "7"}, {"attack", "300"}, {"attack2", "0"}, {"check", "500,1,10,10,10,10,20"}}},
    {"FateRolls", "mysd_count", {"0", "战士甲", kUid, "7", "1"}, "uid", kUid, {{"par", "7"}, {"count", "1"}}},
    {"ShopCounters", "user_setting", {"0", kUid, "战士甲", "7", "3,0,0,0,0,0,0,0,10"}, "uid", kUid,
     {{"par", "7"}, {"SdSet", "3,0,0,0,0,0,0,0,10"}}},
    {"MapCounters", "user_mapsetting", {"0", kUid, "战士甲", "7", "0,0,0,0,0"}, "uid", kUid,
     {{"par", "7"}, {"MapSet", "0,0,0,0,0"}}},
    {"SilverCounters", "user_silvercoin", {"0", kUid, "7", "战士甲", "500", "600"}, "uid", kUid,
     {{"par", "7"}, {"SilverCount", "500"}, {"silverCoin", "600"}}},
    {"YuanbaoMovement", "journal", {"0", kUid, "2023/5/6 7:08:09", "购买秘宝十抽奖", "0", "90"}, "uid", kUid,
     {{"reason", "购买秘宝十抽奖"}, {"income", "0"}, {"spent", "90"}}},
    {"Ledger", "loglist", {"0", "7", kUid, "2023/5/6 7:08:09 金币 100总 2000"}, "uid", kUid, {{"par", "7"}}},
    {"FreeText", "record", {"0", "0123 3( 1200)"}, "id", "1", {}},
    {"RemoteLog", "Debug", {"0", "执行断线重连"}, "id", "1", {}},
    {"Redemption", "user_lib", {"0", kUid, "战士甲", "7", "2023-05-06 07:08:09 礼包 : 金币 100 proptype:"},
     "uid", kUid, {{"par", "7"}}},
    {"FormerPower", "user_maxtotalpower", {"0", "7", "战士甲", kUid, "2023-05-06 07:08:09", "9000"}, "uid", kUid,
     {{"par", "7"}}},
    {"BossDamage", "boss_list", {"0", kUid, "战士甲", "3000000000", "Saturday, May 6, 2023 7:08:09 AM", "1"},
     "uid", kUid, {{"damage", "3000000000"}, {"time", "Saturday, May 6, 2023 7:08:09 AM"}, {"number", "1"}}},
    {"BossFight", "boss_list_sum", {"0", kUid, "战士甲", "250", "Saturday, May 6, 2023 7:08:09 AM", "5"}, "uid",
     kUid, {{"damage", "250"}, {"number", "5"}}},
    {"UsedCodes", "user_exchange", {"0", kUid, "ABC "}, "useuid", kUid, {{"alreadids", "ABC "}}},
    {"SevenDaySign", "sevendaysignactivity", {"0", kUid, "0", ""}, "useruid", kUid,
     {{"progress", "0"}, {"lasttime", ""}}},
    {"VipStoreState", "user_store_state", {"0", kUid, "火球*1,50,3,5,3;", "0 0 0 0 0 0 0 0 0"}, "useruid", kUid,
     {{"store_value", "火球*1,50,3,5,3;"}, {"store_crt_state", "0 0 0 0 0 0 0 0 0"}}},
    {"EventCode", "exchange", {"0", "礼包", "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f", "uid", "技能碎片", "1", "10", "限时活动"},
     "inputvalue", "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f",
     {{"type", "礼包"}, {"ExchangeNumber", "技能碎片"}, {"Download", "1"}, {"PropLv", "10"}, {"PropType", "限时活动"}}},
};

// GoogleTest finds this function by its name and argument type and prints the short name instead
// of the raw bytes of the row.
void PrintTo(const WrittenRow& row, std::ostream* os) { *os << row.name; }

// Takes the shared connection from SchemaTest and adds the row as the parameter, so each row runs
// and fails as a test of its own.
class WrittenRowTest : public SchemaTest, public testing::WithParamInterface<WrittenRow> {};

TEST_P(WrittenRowTest, RowKeepsItsValuesInTheNamedColumns) {
    const WrittenRow& row = GetParam();
    access_->DeleteContents(row.table);
    // Deleting rows does not set the server's counter back, so it is restarted here and the
    // inserted row gets number 1. The table must be empty by then, because the counter cannot go
    // below a number still in use. An identifier cannot be a bound parameter, hence the quoting.
    access_->ExecuteQuery(std::string("ALTER TABLE ") + db::MysqlDbAccess::QuoteIdentifier(row.table) +
                          " AUTO_INCREMENT = 1");
    access_->InsertInto(row.table, row.values);
    auto reader = access_->Select(row.table, row.key, row.keyValue);
    // Stops the test when no row is found, since the checks below read from the current row.
    ASSERT_TRUE(reader->Read());
    EXPECT_EQ(static_cast<std::size_t>(reader->FieldCount()), row.values.size());
    // Reading by name what was inserted by position shows that the column order fits the
    // operation. For GuildMember, the fifth value, 300, must appear under "attack". Numbers are
    // compared as text, as they were given.
    for (const auto& [column, value] : row.columns) EXPECT_EQ(reader->GetValueText(column), value) << column;
    EXPECT_FALSE(reader->Read());
}

// Generates one test per row and names it after the row instead of its index, so inserting a row
// in the middle does not rename the others.
INSTANTIATE_TEST_SUITE_P(OperationRows, WrittenRowTest, testing::ValuesIn(kWrittenRows),
                         [](const testing::TestParamInfo<WrittenRow>& info) { return info.param.name; });

} // namespace
