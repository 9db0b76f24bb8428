// The base content of db/content, loaded into the test database, read back through the game's own
// row mappers: every table parses, and the rows hold what sign-in, the starter kit, the maps, the
// title centre and the zone features rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "db/MysqlDbAccess.h"
#include "db/SqlScript.h"
#include "game/model/BasePar.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Condition_VO.h"
#include "game/model/FestivalActivity_VO.h"
#include "game/model/GHVO.h"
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
#include "game/model/TitleVO.h"
#include "game/model/UserExtractVO.h"
#include "game/model/WelfareActivityTaskVO_Info.h"
#include "game/model/base_map_vo.h"
#include "game/model/base_risks_vo.h"
#include "game/model/db_achieve_VO.h"
#include "game/model/db_map_lists.h"
#include "game/model/mysdVO.h"
#include "game/model/vip_store_vo.h"
#include "support/TestDatabase.h"

namespace {

// Reads a whole table, mapping every row with the given mapper.
template <class Record, class Mapper>
std::vector<Record> Load(std::string_view table, Mapper map) {
    // The connection is declared before the reader, so it is destroyed after it and outlives the
    // reading.
    auto access = testsupport::Database().Connect();
    auto reader = access->ReadFullTable(table);
    std::vector<Record> rows;
    while (reader->Read()) {
        // A fresh record per row keeps a field that the mapper leaves alone from carrying over the
        // previous row's value.
        Record record;
        map(*reader, record);
        rows.push_back(std::move(record));
    }
    return rows;
}

// Shorthand for records that have a ReadDb::Read overload of their own. The tables whose mapper
// has another name or takes more arguments pass a lambda to the version above.
template <class Record>
std::vector<Record> Load(std::string_view table) {
    return Load<Record>(table, [](const db::DbReader& r, Record& v) { ReadDb::Read(r, v); });
}

// Counts on the server without any mapper, so it also works for tables that no record type here
// reads. The name is joined into the statement, since a placeholder can stand for a value but not
// for a table.
long long Count(std::string_view table) {
    auto access = testsupport::Database().Connect();
    auto reader = access->ExecuteQuery("SELECT COUNT(*) FROM `" + std::string(table) + "`");
    EXPECT_TRUE(reader->Read());
    return reader->GetInt64(0);
}

// The tables that must hold rows and must not grow when the content is loaded twice. A new content
// table has to be added here to get both checks.
std::vector<std::string> ContentTables() {
    return {"versions", "base_openbool", "user_par_test", "db_lv", "db_stditems", "db_tz", "db_hands",
            "DB_Magic", "db_base_chenghao", "reincarnation", "db_achieve", "DB_Monster", "db_map_base_list",
            "db_map_monster_time", "db_base_risks", "Store", "vipstore", "MilitaryExploitsStore",
            "DB_Collection", "extractlist", "specialgoods_Pool", "festivalactivity",
            "welfareactivity_tasklist", "totalgreentaskbase", "txdy_db", "mysd", "db_gh", "boss_copy1",
            "specialgoods_info", "lao_specialgoods_bag"};
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The tests share one database that is prepared once for the whole suite, not before each test, so
// a test that changed rows would be seen by the ones after it.
class Content : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto& database = testsupport::Database();
        database.LoadContent();
        database.Reset();  // schema and content only, whatever earlier tests of the binary wrote
    }
};

