// Row mappers of rows that the operations build themselves (titles, guild members, list rows,
// codes...), the mappers' treatment of NULL and malformed columns, the festival list reader and
// the table-name enumeration.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "db/DbError.h"
#include "db/DbReader.h"
#include "db/MysqlDbAccess.h"
#include "game/model/BasePar.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/ExchangeVO.h"
#include "game/model/FormatError.h"
#include "game/model/GreenhandGuide_UserVO.h"
#include "game/model/HeroVO.h"
#include "game/model/MySqlTableName.h"
#include "game/model/ReadDb.h"
#include "game/model/SevenDaySignVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/mysdVO.h"
#include "game/model/store_state_vo.h"
#include "game/model/user_map_setting_state_vo.h"
#include "game/model/user_pet_vo.h"
#include "support/TestDatabase.h"

namespace {

// Two different 32-character ids, so a mapper that takes the hero column for the owner column, or
// the reverse, fails a comparison in the list row tests.
constexpr const char* kUid = "0123456789abcdef0123456789abcdef";
constexpr const char* kHero = "fedcba9876543210fedcba9876543210";

using Values = std::vector<std::string>;

// Tests share one connection and, through it, the tables of the test database. Rows that one test
// inserts are not rolled back, so a test must not rely on a table's contents unless it has gone
// through Stored, which empties that table first.
class ReadDbTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, since Stored and Constant both dereference
    // access_. The matching teardown drops the connection at the end of the suite instead of
    // leaving it to static destruction at program exit.
    static void SetUpTestSuite() { access_ = testsupport::Database().Connect(); }
    static void TearDownTestSuite() { access_.reset(); }

    // SumSave is reset on both sides of a test, so that neither an earlier suite in the same
    // process nor this one hands its state on.
    void SetUp() override { Common::SumSave::ResetForTests(); }
    void TearDown() override { Common::SumSave::ResetForTests(); }

    // Empties the table, inserts the values positionally and stands on the row of `key`.
    std::shared_ptr<db::DbReader> Stored(const char* table, const Values& values, const char* key,
                                         const std::string& keyValue) {
        // The order matters: with the table emptied first, the inserted row is the only one that
        // the key can match. Values are positional, so each list in the tests has to follow the
        // column order of its table, including the leading "0" for the id.
        access_->DeleteContents(table);
        access_->InsertInto(table, values);
        auto reader = access_->Select(table, key, keyValue);
        // The mappers read the current row and do not advance to it, so the reader has to be moved
        // onto it here. An exception is used because the fatal ASSERT macros of GoogleTest work
        // only in functions returning void; it ends the test as failed.
        if (!reader->Read()) throw std::runtime_error(std::string("no row in ") + table);
        return reader;
    }

    // A one-row result made of program constants and bound values, for column contents that the
    // schema's tables do not allow (NULL, malformed texts).
    std::shared_ptr<db::DbReader> Constant(const std::string& select, const Values& values) {
        // The values are bound to the question marks in order, so their number and sequence must
        // match the placeholders in the select text.
        auto reader = access_->ExecuteQuery(select, values);
        if (!reader->Read()) throw std::runtime_error("no row");
        return reader;
    }

    static std::unique_ptr<db::MysqlDbAccess> access_;
};

std::unique_ptr<db::MysqlDbAccess> ReadDbTest::access_;

