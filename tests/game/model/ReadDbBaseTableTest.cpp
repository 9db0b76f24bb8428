// Row mappers of the base tables and of the tables a zone shares, against rows written the way the
// base content writes them (named columns), on the real server.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "db/DbReader.h"
#include "db/MysqlDbAccess.h"
#include "game/model/BasePar.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Condition_VO.h"
#include "game/model/FestivalActivity_VO.h"
#include "game/model/FormatError.h"
#include "game/model/GreenhandGuide_TotalTaskVO.h"
#include "game/model/MilitaryExploitsExtractVO.h"
#include "game/model/MilitaryExploitsStoreVO.h"
#include "game/model/MonsterVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SkillVO.h"
#include "game/model/SpecialGoods_InfoVO.h"
#include "game/model/StditemsVO.h"
#include "game/model/StoreVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserExtractVO.h"
#include "game/model/WelfareActivityTaskVO_Info.h"
#include "game/model/base_map_vo.h"
#include "game/model/base_risks_vo.h"
#include "game/model/db_achieve_VO.h"
#include "game/model/db_map_lists.h"
#include "game/model/mysdVO.h"
#include "game/model/tzVO.h"
#include "game/model/vip_store_vo.h"
#include "support/TestDatabase.h"

namespace {

using Values = std::vector<std::string>;

// One connection serves the whole suite. A test writes rows through Row or Rows, hands the reader
// standing on a row to a ReadDb mapper, and compares the filled record field by field. The mappers
// read the current row and do not advance the reader, so Read has to come first: Row does it
// itself, while after Rows the test calls it once per row.
class BaseTableTest : public testing::Test {
protected:
    // Static because gtest runs the suite set-up once, before the first test and without a fixture
    // object; access_ has to be static for the same reason.
    static void SetUpTestSuite() { access_ = testsupport::Database().Connect(); }
    static void TearDownTestSuite() { access_.reset(); }

    // Resetting on both sides means a test neither inherits shared state from an earlier one nor
    // leaves some behind for the next suite in the same process.
    void SetUp() override { Common::SumSave::ResetForTests(); }
    void TearDown() override { Common::SumSave::ResetForTests(); }

    // Empties the table, writes the rows through named columns and returns the whole table.
    std::shared_ptr<db::DbReader> Rows(const char* table, const Values& columns, const std::vector<Values>& rows) {
        // The delete comes first so that the full read returns just the rows of this call. Calling
        // Rows or Row again for the same table within a test therefore discards what the earlier
        // call wrote.
        access_->DeleteContents(table);
        // Column names and values are paired by position, so a row must list its values in the
        // order of columns and have the same number of them. Tests with several rows read them
        // back in the order they were written here.
        for (const Values& row : rows) access_->InsertIntoSpecific(table, columns, row);
        return access_->ReadFullTable(table);
    }

    // For a single row: writes it and advances the reader onto it, so the result can go straight
    // to a mapper. An empty result is thrown, because a gtest ASSERT can't be used in a function
    // that returns a value; gtest reports the exception as a failure of the running test.
    std::shared_ptr<db::DbReader> Row(const char* table, const Values& columns, const Values& values) {
        auto reader = Rows(table, columns, {values});
        if (!reader->Read()) throw std::runtime_error(std::string("no row in ") + table);
        return reader;
    }