// Every content table is filled and every row goes through the mapper the game reads it with; a
// list column that does not parse (need lists, thresholds, festival prices, guide awards, zone
// times) fails here.
TEST_F(Content, EveryTableIsFilledAndParsesThroughItsMapper) {
    using Loader = std::function<std::size_t()>;
    // Each table is paired with its loader, which returns just the row count; the record types
    // differ, so the lambdas hide them behind one signature.
    const std::vector<std::pair<std::string, Loader>> tables = {
        {"user_par_test", [] { return Load<BasePar>("user_par_test").size(); }},
        {"base_openbool", [] {
             return Load<OpenBoolVO>("base_openbool", [](auto& r, auto& v) { ReadDb::ReadOpenBool(r, v); }).size();
         }},
        {"db_stditems", [] { return Load<StditemsVO>("db_stditems").size(); }},
        {"DB_Magic", [] { return Load<SkillVO>("DB_Magic", [](auto& r, auto& v) { ReadDb::ReadDbSkill(r, v); }).size(); }},
        {"DB_Monster", [] { return Load<MonsterVO>("DB_Monster").size(); }},
        {"db_map_base_list", [] { return Load<db_map_lists>("db_map_base_list").size(); }},
        {"db_map_monster_time", [] { return Load<base_map_vo>("db_map_monster_time").size(); }},
        {"db_base_chenghao", [] {
             return Load<TitleVO>("db_base_chenghao", [](auto& r, auto& v) { ReadDb::ReadDbTitle(r, v); }).size();
         }},
        {"db_tz", [] { return Load<Bag_Base_VO>("db_tz", [](auto& r, auto& v) { ReadDb::ReadDBtz(r, v); }).size(); }},
        {"reincarnation", [] {
             return Load<Condition_VO>("reincarnation", [](auto& r, auto& v) { ReadDb::ReadDBReincarnation(r, v); })
                 .size();
         }},
        {"db_achieve", [] {
             return Load<db_achieve_VO>("db_achieve", [](auto& r, auto& v) { ReadDb::ReadDbAchieve(r, v); }).size();
         }},
        {"db_base_risks", [] { return Load<base_risks_vo>("db_base_risks").size(); }},
        {"Store", [] { return Load<StoreVO>("Store").size(); }},
        {"vipstore", [] { return Load<vip_store_vo>("vipstore").size(); }},
        {"MilitaryExploitsStore", [] { return Load<MilitaryExploitsStoreVO>("MilitaryExploitsStore").size(); }},
        {"extractlist", [] { return Load<MilitaryExploitsExtractVO>("extractlist").size(); }},
        {"DB_Collection", [] {
             // The mapper for this record is called with a third argument here, so it cannot go
             // through the shorthand Load.
             return Load<UserExtractVO>("DB_Collection", [](auto& r, auto& v) { ReadDb::Read(r, v, true); }).size();
         }},
        {"specialgoods_Pool", [] {
             return Load<Bag_Base_VO>("specialgoods_Pool", [](auto& r, auto& v) { ReadDb::Base_equip_Read(r, v); })
                 .size();
         }},
        {"festivalactivity", [] { return Load<FestivalActivity_VO>("festivalactivity").size(); }},
        {"welfareactivity_tasklist", [] { return Load<WelfareActivityTaskVO_Info>("welfareactivity_tasklist").size(); }},
        {"totalgreentaskbase", [] { return Load<GreenhandGuide_TotalTaskVO>("totalgreentaskbase").size(); }},
        {"txdy_db", [] { return Load<mysdVO>("txdy_db", [](auto& r, auto& v) { ReadDb::ReadDBtxdy(r, v); }).size(); }},
        {"mysd", [] { return Load<mysdVO>("mysd", [](auto& r, auto& v) { ReadDb::ReadUsermysd(r, v); }).size(); }},
        {"db_gh", [] { return Load<GHVO>("db_gh", [](auto& r, auto& v) { ReadDb::ReadGH(r, v); }).size(); }},
        {"specialgoods_info", [] { return Load<SpecialGoods_InfoVO>("specialgoods_info").size(); }},
    };
    for (const auto& [table, load] : tables) {
        SCOPED_TRACE(table);
        // Declared outside the macro so that the count is still in scope for the check after it. A
        // throwing mapper ends the test at that table, whereas an empty table is reported and the
        // loop goes on.
        std::size_t rows = 0;
        ASSERT_NO_THROW(rows = load());
        EXPECT_GT(rows, 0u);
    }
    // This also covers versions, db_lv, db_hands, boss_copy1 and lao_specialgoods_bag, which have
    // no loader in the list above.
    for (const auto& table : ContentTables()) EXPECT_GT(Count(table), 0) << table;
}