// An owned title as the title records insert it (29 values, the name twice), read by the
// player's title mapper and by the catalogue mapper.
TEST_F(ReadDbTest, OwnedTitleRowReadsThroughBothTitleMappers) {
    // The needs run from 1 to 11 and the last five values are 21 to 24 and 28, so two swapped
    // columns show up as a wrong number. The 28 belongs to value8, directly after value4.
    const Values row = {"0", kUid, "7", "神豪限时", "神豪限时", "20", "2023-05-01 00:00:00", "7", "1", "s", "r",
                        "1", "1", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "21", "22", "23", "24",
                        "28"};
    auto reader = Stored("user_title", row, "show_name", "神豪限时");
    TitleVO owned;
    ReadDb::ReadUserTitle(*reader, owned);
    EXPECT_EQ(owned.uid, kUid);
    EXPECT_EQ(owned.par, 7);
    EXPECT_EQ(owned.show_name, "神豪限时");
    EXPECT_EQ(owned.stdmode, "20");
    EXPECT_EQ(owned.Shape, "2023-05-01 00:00:00");
    EXPECT_EQ(owned.Quality, "7");
    EXPECT_EQ((std::vector<std::string>{owned.Anicount, owned.Source, owned.Reserved, owned.Looks, owned.DuraMax}),
              (std::vector<std::string>{"1", "s", "r", "1", "1"}));
    EXPECT_EQ((std::vector<int>{owned.NeedL1, owned.NeedL2, owned.NeedL3, owned.NeedL4, owned.NeedL5, owned.NeedL6,
                                owned.NeedL7, owned.NeedL8, owned.NeedL9, owned.NeedL10, owned.NeedL11}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ((std::vector<int>{owned.value1, owned.value2, owned.value3, owned.value4, owned.value8}),
              (std::vector<int>{21, 22, 23, 24, 28}));

    TitleVO catalogue;
    // Uses the same reader without another Read(), so this also relies on the first mapper leaving
    // the reader on its row.
    ReadDb::ReadDbTitle(*reader, catalogue);
    EXPECT_EQ(catalogue.show_name, "神豪限时");
    EXPECT_EQ(catalogue.Quality, "7");
    EXPECT_EQ(catalogue.NeedL11, 11);
    EXPECT_EQ(catalogue.uid, "");  // the catalogue mapper leaves the owner to its caller
}

TEST_F(ReadDbTest, GuildMemberAndFateRollRows) {
    // The last column is itself a comma list, but the mapper hands it over as one text in check,
    // without splitting it.
    auto member = Stored("user_gh", {"0", kUid, "战士甲", "7", "300", "1", "500,1,10,10,10,10,20"}, "uid", kUid);
    mysdVO self;
    ReadDb::ReadGHUserList(*member, self);
    EXPECT_EQ(self.uid, kUid);
    EXPECT_EQ(self.name, "战士甲");
    EXPECT_EQ(self.par, 7);
    EXPECT_EQ(self.attack, 300);
    EXPECT_EQ(self.attack2, 1);
    EXPECT_EQ(self.check, "500,1,10,10,10,10,20");

    // Here the name comes before the uid, the reverse of the guild member row above.
    auto rolls = Stored("mysd_count", {"0", "战士甲", kUid, "7", "4"}, "uid", kUid);
    mysdVO count;
    ReadDb::ReadUsermysdCount(*rolls, count);
    // The row was inserted with id 0, for which MySQL generates the next auto-increment value, so
    // the test can only expect a positive number.
    EXPECT_GT(count.id, 0);
    EXPECT_EQ(count.name, "战士甲");
    EXPECT_EQ(count.uid, kUid);
    EXPECT_EQ(count.par, 7);
    EXPECT_EQ(count.count, 4);
}

TEST_F(ReadDbTest, PerPlayerRowsOfTheRewardScreens) {
    // The overload of ReadDb::Read is chosen by the type of the record passed in, so that type has
    // to fit the table the reader came from.
    auto sign = Stored("sevendaysignactivity", {"0", kUid, "3", "2023-05-06 07:08:09"}, "useruid", kUid);
    SevenDaySignVO seven;
    ReadDb::Read(*sign, seven);
    EXPECT_EQ(seven.useruid, kUid);
    EXPECT_EQ(seven.progress, 3);
    EXPECT_EQ(seven.lastTime, "2023-05-06 07:08:09");
    EXPECT_EQ(seven.id, 0);  // not read

    auto store = Stored("user_store_state", {"0", kUid, "火球*1,50,3,5,3;", "0 1 0"}, "useruid", kUid);
    store_state_vo state;
    ReadDb::Read(*store, state);
    EXPECT_EQ(state.store_value, "火球*1,50,3,5,3;");
    EXPECT_EQ(state.store_crt_state, "0 1 0");

    auto guide = Stored("user_greentasknew", {"0", kUid, "3", "4", "5"}, "useruid", kUid);
    GreenhandGuide_UserVO progress;
    ReadDb::Read(*guide, progress);
    EXPECT_EQ(progress.useruid, kUid);
    EXPECT_EQ(progress.taskid, 3);
    EXPECT_EQ(progress.progress, 4);
    EXPECT_EQ(progress.taskorder, 5);
}

// An event code as the batch tool writes it.
TEST_F(ReadDbTest, RedeemCodeRowReadsItsReward) {
    // Exchange holds the plain word "uid" here, not a player's id, and ExchangeNumber holds an
    // item name, so both are compared as text, while Download and PropLv are read as numbers.
    auto reader = Stored("Exchange", {"0", "礼包", "0f0f", "uid", "技能碎片", "1", "10", "限时活动"}, "inputvalue",
                         "0f0f");
    ExchangeVO code;
    ReadDb::Read(*reader, code);
    EXPECT_EQ(code.type, "礼包");
    EXPECT_EQ(code.Exchange, "uid");
    EXPECT_EQ(code.ExchangeNumber, "技能碎片");
    EXPECT_EQ(code.Download, 1);
    EXPECT_EQ(code.PropLv, 10);
    EXPECT_EQ(code.PropType, "限时活动");
    EXPECT_EQ(code.inputvalue, "");  // the caller looked it up by its code
}

// The list rows as the starter kit makes them; the list text is copied unchanged, trailing ";"
// included, and the owner comes from the row.
TEST_F(ReadDbTest, ListRowsCopyOwnerAndListText) {
    const std::string list = "新手剑,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0;";
    auto bag = Stored("lao_bag_equip", {"0", "7", kUid, "1", list}, "userid", kUid);
    Bag_Base_VO bagRow;
    ReadDb::Base_Read(*bag, bagRow);
    // A bag row has no hero, so HeroUid carries the owner from userid. The same field of the same
    // type carries the hero's id when Base_equip_Read fills it below; code using a Bag_Base_VO
    // must know which mapper filled it.
    EXPECT_EQ(bagRow.HeroUid, kUid);
    EXPECT_EQ(bagRow.base_value, list);

    auto worn = Stored("lao_hero_equip", {"0", "7", kUid, kHero, list}, "userid", kUid);
    Bag_Base_VO wornRow;
    ReadDb::Base_equip_Read(*worn, wornRow);
    EXPECT_EQ(wornRow.HeroUid, kHero);
    EXPECT_EQ(wornRow.base_value, list);

    auto skills = Stored("lao_hero_skill", {"0", "7", kUid, kHero, "1", "火球,0,0,0,3;"}, "userid", kUid);
    SkillVO skillRow;
    ReadDb::Base_Skill_Read(*skills, skillRow);
    EXPECT_EQ(skillRow.HeroUid, kHero);
    EXPECT_EQ(skillRow.base_value, "火球,0,0,0,3;");

    // The text mixes commas, a blank, an ampersand, a bar and semicolons, and must come back
    // whole: taking it apart is not the mapper's job.
    const std::string maps = "1,2023-05-06 06:08:09,骷髅 0&;|1;";
    auto states = Stored("user_map_time", {"0", "7", kUid, "1", maps}, "userid", kUid);
    user_map_setting_state_vo stateRow;
    ReadDb::Base_Read(*states, stateRow);
    EXPECT_EQ(stateRow.base_value, maps);
}

TEST_F(ReadDbTest, HeroNameMayBeNullButNotTheMemberTime) {
    auto hero = Constant(
        "SELECT ? AS `useuid`, ? AS `HeroId`, NULL AS `Name`, 1 AS `Type`, 2 AS `Lv`, 3 AS `Exp`, "
        "4 AS `StatPoints`, 5 AS `SelectPos`",
        {kUid, kHero});
    HeroVO record;
    // Filled in beforehand to show that a NULL name overwrites the field with an empty text
    // instead of leaving the old value in place.
    record.Name = "旧名";
    ReadDb::Read(*hero, record);
    EXPECT_EQ(record.Name, "");
    EXPECT_EQ(record.SelectPos, 5);

    auto base = Constant(
        "SELECT ? AS `uid`, 1 AS `Money`, 2 AS `Evil`, 3 AS `Silver`, '4' AS `VIPDiamonds`, 5 AS `physical`, "
        "NULL AS `MemberTime`, 6 AS `BagPage`, 7 AS `MilitaryExploits`",
        {kUid});
    UserBaseVO account;
    // The mapper writes straight into the record, column by column, and does not undo anything
    // when it throws. With MemberTime NULL, VIPDiamonds and physical are already set while BagPage
    // keeps its default 2 instead of the row's 6, so after an exception the record is a mixture.
    EXPECT_THROW(ReadDb::Read(*base, account), db::DbError);
    EXPECT_FLOAT_EQ(account.VIPDiamonds, 4.0f);  // the columns before the failing one stay read
    EXPECT_EQ(account.physical, 5);
    EXPECT_EQ(account.BagPage, 2);  // untouched default
}

TEST_F(ReadDbTest, YuanbaoMustBeANumber) {
    // The column is present and not NULL, but its text cannot be converted, which gives a
    // FormatError and not the DbError of a NULL or missing column. An empty text counts as
    // malformed too, not as zero.
    for (const char* text : {"abc", ""}) {
        SCOPED_TRACE(text);
        auto base = Constant(
            "SELECT ? AS `uid`, 1 AS `Money`, 2 AS `Evil`, 3 AS `Silver`, ? AS `VIPDiamonds`, 5 AS `physical`, "
            "'' AS `MemberTime`, 6 AS `BagPage`, 7 AS `MilitaryExploits`",
            {kUid, text});
        UserBaseVO account;
        EXPECT_THROW(ReadDb::Read(*base, account), model::FormatError);
    }
}

TEST_F(ReadDbTest, PetNamesKeepTheEmptyNameOfADoubledBlank) {
    auto pet = Constant(
        "SELECT ? AS `pet_uid`, ? AS `pet_names`, 1 AS `pet_lv`, 2 AS `pet_exp`, '' AS `pet_addlittle`, "
        "'' AS `pet_skills`, '' AS `pet_reserve`, 3 AS `pet_pos`, '0 0 0 0 0 0 0 0' AS `pet_needs`",
        {kHero, "甲  乙"});
    user_pet_vo record;
    ReadDb::Read(*pet, record);
    EXPECT_EQ(record.pet_base_name, "甲  乙");
    // Names are split at each single blank, so two blanks in a row enclose an empty name and the
    // list has three entries. Dropping it would move 乙 from index 2 to index 1.
    EXPECT_EQ(record.pet_names, (std::vector<std::string>{"甲", "", "乙"}));
    EXPECT_EQ(record.pet_needs_state, std::vector<int>(8, 0));
    EXPECT_TRUE(record.pet_skill_state.empty());
}

TEST_F(ReadDbTest, ZoneOpeningTimeMustBeADateTime) {
    auto zone = Constant("SELECT 3 AS `par`, ? AS `time`, 1 AS `openstate`", {"soon"});
    BasePar record;
    EXPECT_THROW(ReadDb::Read(*zone, record), model::FormatError);
    // par is read before time, so index is already set when the text "soon" is rejected.
    EXPECT_EQ(record.index, 3);
}

TEST_F(ReadDbTest, MissingColumnIsAnError) {
    auto row = Constant("SELECT ? AS `userid`", {kUid});
    Bag_Base_VO record;
    // The select supplies userid only. The mapper copies it first and fails at the next column it
    // asks for, which is why HeroUid is filled despite the exception.
    EXPECT_THROW(ReadDb::Base_Read(*row, record), db::DbError);
    EXPECT_EQ(record.HeroUid, kUid);
}

// One input of ReadDb::analysis. The entries must be listed in the order in which the returned map
// iterates; when fails is true they are not looked at.
struct AnalysisCase {
    const char* text;
    std::vector<std::pair<std::string, int>> entries;
    bool fails;
};

// Parses text only, so it needs no fixture and no database. It has its own suite name because
// GoogleTest does not allow TEST and TEST_F in one suite.
TEST(ReadDbAnalysisTest, NameAndCountLists) {
    // Entries are separated by one blank, name and count by "*". The first count of a name wins,
    // so "A*2 A*9" gives 2, and parts after the count are ignored, so "A*3*7" gives 3. A doubled
    // or trailing blank produces an entry without "*" and fails, unlike in the pet names, and an
    // empty text fails instead of giving an empty map.
    const AnalysisCase cases[] = {
        {"A*2 B*5", {{"A", 2}, {"B", 5}}, false},
        {"A*2 A*9", {{"A", 2}}, false},
        {"A*3*7", {{"A", 3}}, false},
        {"金创药*-1", {{"金创药", -1}}, false},
        {"A*2 A*x", {{"A", 2}}, false},  // a later entry of a known name is not parsed
        {"", {}, true},
        {"A", {}, true},
        {"A*x", {}, true},
        {"A*2  B*3", {}, true},
        {"A*2 ", {}, true},
    };
    for (const AnalysisCase& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.fails) {
            EXPECT_THROW(ReadDb::analysis(c.text), model::FormatError);
            continue;
        }
        const auto map = ReadDb::analysis(c.text);
        // The map's pairs have a const key, so they are copied into a vector of plain pairs that
        // can be compared with the expected entries.
        EXPECT_EQ((std::vector<std::pair<std::string, int>>(map.begin(), map.end())), c.entries);
    }
}

// The enumerator names are the table names the proxies address; each must be a table of the schema.
TEST_F(ReadDbTest, TableNamesOfTheEnumerationAreTablesOfTheSchema) {
    // Ordered by enumerator value, since the loop uses the value as index. A new enumerator needs
    // its name here and a higher bound in the loop and in the last check.
    const char* const names[] = {"totalgreentaskbase", "user_greentasknew", "silvercoinstatistics", "user_base",
                                 "sevendaysignactivity", "welfareactivitytask", "welfareactivity_tasklist",
                                 "vipstore", "user_store_state", "threedayluxurygift", "loglist",
                                 "lao_hero_title", "user_pets"};
    for (int value = 0; value < 13; ++value) {
        const std::string_view name = ToString(static_cast<MySqlTableName>(value));
        EXPECT_EQ(name, names[value]);
        // Reading the table proves that it exists under this name; its contents do not matter.
        EXPECT_NO_THROW(access_->ReadFullTable(name)) << name;
    }
    // 13 is the first value after the last enumerator; ToString must reject it rather than return
    // a text that would end up as a table name.
    EXPECT_THROW(ToString(static_cast<MySqlTableName>(13)), std::invalid_argument);
}

} // namespace