    // Owned by the suite and shared by its tests. Some tests still hold one reader while the next
    // Row call runs its statements here, so an open reader must not block the connection.
    static std::unique_ptr<db::MysqlDbAccess> access_;
};

std::unique_ptr<db::MysqlDbAccess> BaseTableTest::access_;

TEST_F(BaseTableTest, ItemTemplateTakesItsKeyFromShowName) {
    // The two names cross over: column show_name fills Name, and column Name fills show_name. The
    // row gives them different texts, 新手剑 and 新手之剑, so a mapper that copied by equal names would
    // fail both name checks.
    auto reader = Row("db_stditems",
                      {"show_name", "Name", "StdMode", "Shape", "Quality", "Anicount", "Source", "Reserved", "Looks",
                       "DuraMax", "Ac", "Ac2", "Mac", "Mac2", "Dc", "Dc2", "Mc", "Mc2", "Sc", "Sc2"},
                      {"新手剑", "新手之剑", "Weapon", "7", "1", "2", "3", "4", "sword", "5", "11", "12", "13", "14",
                       "15", "16", "17", "18", "19", "20"});
    StditemsVO item;
    ReadDb::Read(*reader, item);
    EXPECT_EQ(item.Name, "新手剑");
    EXPECT_EQ(item.show_name, "新手之剑");
    EXPECT_EQ(item.StdMode, "Weapon");
    // The six numbers differ from one another, so two columns read into each other's fields would
    // show up here. StdMode and Looks stay text and are compared separately.
    EXPECT_EQ((std::vector<int>{item.Shape, item.Quality, item.Anicount, item.Source, item.Reserved, item.DuraMax}),
              (std::vector<int>{7, 1, 2, 3, 4, 5}));
    EXPECT_EQ(item.Looks, "sword");
    // The values 11 to 20 follow the column order, so a mismatch names its column: with Mac2 and
    // Dc exchanged, the fourth and fifth entries would come out as 15, 14 instead of 14, 15.
    EXPECT_EQ((std::vector<int>{item.Ac, item.Ac2, item.Mac, item.Mac2, item.Dc, item.Dc2, item.Mc, item.Mc2, item.Sc,
                                item.Sc2}),
              (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
}

// The key name comes from `show_name`, the shown name from `MagName`; only the first level
// requirement is stored, so the others are cleared and the last training value is left alone.
TEST_F(BaseTableTest, SkillTemplateSwapsNamesAndClearsLaterRequirements) {
    Values columns = {"MagID", "show_name", "MagName", "EffectType", "Effect", "Spell", "Power", "MaxPower",
                      "DefSpell", "DefPower", "DefMaxPower", "Job", "NeedL1", "Delay", "L15Train"};
    // The row gives L15Train the value 999, which must not turn up in the record; see the preset
    // 55 below.
    Values values = {"5", "火球术", "火球", "1", "2", "3", "4", "5", "6", "7", "8", "2", "9", "30", "999"};
    // Level n gets the value 100 + n, so a training value tells which column it came from: 101
    // belongs to L1Train and 114 to L14Train. Name and value are appended together to keep the two
    // lists in step. The loop stops at 14 because L15Train is already in the fixed part, and
    // naming a column twice would make the insert fail.
    for (int level = 1; level <= 14; ++level) {
        columns.push_back("L" + std::to_string(level) + "Train");
        values.push_back(std::to_string(100 + level));
    }
    auto reader = Row("DB_Magic", columns, values);
    SkillVO skill;
    // Values set before the read separate a field the mapper clears from one it never touches. The
    // 7s have to become 0, while 55 has to survive although the row holds 999. On an untouched
    // record a zero could simply be the starting value.
    skill.NeedL2 = 7;
    skill.NeedL15 = 7;
    skill.L15Train = 55;
    // This mapper is for the skill templates; the skills a hero has learned have a different
    // column layout and go through ReadDb::Read and ReadDb::ReadHero.
    ReadDb::ReadDbSkill(*reader, skill);
    EXPECT_EQ(skill.MagID, 5);
    EXPECT_EQ(skill.magName, "火球术");
    EXPECT_EQ(skill.show_name, "火球");
    EXPECT_EQ((std::vector<int>{skill.EffectType, skill.Effect, skill.Spell, skill.Power, skill.MaxPower,
                                skill.DefSpell, skill.DefPower, skill.DefMaxPower, skill.Job, skill.NeedL1,
                                skill.Delay}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 2, 9, 30}));
    EXPECT_EQ(skill.L1Train, 101);
    EXPECT_EQ(skill.L14Train, 114);
    EXPECT_EQ(skill.NeedL2, 0);
    EXPECT_EQ(skill.NeedL15, 0);
    EXPECT_EQ(skill.L15Train, 55);
}

TEST_F(BaseTableTest, MonsterTemplateSwapsNamesAndKnowsOnlyOneAsCooleye) {
    const Values columns = {"id", "show_name", "Name", "Race", "Raceing", "Icon", "Lv", "Cooleye", "Exp", "HP",
                            "MP", "Ac", "Mac", "Dc", "Dcmax", "MC", "SC", "Speed", "HIT", "WALK_SPD", "WalkStep",
                            "WalkWait", "ATTACK_SPD"};
    // The second row exists for its Cooleye value 2; its other numbers are not checked.
    auto reader = Rows("DB_Monster", columns,
                       {{"1", "骷髅", "骷髅兵", "1", "2", "skull", "3", "1", "4", "5", "6", "7", "8", "9", "10", "11",
                         "12", "13", "14", "15", "16", "17", "18"},
                        {"2", "僵尸", "僵尸王", "1", "0", "zombie", "9", "2", "0", "0", "0", "0", "0", "0", "0", "0",
                         "0", "0", "0", "0", "0", "0", "0"}});
    ASSERT_TRUE(reader->Read());
    MonsterVO skull;
    ReadDb::Read(*reader, skull);
    EXPECT_EQ(skull.Name, "骷髅");
    EXPECT_EQ(skull.show_name, "骷髅兵");
    EXPECT_EQ(skull.Icon, "skull");
    EXPECT_TRUE(skull.Cooleye);
    // The numbers 1 to 18 run in column order. Cooleye sits between Lv and Exp in the row and is
    // left out of the sequence, because the record holds it as a flag and not as a number.
    EXPECT_EQ((std::vector<int>{skull.Race, skull.Raceing, skull.Lv, skull.Exp, skull.HP, skull.MP, skull.Ac,
                                skull.Mac, skull.Dc, skull.Dcmax, skull.MC, skull.SC, skull.Speed, skull.HIT,
                                skull.WALK_SPD, skull.WalkStep, skull.WalkWait, skull.ATTACK_SPD}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    ASSERT_TRUE(reader->Read());
    MonsterVO zombie;
    ReadDb::Read(*reader, zombie);
    // Cooleye is 2 here and must read as false. The mapper compares with 1, so a plain test for
    // nonzero would wrongly set the flag.
    EXPECT_FALSE(zombie.Cooleye);
}

// One need_list text with the result expected from it: needs holds the numbers with unused places
// as 0, and is ignored when fails is set, since the mapper then throws instead of filling the
// record.
struct NeedListCase {
    const char* text;
    std::array<int, 3> needs;
    bool fails;
};

TEST_F(BaseTableTest, MapRequirementsReadUpToThreeNumbers) {
    // Missing numbers are filled with 0, so 12|3 gives 12, 3, 0, and a fourth number is dropped,
    // so 1|2|3|4 gives 1, 2, 3. Empty text, a part that is no number and an empty part between two
    // bars are refused with FormatError, not read as 0.
    const NeedListCase cases[] = {
        {"5", {5, 0, 0}, false},       {"5|6|7", {5, 6, 7}, false}, {"12|3", {12, 3, 0}, false},
        {"1|2|3|4", {1, 2, 3}, false}, {"", {}, true},              {"5|x", {}, true},
        {"5||6", {}, true},
    };
    std::vector<Values> rows;
    int index = 1;
    // The rows are numbered from 1 in the order of the cases. The loop below walks rows and cases
    // side by side, so the two orders must agree.
    for (const NeedListCase& c : cases) rows.push_back({std::to_string(index++), "地图", c.text});
    auto reader = Rows("db_map_base_list", {"map_index", "map_name", "need_list"}, rows);
    for (const NeedListCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Read comes before the check for failing cases, so a row that throws still uses up its
        // turn and the next case meets its own row.
        ASSERT_TRUE(reader->Read());
        // A new record for each case keeps the numbers of one list from showing up in the result
        // of the next.
        db_map_lists map;
        if (c.fails) {
            EXPECT_THROW(ReadDb::Read(*reader, map), model::FormatError);
            continue;
        }
        ReadDb::Read(*reader, map);
        EXPECT_EQ(map.map_name, "地图");
        // The raw text is kept beside the parsed numbers and is not shortened: for 1|2|3|4
        // map_need still has four parts although map_needs has three.
        EXPECT_EQ(map.map_need, c.text);
        EXPECT_EQ(map.map_needs, c.needs);
    }
}

TEST_F(BaseTableTest, MapMonsterKeepsEmptyDropEntries) {
    auto reader = Row("db_map_monster_time",
                      {"map_index", "monster_name", "monster_type", "monster_number", "monster_time", "monster_dorp",
                       "monster_sole"},
                      {"3", "沃玛教主", "2", "40", "15", "金创药||魔法药", "沃玛号角"});
    base_map_vo monster;
    ReadDb::Read(*reader, monster);
    EXPECT_EQ(monster.base_index, 3);
    EXPECT_EQ(monster.monster_name, "沃玛教主");
    EXPECT_EQ((std::vector<int>{monster.monster_type, monster.monster_number, monster.monster_time}),
              (std::vector<int>{2, 40, 15}));
    EXPECT_EQ(monster.monster_dorp, "金创药||魔法药");
    // Splitting at the bar keeps the empty middle part, so two adjacent bars give three entries
    // and later ones hold their position. Number lists such as need_list treat the same gap as an
    // error.
    EXPECT_EQ(monster.monster_dorps, (std::vector<std::string>{"金创药", "", "魔法药"}));
    EXPECT_EQ(monster.monster_sole, "沃玛号角");
}

TEST_F(BaseTableTest, TitleCatalogueFillsTheShownNameAndBonuses) {
    auto reader = Row("db_base_chenghao",
                      {"Name", "StdMode", "Shape", "Quality", "Anicount", "source", "Reserved", "Looks", "DuraMax",
                       "Ac", "Ac2", "Mac", "Mac2", "Dc", "Dc2", "Mc", "Mc2", "Sc", "Sc2", "hp", "Value1", "Value2",
                       "Value3", "Value4", "Value8"},
                      {"Buff-回血", "20", "2023-05-01 00:00:00", "3", "a", "b", "c", "d", "e", "1", "2", "3", "4", "5",
                       "6", "7", "8", "9", "10", "11", "21", "22", "23", "24", "28"});
    TitleVO title;
    ReadDb::ReadDbTitle(*reader, title);
    EXPECT_EQ(title.show_name, "Buff-回血");
    // The catalogue's Name column goes to show_name and leaves magName empty; magName is what the
    // mapper of a hero's own titles fills.
    EXPECT_EQ(title.magName, "");
    EXPECT_EQ(title.stdmode, "20");
    // Shape is a text field, so a date and time in it comes through unchanged instead of being
    // parsed.
    EXPECT_EQ(title.Shape, "2023-05-01 00:00:00");
    EXPECT_EQ(title.Quality, "3");
    EXPECT_EQ((std::vector<std::string>{title.Anicount, title.Source, title.Reserved, title.Looks, title.DuraMax}),
              (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // The bonus columns land in the NeedL fields in column order: Ac goes to NeedL1, Ac2 to
    // NeedL2, and so on up to Sc2 in NeedL10 and hp in NeedL11. The title archive builder writes
    // them back by the same assignment.
    EXPECT_EQ((std::vector<int>{title.NeedL1, title.NeedL2, title.NeedL3, title.NeedL4, title.NeedL5, title.NeedL6,
                                title.NeedL7, title.NeedL8, title.NeedL9, title.NeedL10, title.NeedL11}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ((std::vector<int>{title.value1, title.value2, title.value3, title.value4, title.value8}),
              (std::vector<int>{21, 22, 23, 24, 28}));
}

TEST_F(BaseTableTest, SuitCatalogueFillsSuitValuesAndSuitRecords) {
    // One row is read by three mappers in turn. That works because a mapper leaves the reader
    // where it stands.
    auto reader = Row("db_tz",
                      {"name", "hp", "mp", "ac", "mac", "dc", "mc", "sc", "hpheal", "mpheal", "maxhp", "uid", "par"},
                      {"龍珠", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "u1", "4"});
    Bag_Base_VO suit;
    ReadDb::ReadDBtz(*reader, suit);
    EXPECT_EQ(suit.Name, "龍珠");
    // The suit bonuses go to the fields with the tz prefix, not to the item's own stats such as ac
    // or dc. Note hpheal in tzHeal and mpheal in tzmeal.
    EXPECT_EQ((std::vector<int>{suit.tzhp, suit.tzMp, suit.tzAc, suit.tzMac, suit.tzDc, suit.tzMc, suit.tzSc,
                                suit.tzHeal, suit.tzmeal, suit.tzmaxhp}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Both mappers must give the same record from the same row. The list takes plain function
    // pointers, so their signatures have to stay identical and neither may be overloaded, or this
    // loop no longer compiles.
    for (auto mapper : {&ReadDb::Readtz, &ReadDb::ReadSelftz}) {
        tzVO record;
        mapper(*reader, record);
        EXPECT_EQ(record.name, "龍珠");
        EXPECT_EQ((std::vector<int>{record.hp, record.mp, record.ac, record.mac, record.dc, record.mc, record.sc}),
                  (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(record.uid, "u1");
        EXPECT_EQ(record.par, 4);
    }
}

TEST_F(BaseTableTest, ConditionRowsOfTheServiceHall) {
    auto reader = Row("reincarnation", {"name", "Level", "stone", "money", "Silver", "BossPoint", "MaxCount"},
                      {"一次转生", "60", "2", "300000", "40", "5", "1"});
    Condition_VO condition;
    ReadDb::ReadDBReincarnation(*reader, condition);
    EXPECT_EQ(condition.name, "一次转生");
    EXPECT_EQ((std::vector<int>{condition.Level, condition.stone, condition.money, condition.Silver,
                                condition.BossPoint, condition.MaxCount}),
              (std::vector<int>{60, 2, 300000, 40, 5, 1}));
}

TEST_F(BaseTableTest, AchievementCatalogueSplitsItsLists) {
    const Values columns = {"achieve_type", "achieve_value", "achieve_need", "achieve_show_lv", "achieve_reward",
                            "achieve_exchange_offect"};
    // The first row holds a complete entry, with an empty last part in achieve_show_lv and an
    // empty achieve_exchange_offect. The second differs in having no thresholds at all.
    auto reader = Rows("db_achieve", columns,
                       {{"2", "击杀怪物", "10|100|1000", "初级|中级|", "金币 100|元宝 5|称号 屠夫", ""},
                        {"2", "空门槛", "", "一级", "金币 1", ""}});
    ASSERT_TRUE(reader->Read());
    db_achieve_VO achievement;
    ReadDb::ReadDbAchieve(*reader, achievement);
    EXPECT_EQ(achievement.achieve_type, 2);
    EXPECT_EQ(achievement.achieve_value, "击杀怪物");
    EXPECT_EQ(achievement.achieve_need, "10|100|1000");
    EXPECT_EQ(achievement.achieve_needs, (std::vector<int>{10, 100, 1000}));
    // The bar at the end of 初级|中级| yields a third, empty entry, so this list is as long as the
    // three thresholds and the three rewards.
    EXPECT_EQ(achievement.achieve_show_lv, (std::vector<std::string>{"初级", "中级", ""}));
    // Rewards are cut at the bars only; name and amount stay together in one text, such as 金币 100.
    EXPECT_EQ(achievement.achieve_rewards, (std::vector<std::string>{"金币 100", "元宝 5", "称号 屠夫"}));
    EXPECT_EQ(achievement.achieve_exchange_offect, "");
    ASSERT_TRUE(reader->Read());
    db_achieve_VO empty;
    // An empty threshold text is not taken as an empty list: the mapper throws, while the empty
    // achieve_exchange_offect of the first row was accepted as it stood.
    EXPECT_THROW(ReadDb::ReadDbAchieve(*reader, empty), model::FormatError);
}

TEST_F(BaseTableTest, FeatureSwitchesOneColumnEach) {
    const Values columns = {"gh", "mrt", "cj", "rw", "fssg", "szhc", "srsx", "erqu", "xsch", "zbhc", "mian",
                            "shuang", "cw", "ces"};
    auto reader = Row("base_openbool", columns,
                      {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"});
    OpenBoolVO switches;
    ReadDb::ReadOpenBool(*reader, switches);
    // The switches are kept as numbers. The values 1 to 14 come back as written, which would not
    // be so if a nonzero value were reduced to 1.
    EXPECT_EQ((std::vector<int>{switches.gh, switches.mrt, switches.cj, switches.rw, switches.fssg, switches.szhc,
                                switches.srsx, switches.erqu, switches.xsch, switches.zbhc, switches.mian,
                                switches.shuang, switches.cw, switches.ces}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(BaseTableTest, ShopAndWildMapAndSpecialGoodsRows) {
    auto store = Row("Store", {"ID", "Name", "StdMode", "GoodsType", "Price", "icon"},
                     {"8", "金创药", "Consume", "药品", "100", "potion"});
    StoreVO entry;
    ReadDb::Read(*store, entry);
    EXPECT_EQ(entry.ID, 8);
    EXPECT_EQ((std::vector<std::string>{entry.Name, entry.StdMode, entry.GoodsType, entry.icon}),
              (std::vector<std::string>{"金创药", "Consume", "药品", "potion"}));
    EXPECT_EQ(entry.Price, 100);

    // The store reader is still alive while this call empties, fills and reads another table
    // through the same connection.
    auto risks = Row("db_base_risks",
                     {"risks_type", "risks_open_time", "risks_time_duration", "risks_battle_type", "risks_boss", "time"},
                     {"2", "20", "30", "1", "魔龙教主", "2023-05-06 22:30:00"});
    base_risks_vo map;
    ReadDb::Read(*risks, map);
    EXPECT_EQ((std::vector<int>{map.risks_type, map.risks_open_time, map.risks_time_duration, map.risks_battle_type}),
              (std::vector<int>{2, 20, 30, 1}));
    EXPECT_EQ(map.risks_boss, "魔龙教主");
    // The column is called time, the field risks_close_time, and the text is parsed into a
    // DateTime. The opening time and the duration are plain numbers.
    EXPECT_EQ(map.risks_close_time, (engine::DateTime{2023, 5, 6, 22, 30, 0}));

    auto info = Row("specialgoods_info", {"id", "baseLv", "basePoolCount", "baseQuality", "poolCount"},
                    {"1", "4", "50", "5", "12"});
    SpecialGoods_InfoVO goods;
    ReadDb::Read(*info, goods);
    EXPECT_EQ(goods.id, 0);  // not read
    EXPECT_EQ((std::vector<int>{goods.baseLv, goods.basePoolCount, goods.baseQuality, goods.poolCount}),
              (std::vector<int>{4, 50, 5, 12}));
}

TEST_F(BaseTableTest, ServerZoneReadsItsOpeningTime) {
    auto reader = Row("user_par_test", {"par", "time", "openstate"}, {"2", "2023-01-02 03:04:05", "1"});
    BasePar zone;
    ReadDb::Read(*reader, zone);
    EXPECT_EQ(zone.index, 2);
    // The parts 1, 2, 3, 4 and 5 after the year all differ, so exchanging month and day, or hour
    // and minute, would be noticed. The zone number comes from par and is stored as index.
    EXPECT_EQ(zone.opentime, (engine::DateTime{2023, 1, 2, 3, 4, 5}));
    EXPECT_EQ(zone.openstate, 1);
}

TEST_F(BaseTableTest, ThronesAndFateSeatsOfAZone) {
    // Both tables fill the same record type but need different mappers: the throne mapper reads
    // check, attack and attack2, the seat mapper below reads the id.
    auto throne = Row("txdy_db", {"id", "name", "uid", "par", "check", "attack", "attack2"},
                      {"4", "战士甲", "1", "2", "第一战士", "90", "60"});
    mysdVO holder;
    ReadDb::ReadDBtxdy(*throne, holder);
    EXPECT_EQ(holder.name, "战士甲");
    EXPECT_EQ(holder.uid, "1");
    EXPECT_EQ(holder.par, 2);
    EXPECT_EQ(holder.check, "第一战士");
    EXPECT_EQ(holder.attack, 90);
    EXPECT_EQ(holder.attack2, 60);
    EXPECT_EQ(holder.id, 0);  // the throne mapper does not read the id

    auto seat = Row("mysd", {"id", "name", "uid", "par"}, {"6", "法师乙", "0123456789abcdef0123456789abcdef", "2"});
    mysdVO seatHolder;
    ReadDb::ReadUsermysd(*seat, seatHolder);
    EXPECT_EQ(seatHolder.id, 6);
    EXPECT_EQ(seatHolder.name, "法师乙");
    EXPECT_EQ(seatHolder.uid, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(seatHolder.par, 2);
}

TEST_F(BaseTableTest, FestivalOffersParseRewardAndPrice) {
    // The reward text lists 金创药 twice, with 2 and with 9, to fix what happens to a repeated name.
    auto reader = Row("festivalactivity", {"type", "resultvalue", "resulttype", "need"},
                      {"2", "金创药*2 魔法药*5 金创药*9", "1", "元宝*10"});
    FestivalActivity_VO offer;
    ReadDb::Read(*reader, offer);
    EXPECT_EQ(offer.resultvalue, "金创药*2 魔法药*5 金创药*9");
    // Entries are separated by spaces and each is a name, a star and a count. Three entries give
    // two results because the first count of a repeated name stays: 金创药 is 2, not 9 and not the
    // sum 11.
    ASSERT_EQ(offer.results.size(), 2u);
    EXPECT_EQ(offer.results.begin()->first, "金创药");
    EXPECT_EQ(offer.results.at("金创药"), 2);
    EXPECT_EQ(offer.results.at("魔法药"), 5);
    EXPECT_EQ(offer.resulttype, 1);
    EXPECT_EQ(offer.need, "元宝*10");
    // The price has the same name and count form as the reward and is parsed into a lookup of its
    // own; the raw text stays in need.
    EXPECT_EQ(offer.needs.at("元宝"), 10);
}

TEST_F(BaseTableTest, TreasureCatalogueReadsOnlyCatalogueColumns) {
    auto reader = Row("DB_Collection", {"name", "type", "needLv", "dec"}, {"龙纹秘宝", "4", "3", "增加攻击"});
    UserExtractVO treasure;
    // Copied from the record before the read, so the checks on uid and lv compare with what this
    // very object held. They would hold even if every new record were given a uid of its own.
    const UserExtractVO fresh = treasure;
    // The flag true selects the catalogue columns name, type, needLv and dec. With false the same
    // function reads a hero's own treasure, whose table has other columns.
    ReadDb::Read(*reader, treasure, true);
    EXPECT_EQ(treasure.name, "龙纹秘宝");
    EXPECT_EQ(treasure.type, 4);
    EXPECT_EQ(treasure.needLv, 3);
    EXPECT_EQ(treasure.dec, "增加攻击");
    EXPECT_EQ(treasure.uid, fresh.uid);
    EXPECT_EQ(treasure.lv, fresh.lv);
}

TEST_F(BaseTableTest, ExploitStoreAndDrawList) {
    auto store = Row("MilitaryExploitsStore", {"storetype", "storeGoods", "storename", "storePrice", "storeneedLv"},
                     {"1", "2", "战鼓碎片", "30", "4"});
    MilitaryExploitsStoreVO entry;
    ReadDb::Read(*store, entry);
    // The four numbers differ, so storeGoods and storetype, or the price and the needed level,
    // cannot be exchanged unnoticed.
    EXPECT_EQ((std::vector<int>{entry.storetype, entry.storeGoods, entry.storePrice, entry.storeneedLv}),
              (std::vector<int>{1, 2, 30, 4}));
    EXPECT_EQ(entry.storename, "战鼓碎片");

    auto draws = Row("extractlist", {"type", "probability", "name", "number"}, {"3", "500", "龙纹秘宝", "2"});
    MilitaryExploitsExtractVO draw;
    ReadDb::Read(*draws, draw);
    EXPECT_EQ(draw.type, 3);
    EXPECT_EQ(draw.probability, 500);
    EXPECT_EQ(draw.name, "龙纹秘宝");
    EXPECT_EQ(draw.number, 2);
}

TEST_F(BaseTableTest, VipOfferIsAlwaysOfGoodsClassThree) {
    auto reader = Row("vipstore", {"store_name", "store_price", "store_unit", "store_maxnumber", "store_type"},
                      {"火球*1", "50", "3", "5", "3"});
    vip_store_vo offer;
    // The row has no StdMode column. The preset 9 shows that the mapper writes the field itself
    // and does not leave it to the caller.
    offer.StdMode = 9;
    ReadDb::Read(*reader, offer);
    EXPECT_EQ(offer.store_name, "火球*1");
    EXPECT_EQ((std::vector<int>{offer.store_price, offer.store_unit, offer.store_maxnumber, offer.store_type}),
              (std::vector<int>{50, 3, 5, 3}));
    EXPECT_EQ(offer.StdMode, 3);
}

TEST_F(BaseTableTest, WelfareTaskCatalogue) {
    auto reader = Row("welfareactivity_tasklist", {"Taskid", "TaskProgress", "Vitality"}, {"2003", "50", "10"});
    WelfareActivityTaskVO_Info task;
    ReadDb::Read(*reader, task);
    EXPECT_EQ(task.Taskid, 2003);
    EXPECT_EQ(task.TaskProgress, 50);
    EXPECT_EQ(task.Vitality, 10);
}

TEST_F(BaseTableTest, GuideTaskCatalogueSplitsAwardsAndChecksItsKind) {
    const Values columns = {"id", "TaskDesc", "tasktype", "Award", "AwardNumber", "taskorder", "taskid",
                            "task_dec_value", "AwardType", "progress"};
    // The first row is valid; the second has a task kind the enumeration does not know, the third
    // an empty AwardNumber.
    auto reader = Rows("totalgreentaskbase", columns,
                       {{"1", "击杀10只骷髅", "击杀怪物", "金币;;元宝", "100;1;5", "2", "3", "骷髅", "1;2;3", "10"},
                        {"2", "x", "打坐", "金币", "1", "0", "0", "", "1", "0"},
                        {"3", "x", "NPC交互", "金币", "", "0", "0", "", "1", "0"}});
    ASSERT_TRUE(reader->Read());
    GreenhandGuide_TotalTaskVO task;
    ReadDb::Read(*reader, task);
    EXPECT_EQ(task.id, 1);
    EXPECT_EQ(task.TaskDesc, "击杀10只骷髅");
    EXPECT_EQ(task.tasktype, GreenhandGuideTaskType::击杀怪物);
    // The empty award between two semicolons is kept, so Award, AwardNumber and AwardType have
    // three entries and entry n of one belongs to entry n of the others: 元宝 goes with 5 and type
    // 3.
    EXPECT_EQ(task.Award, (std::vector<std::string>{"金币", "", "元宝"}));
    EXPECT_EQ(task.AwardNumber, (std::vector<int>{100, 1, 5}));
    EXPECT_EQ(task.taskorder, 2);
    EXPECT_EQ(task.taskid, 3);
    // There is no column of this name: the field receives the text of TaskDesc a second time.
    EXPECT_EQ(task.task_dec_type, "击杀10只骷髅");
    EXPECT_EQ(task.task_dec_value, "骷髅");
    EXPECT_EQ(task.AwardType, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(task.progress, 10);

    ASSERT_TRUE(reader->Read());
    GreenhandGuide_TotalTaskVO unknownKind;
    // A kind outside the enumeration is refused, so a misspelt task fails at loading instead of
    // becoming some other kind.
    EXPECT_THROW(ReadDb::Read(*reader, unknownKind), model::FormatError);
    ASSERT_TRUE(reader->Read());
    GreenhandGuide_TotalTaskVO noCounts;
    // An empty count list is refused as well, like the empty lists of numbers in the map and
    // achievement tables.
    EXPECT_THROW(ReadDb::Read(*reader, noCounts), model::FormatError);
}

TEST_F(BaseTableTest, SpecialGoodsListRowsKeepTheirText) {
    auto pool = Row("specialgoods_Pool", {"id", "userid", "heroid", "value"}, {"1", "u", "h", "甲,1;乙,2;"});
    Bag_Base_VO pooled;
    ReadDb::Base_equip_Read(*pool, pooled);
    // Both list mappers store their owner in HeroUid but take it from different columns: this one
    // from heroid, the one below from userid. The differing texts u and h show which column was
    // used.
    EXPECT_EQ(pooled.HeroUid, "h");
    EXPECT_EQ(pooled.base_value, "甲,1;乙,2;");

    auto stock = Row("lao_specialgoods_bag", {"id", "userid", "value"}, {"14", "u", "丙,3;"});
    Bag_Base_VO stocked;
    ReadDb::Base_Read(*stock, stocked);
    EXPECT_EQ(stocked.HeroUid, "u");
    // The list stays one text, including the closing semicolon; the mapper does not split it into
    // entries.
    EXPECT_EQ(stocked.base_value, "丙,3;");
}

} // namespace