// The content scripts must be repeatable: running the folder over a filled database may not insert
// a row twice. Counts are compared, so a changed value in an existing row would not show here.
TEST_F(Content, LoadingTheContentAgainAddsNothing) {
    std::map<std::string, long long> before;
    for (const auto& table : ContentTables()) before[table] = Count(table);
    auto& database = testsupport::Database();
    auto access = database.Connect();
    // Runs on its own connection and on the same folder of the source tree that holds the base
    // content.
    db::SqlScript::RunFolder(*access, database.SourceDir() / "db" / "content");
    for (const auto& table : ContentTables()) EXPECT_EQ(Count(table), before[table]) << table;
}

// Sign-in: the last versions row counts and must be the current client version; the switches are
// on; at least one zone is open.
TEST_F(Content, SignInFindsTheVersionTheSwitchesAndAnOpenZone) {
    auto access = testsupport::Database().Connect();
    auto reader = access->ReadFullTable("versions");
    std::string last;
    while (reader->Read()) last = reader->GetString("Version");
    // The loop overwrites the text on each row, so what remains is the last row in reading order.
    // A new client version therefore needs its row at the end, and this literal changed with it.
    EXPECT_EQ(last, "0.2022.50");

    const auto switches = Load<OpenBoolVO>("base_openbool", [](auto& r, auto& v) { ReadDb::ReadOpenBool(r, v); });
    ASSERT_FALSE(switches.empty());
    // As with the versions, the last row counts. ASSERT guards the line above it because back() on
    // an empty vector is undefined.
    const auto& on = switches.back();
    for (int value : {on.gh, on.mrt, on.cj, on.rw, on.fssg, on.szhc, on.srsx, on.erqu, on.xsch, on.zbhc, on.mian,
                      on.shuang, on.cw, on.ces}) {
        EXPECT_EQ(value, 1);
    }

    const auto zones = Load<BasePar>("user_par_test");
    // An openstate of 1 means open. The counts are exact: of three zones two are open, so adding
    // or opening a zone means changing the numbers here.
    const auto open = std::count_if(zones.begin(), zones.end(), [](const BasePar& z) { return z.openstate == 1; });
    EXPECT_EQ(zones.size(), 3u);
    EXPECT_EQ(open, 2);
}

// The starter kit of a new hero: its two items and the five skills of each class.
TEST_F(Content, TheStarterKitFindsItsItemsAndSkills) {
    const auto items = Load<StditemsVO>("db_stditems");
    // These two items are looked up by Name, and their show_name must be the same text. The ASSERT
    // stops the test before a missing item's end iterator is dereferenced.
    for (const std::string name : {"新手剑", "Tarvesh腰牌"}) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const StditemsVO& i) { return i.Name == name; });
        ASSERT_TRUE(it != items.end()) << name;
        EXPECT_EQ(it->show_name, name);
        EXPECT_FALSE(it->StdMode.empty());
    }

    const auto skills = Load<SkillVO>("DB_Magic", [](auto& r, auto& v) { ReadDb::ReadDbSkill(r, v); });
    // The number is the skill's Job value and the names are its five starting skills. They are
    // matched against show_name, not magName.
    const std::vector<std::pair<int, std::vector<std::string>>> starters = {
        {0, {"基本剑术", "野蛮冲撞", "刺杀剑术", "半月弯刀", "烈火剑法"}},
        {1, {"魔法盾", "雷电术", "地狱雷光", "地狱火", "冰咆哮"}},
        {2, {"施毒术", "治愈术", "灵魂火符", "神圣战甲术", "召唤神兽"}},
    };
    for (const auto& [job, names] : starters) {
        for (const auto& name : names) {
            const auto it = std::find_if(skills.begin(), skills.end(), [&](const SkillVO& s) { return s.show_name == name; });
            ASSERT_TRUE(it != skills.end()) << name;
            EXPECT_EQ(it->Job, job) << name;
            // magName is the name of the book that teaches the skill, as the book check further
            // down relies on, so a starting skill must not lack it.
            EXPECT_FALSE(it->magName.empty()) << name;
        }
    }
    // This skill is in none of the three starter lists, so it gets a check of its own.
    const auto summon = std::find_if(skills.begin(), skills.end(), [](const SkillVO& s) { return s.show_name == "召唤骷髅"; });
    EXPECT_TRUE(summon != skills.end());

    // Battle rewards drop books of these names; each teaches a skill and is sold as an item.
    for (const std::string book : {"火球", "治疗", "基础战技", "精力战技", "大火球", "释毒", "杀伐战技", "抗拒环", "地火",
                                   "疾光术", "雷术", "刺杀战技", "火符", "骷髅召唤秘笈", "疑惑之术", "瞬息万变", "火海",
                                   "火焰爆裂", "雷光地狱", "半月斩", "火烈战法", "横冲直撞", "群疗咒", "神兽召唤秘笈",
                                   "魔力护盾", "冰咆哮", "天开战技", "火雨流星术", "月灵召唤秘笈"}) {
        // A book name ties two tables together: some skill must carry it as magName, and some item
        // must have it as Name with the kind "Skill". Renaming a book in one table alone breaks
        // the link.
        EXPECT_TRUE(std::any_of(skills.begin(), skills.end(), [&](const SkillVO& s) { return s.magName == book; })) << book;
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const StditemsVO& i) {
            return i.Name == book && i.StdMode == "Skill";
        })) << book;
    }
}

// Titles: the timed titles the title centre keys by name are unique, and every named title exists.
TEST_F(Content, TitlesAreCompleteAndTimedTitlesUnique) {
    const auto titles = Load<TitleVO>("db_base_chenghao", [](auto& r, auto& v) { ReadDb::ReadDbTitle(r, v); });
    std::set<std::string> timed;
    for (const auto& t : titles) {
        // The kind is a text column, so it is compared with "20" as a string; titles of other
        // kinds may share a name without failing here.
        if (t.stdmode != "20") continue;
        // insert reports false in second when the name is already in the set, which makes the set
        // both the duplicate check and the list used below.
        EXPECT_TRUE(timed.insert(t.show_name).second) << "second timed title " << t.show_name;
    }
    // These four must not merely exist but be timed titles, since the set holds no others.
    for (const std::string name : {"Buff-回血", "Buff-回蓝", "神豪限时", "Buff免广告"}) EXPECT_TRUE(timed.count(name)) << name;

    std::vector<std::string> names;
    for (const auto& t : titles) names.push_back(t.show_name);
    for (const std::string name :
         {"武神之力", "风暴之力", "第一神豪", "皇帝", "丞相", "将军", "七品", "九品", "地主", "Quorvane守卫", "神力保护",
          "命运一号", "命运二号", "命运三号", "骰王444", "骰王555", "骰王666", "第一战士", "第一法师", "第一道士",
          "行会捐献第一", "行会捐献第二", "一次转生", "二次转生", "三次转生", "四次转生", "五次转生", "六次转生",
          "七次转生", "八次转生", "命运之子", "龍的传人", "标准号", "三神号", "全满号", "Quorvane开拓者",
          "Quorvane榜一", "Quorvane榜二", "Quorvane榜三"}) {
        // Has compares whole names, so "一次转生" is not satisfied by a longer title that contains it.
        EXPECT_TRUE(Has(names, name)) << name;
    }

    // The pages find their cost rows by name: every reincarnation stage, every timed title, the
    // material shop's goods and the hall's fee rows.
    const auto rows = Load<Condition_VO>("reincarnation", [](auto& r, auto& v) { ReadDb::ReadDBReincarnation(r, v); });
    std::vector<std::string> rowNames;
    for (const auto& c : rows) rowNames.push_back(c.name);
    // The set of timed titles is reused on purpose: adding a timed title without its cost row in
    // reincarnation fails here without any change to the test.
    for (const auto& name : timed) EXPECT_TRUE(Has(rowNames, name)) << name;
    for (const std::string name :
         {"一次转生", "二次转生", "三次转生", "四次转生", "五次转生", "六次转生", "七次转生", "八次转生", "地主", "九品",
          "七品", "将军", "丞相", "皇帝", "龍的传人", "武神之力", "风暴之力", "金条", "黑铁矿石", "祝福油", "战鼓碎片",
          "盾牌碎片", "玫瑰花瓣", "斗笠碎片", "龙珠残魂", "技能碎片", "boss点", "时装碎片", "Boss召唤卷", "合成卷轴",
          "幸运符", "公会改名", "公会捐献", "转职", "技能", "命运神殿"}) {
        EXPECT_TRUE(Has(rowNames, name)) << name;
    }
}

// Maps: the sixteen maps of the teleport list with their needs, each with its monsters (the boss
// last), every monster known to the monster table and every drop a catalogue item.
TEST_F(Content, EveryMapHasMonstersAndDropsThatExist) {
    // The item kinds that count as equipment in a drop. The spelling is compared exactly,
    // including the lower-case ones such as "hat" and "waist". "Skill" is absent, so a drop line
    // that names a skill book is refused just like a potion.
    const std::set<std::string> kEquipmentKinds = {"Weapon", "Clothes", "Helmet", "Necklace", "Ring", "Pants",
                                                   "Shoes", "Belt", "Medal", "Special", "hat", "shield", "war",
                                                   "rose", "Dragon", "waist", "fashion", "animal"};
    // The order matters: the first name belongs to map_index 1, the last to 16.
    const std::vector<std::string> mapNames = {"新手村", "骷髅洞", "僵尸洞", "沃犸神殿", "毒蛇山林", "土镇外",
                                               "蜈蚣洞", "猪洞", "祖犸大殿", "尸魔枯井", "世外桃园", "酆魔矿区",
                                               "牛头魔洞", "赤月山岭", "魔龙岭", "火龙洞"};
    const auto maps = Load<db_map_lists>("db_map_base_list");
    // ASSERT, because the loop uses the same index for both lists and a longer table would read
    // past the end of the names.
    ASSERT_EQ(maps.size(), mapNames.size());
    for (std::size_t i = 0; i < maps.size(); ++i) {
        // Rows must come in map order without gaps, so index i holds map i + 1.
        EXPECT_EQ(maps[i].map_index, static_cast<int>(i) + 1);
        EXPECT_EQ(maps[i].map_name, mapNames[i]);
        EXPECT_FALSE(maps[i].map_need.empty());
    }

    const auto monsters = Load<MonsterVO>("DB_Monster");
    std::set<std::string> monsterNames;
    for (const auto& m : monsters) monsterNames.insert(m.Name);
    const auto items = Load<StditemsVO>("db_stditems");
    std::map<std::string, const StditemsVO*> byLooks;
    // Drops name an item by its Looks value, so that is the key. The map keeps pointers into
    // items, which must therefore stay alive and unchanged until the checks end. If two items
    // share a Looks value, the later one stays.
    for (const auto& i : items) byLooks[i.Looks] = &i;

    const auto rows = Load<base_map_vo>("db_map_monster_time");
    std::map<int, std::vector<const base_map_vo*>> byMap;
    // Rows are grouped in the order they were read, and this order is what makes back() the boss
    // below.
    for (const auto& r : rows) byMap[r.base_index].push_back(&r);
    for (int map = 1; map <= 16; ++map) {
        SCOPED_TRACE(map);
        // Two is the least that allows an ordinary monster and a boss. A map without rows gets an
        // empty list from operator[], so it fails here instead of reaching back() on nothing.
        ASSERT_GE(byMap[map].size(), 2u);
        // Type 3 marks the boss row, which has to be the last one read for its map.
        EXPECT_EQ(byMap[map].back()->monster_type, 3);
        for (const auto* r : byMap[map]) {
            EXPECT_TRUE(monsterNames.count(r->monster_name)) << r->monster_name;
            EXPECT_GT(r->monster_number, 0);
        }
    }
    for (const auto& r : rows) {
        SCOPED_TRACE(r.monster_name);
        for (const auto& line : r.monster_dorps) {
            // A drop line is a chance, a blank and a name. In "1/50 祝福油" the first blank is at 4,
            // so the chance is "1/50" and the name is all that follows. A line without a blank
            // cannot be split and stops the test.
            const auto first = line.find(' ');
            ASSERT_NE(first, std::string::npos) << line;
            const auto chance = line.substr(0, first);
            // rfind with position 0 can match at the very start only, which makes it a test for
            // the prefix.
            EXPECT_EQ(chance.rfind("1/", 0), 0u) << line;
            auto name = line.substr(first + 1);
            // Gold is an amount, not an item: "1/5 金币 100" leaves "金币 100", which starts with the
            // gold word and its blank, so no catalogue entry is looked up for it.
            if (name.rfind("金币 ", 0) == 0) continue;
            // The loot roller makes equipment of an item whose kind is not "Consume" or "Mineral"
            // and a material stack of anything else; a dropped potion would be a material stack.
            const auto found = byLooks.find(name);
            ASSERT_TRUE(found != byLooks.end()) << line;
            const auto& kind = found->second->StdMode;
            EXPECT_TRUE(kind == "Mineral" || kEquipmentKinds.count(kind)) << line << " (" << kind << ")";
        }
        // Walks a list joined by bars. For "a|b" the bar is at 1, giving "a"; start becomes 2, no
        // further bar is found, so the end at 3 is used and gives "b"; start is then 4 and the
        // loop ends. An empty list is skipped, since it would otherwise look up an empty name.
        for (std::size_t start = 0; !r.monster_sole.empty() && start <= r.monster_sole.size();) {
            const auto bar = std::min(r.monster_sole.find('|', start), r.monster_sole.size());
            EXPECT_TRUE(byLooks.count(r.monster_sole.substr(start, bar - start))) << r.monster_sole;
            // Stepping one past the bar also ends the loop after the last name. Because the
            // condition allows start to equal the length, a trailing bar yields an empty last
            // name, which is then looked up as well.
            start = bar + 1;
        }
    }
}

// Stage battles pick monsters by race: every region has ordinary monsters and a boss, and every
// floor of the demon tower has its demons and the twelve zodiac guardians.
TEST_F(Content, EveryStageRegionAndTowerFloorHasItsMonsters) {
    const auto monsters = Load<MonsterVO>("DB_Monster");
    // In three regions the race number differs from the region number: 10 uses 13, 13 uses 14 and
    // 14 uses 10. The others use their own number.
    const std::map<int, int> raceOfRegion = {{10, 13}, {13, 14}, {14, 10}};
    for (int region = 1; region <= 16; ++region) {
        const int race = raceOfRegion.count(region) ? raceOfRegion.at(region) : region;
        SCOPED_TRACE(region);
        EXPECT_TRUE(std::any_of(monsters.begin(), monsters.end(), [&](const MonsterVO& m) { return m.Race == race; }));
        // A region's boss has the race times 100 plus 99: region 5 needs race 599, and region 10,
        // which uses race 13, needs 1399.
        EXPECT_TRUE(std::any_of(monsters.begin(), monsters.end(),
                                [&](const MonsterVO& m) { return m.Race == race * 100 + 99; }));
    }
    // This monster is looked up by its name, not by race, so a renamed row fails even if its
    // numbers stay.
    EXPECT_TRUE(std::any_of(monsters.begin(), monsters.end(), [](const MonsterVO& m) { return m.Name == "鸡"; }));
    for (int floor = 1; floor <= 8; ++floor) {
        SCOPED_TRACE(floor);
        // In the tower Race tells the group and Raceing the floor: 88 for the demons, 8888 for the
        // guardians. With eight floors and twelve signs, 96 guardian rows are needed, since one
        // row serves a single floor.
        EXPECT_TRUE(std::any_of(monsters.begin(), monsters.end(),
                                [&](const MonsterVO& m) { return m.Race == 88 && m.Raceing == floor; }));
        for (const std::string sign : {"子鼠", "丑牛", "寅虎", "卯兔", "辰龙", "巳蛇", "午马", "未羊", "申猴", "酉鸡", "戌狗", "亥猪"}) {
            EXPECT_TRUE(std::any_of(monsters.begin(), monsters.end(), [&](const MonsterVO& m) {
                return m.Race == 8888 && m.Raceing == floor && m.Name == sign;
            })) << sign;
        }
    }
    // The loaded vector is a temporary that the range-for keeps alive until the loop ends. A
    // risk's boss must match a monster's Name exactly.
    for (const auto& risk : Load<base_risks_vo>("db_base_risks")) {
        EXPECT_TRUE(std::any_of(monsters.begin(), monsters.end(), [&](const MonsterVO& m) { return m.Name == risk.risks_boss; }))
            << risk.risks_boss;
    }
}

// Welfare tasks 2001 to 2012, a non-empty achievement catalogue whose stages have names and rewards,
// and a draw list the treasure store can draw from.
TEST_F(Content, ActivitiesHaveTheirTasksAchievementsAndDraws) {
    const auto tasks = Load<WelfareActivityTaskVO_Info>("welfareactivity_tasklist");
    std::vector<int> ids;
    for (const auto& t : tasks) ids.push_back(t.Taskid);
    // Sorting makes the row order irrelevant, while comparing the whole lists still catches a
    // missing, an extra and a doubled id.
    std::sort(ids.begin(), ids.end());
    std::vector<int> expected;
    for (int id = 2001; id <= 2012; ++id) expected.push_back(id);
    EXPECT_EQ(ids, expected);

    const auto achieves = Load<db_achieve_VO>("db_achieve", [](auto& r, auto& v) { ReadDb::ReadDbAchieve(r, v); });
    ASSERT_FALSE(achieves.empty());
    for (const auto& a : achieves) {
        SCOPED_TRACE(a.achieve_value);
        EXPECT_FALSE(a.achieve_needs.empty());
        // Each threshold needs a stage name and a reward at the same position, so these lists may
        // be longer than the needs but not shorter.
        EXPECT_GE(a.achieve_show_lv.size(), a.achieve_needs.size());
        EXPECT_GE(a.achieve_rewards.size(), a.achieve_needs.size());
    }

    const auto draws = Load<MilitaryExploitsExtractVO>("extractlist");
    EXPECT_GE(draws.size(), 30u);
    const auto treasures = Load<UserExtractVO>("DB_Collection", [](auto& r, auto& v) { ReadDb::Read(r, v, true); });
    std::vector<std::string> treasureNames;
    for (const auto& t : treasures) treasureNames.push_back(t.name);
    // Without this check, a draw list that has no entry of type 2 would pass the loop below with
    // nothing tested.
    EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [](const MilitaryExploitsExtractVO& d) { return d.type == 2; }));
    for (const auto& d : draws) {
        if (d.type == 2) {
            // Type 2 draws must name a row of DB_Collection. Draws of other types are not looked
            // up here.
            EXPECT_TRUE(Has(treasureNames, d.name)) << d.name;
        }
    }
    // The shop may offer fewer goods than eight but not more.
    EXPECT_LE(Load<vip_store_vo>("vipstore").size(), 8u);
}

// Rows of the zone tables that the game only updates: three thrones and three seats per zone at
// their computed ids, a guild per zone, the world boss and the special-goods rows.
TEST_F(Content, EveryZoneHasItsThronesSeatsAndGuild) {
    const auto zones = Load<BasePar>("user_par_test");
    const auto thrones = Load<mysdVO>("txdy_db", [](auto& r, auto& v) { ReadDb::ReadDBtxdy(r, v); });
    const auto seats = Load<mysdVO>("mysd", [](auto& r, auto& v) { ReadDb::ReadUsermysd(r, v); });
    auto access = testsupport::Database().Connect();
    for (const auto& zone : zones) {
        const int z = zone.index;
        SCOPED_TRACE(z);
        const std::vector<std::string> checks = {"第一战士", "第一法师", "第一道士"};
        for (int k = 0; k < 3; ++k) {
            // The ids are computed from the zone: zone 1 has 1 to 3 and zone 2 has 4 to 6, in the
            // order warrior, mage, taoist. The seats below use another form of the same sum: for
            // zone 2, 3 x (2 - 1) + 1 + k is again 4 to 6. A row at another id would not be found.
            auto reader = access->ExecuteQuery("SELECT `check`, `par` FROM `txdy_db` WHERE `id` = ?",
                                               {std::to_string(3 * z - 2 + k)});
            ASSERT_TRUE(reader->Read());
            EXPECT_EQ(reader->GetString("check"), checks[k]);
            EXPECT_EQ(reader->GetInt32("par"), z);
            reader = access->ExecuteQuery("SELECT `par` FROM `mysd` WHERE `id` = ?", {std::to_string(3 * (z - 1) + 1 + k)});
            ASSERT_TRUE(reader->Read());
            EXPECT_EQ(reader->GetInt32("par"), z);
        }
        auto reader = access->ExecuteQuery("SELECT * FROM `db_gh` WHERE `par` = ?", {std::to_string(z)});
        ASSERT_TRUE(reader->Read());
        GHVO guild;
        // Just the first guild row of the zone is mapped, and it has to start at level 1.
        ReadDb::ReadGH(*reader, guild);
        EXPECT_EQ(guild.lv, 1);
    }
    // With the three ids of each zone found above, a total of three per zone leaves no room for
    // stray rows. The same holds for the seats.
    EXPECT_EQ(thrones.size(), 3 * zones.size());
    EXPECT_EQ(seats.size(), 3 * zones.size());

    for (const auto& [table, id] : std::vector<std::pair<std::string, int>>{
             {"boss_copy1", 1}, {"specialgoods_info", 1}, {"lao_specialgoods_bag", 14}}) {
        // The id is bound as a parameter, but the table name has to be joined into the text.
        // Exactly one row must have the id, so both a missing and a doubled row fail.
        auto reader = access->ExecuteQuery("SELECT COUNT(*) FROM `" + table + "` WHERE `id` = ?", {std::to_string(id)});
        ASSERT_TRUE(reader->Read());
        EXPECT_EQ(reader->GetInt64(0), 1) << table;
    }
}

// Names travel inside comma- and semicolon-joined record texts and "|"/"&"-joined map states, so
// no item, skill, title or monster name may contain those separators.
TEST_F(Content, NamesCarryNoSeparators) {
    std::vector<std::string> names;
    for (const auto& i : Load<StditemsVO>("db_stditems")) names.push_back(i.Name);
    // A skill gives two names to check, the book's and the displayed one.
    for (const auto& s : Load<SkillVO>("DB_Magic", [](auto& r, auto& v) { ReadDb::ReadDbSkill(r, v); })) {
        names.push_back(s.magName);
        names.push_back(s.show_name);
    }
    for (const auto& t : Load<TitleVO>("db_base_chenghao", [](auto& r, auto& v) { ReadDb::ReadDbTitle(r, v); }))
        names.push_back(t.show_name);
    for (const auto& m : Load<MonsterVO>("DB_Monster")) names.push_back(m.Name);
    for (const auto& name : names) {
        EXPECT_FALSE(name.empty());
        // The set is wider than the separators named above: a blank and an asterisk are refused
        // too, so a name such as "a b" fails.
        EXPECT_EQ(name.find_first_of(",;|& *"), std::string::npos) << name;
    }
}

} // namespace
