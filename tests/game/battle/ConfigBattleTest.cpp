/*
 * Feeds hand-built map rows and monsters to ConfigBattle::LoadSetting and checks what comes out in
 * SumSave: gold, material stacks, dropped equipment and the log. Rows must be in db_map_setting
 * before the call, since the monster's Name picks the row. A scripted random source pins down the
 * draws one by one, while a seeded source serves the tests that check totals or bounds. All
 * results land in static SumSave state, so expectations within one test add up over its calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/ConfigBattle.h"
#include "game/battle/BattleTestSupport.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/StditemsVO.h"
#include "game/model/base_map_vo.h"

namespace {

using battletest::BattleFixture;
using battletest::RecordingRandom;
using Common::SumSave;

// The loot roller over map rows and a small item catalogue. Item names are this file's own: the
// item factory remembers the kind of a name for the whole process.
class ConfigBattleTest : public ::testing::Test, public BattleFixture {
protected:
    // The catalogue decides how a dropped name is handled: the sword listed here arrives as
    // equipment, while names left out of it, such as 试炼铁矿, arrive as stacks. A moeny of 20 shows
    // up as "+20%" in the gold log lines.
    ConfigBattleTest() {
        SumSave::user_OffLine->OpenShow = 0;
        SumSave::BattleState->moeny = 20;
        SumSave::db_map_setting.emplace();
        SumSave::AllDbStditems.emplace();
        auto sword = std::make_shared<StditemsVO>();
        sword->Name = sword->show_name = sword->Looks = "试炼木剑";
        sword->StdMode = "Weapon";
        SumSave::AllDbStditems->push_back(sword);
    }
    // A line reads "1/N item amount", and sole lists a boss's sure materials separated by "|".
    // Rows are appended and not replaced, so a test that reuses a name has to clear the list
    // first.
    void Row(const std::string& name, std::vector<std::string> lines, std::string sole = {}) {
        auto row = std::make_shared<base_map_vo>();
        row->monster_name = name;
        row->monster_dorps = std::move(lines);
        row->monster_sole = std::move(sole);
        SumSave::db_map_setting->push_back(row);
    }
    // Each call installs a fresh recorder, so draws starts empty. Values may still be queued after
    // it is installed, as long as they are there before LoadSetting draws them.
    std::shared_ptr<RecordingRandom> Script() {
        auto r = std::make_shared<RecordingRandom>();
        UseRandom(r);
        return r;
    }
    // Name and show_name differ on purpose, so a test can tell which one the code used. An age of
    // 99 makes a boss golden.
    static crtMaxHeroVO Beast(const std::string& name, MonsterTypes kind, int age = 0) {
        crtMaxHeroVO m;
        m.Name = name;
        m.show_name = name + "王";
        m.monsterTypes = kind;
        m.Age = age;
        return m;
    }
    int Stack(const std::string& name) const {
        int n = 0;
        for (const auto& s : SumSave::UserConsumables) {
            if (s->name == name) n += s->number;
        }
        return n;
    }
};

// With drop at 30 the winning share is 30 / 3 + 20 = 30 out of 200, so a draw of 29 is the last
// that wins and 30 the first that fails.
TEST_F(ConfigBattleTest, GoldLineChanceIsDropThirdPlusTwentyInN) {
    Row("稻草人", {"1/200 金币 500"});
    SumSave::BattleState->drop = 30;
    auto random = Script();
    random->Ints({0, 29, 0, 30});
    ConfigBattle::LoadSetting(Beast("稻草人", MonsterTypes::Nothing), 1);  // 29 < 30: drops
    ConfigBattle::LoadSetting(Beast("稻草人", MonsterTypes::Nothing), 1);  // 30: nothing
    EXPECT_EQ(random->draws, (std::vector<std::string>{"int[0,1)", "int[0,200)", "int[0,1)", "int[0,200)"}));
    EXPECT_EQ(SumSave::Reference->moenyValue, 500);
    EXPECT_EQ(SumSave::ReplyInfo, (std::vector<std::string>{"稻草人王 掉落 500金币(+20%)"}));
}

TEST_F(ConfigBattleTest, GoldLinesStayOutOfTheLogWhenMessagesAreHidden) {
    Row("稻草人", {"1/1 金币 7"});
    SumSave::user_OffLine->OpenShow = 1;
    Script()->Ints({0, 0});
    ConfigBattle::LoadSetting(Beast("稻草人", MonsterTypes::Nothing), 1);
    EXPECT_EQ(SumSave::Reference->moenyValue, 7);
    EXPECT_TRUE(SumSave::ReplyInfo.empty());
}

TEST_F(ConfigBattleTest, MaterialsStackByNameAndBossesGetTheirGuaranteedOnes) {
    Row("石头人", {"1/1 试炼铁矿"});
    Row("石头王", {"1/1 试炼铁矿", "1/1 金币 10"}, "试炼铜矿|试炼银矿");
    auto random = Script();
    random->Ints({0, 0, 0, 0});  // the line's index, then its chance
    ConfigBattle::LoadSetting(Beast("石头人", MonsterTypes::Nothing), 1);
    ConfigBattle::LoadSetting(Beast("石头人", MonsterTypes::Nothing), 1);
    EXPECT_EQ(Stack("试炼铁矿"), 2);
    EXPECT_EQ(SumSave::UserConsumables.size(), 1u);
    // A boss always gets its number of successful rolls besides what it is sure to give.
    random->Ints({0, 0, 1, 0, 1, 0, 0, 0, 1, 0});
    ConfigBattle::LoadSetting(Beast("石头王", MonsterTypes::Boss), 5);
    EXPECT_EQ(ConfigBattle::basenumber, 5);
    EXPECT_EQ(Stack("试炼铁矿"), 4);
    EXPECT_EQ(Stack("试炼铜矿"), 1);
    EXPECT_EQ(Stack("试炼银矿"), 1);
    EXPECT_EQ(SumSave::Reference->moenyValue, 30);
    // A boss line shows Name: show_name would read 石头王王 here. The ordinary monster's line above
    // shows show_name instead.
    EXPECT_EQ(SumSave::ReplyInfo.back(), "[Boss] 石头王 掉落 10金币(+20%)");
}

// A boss repeats until it has its number of successes, so lines that cannot succeed would keep it
// looping. A drop of -60 gives -60 / 3 + 20 = 0, which no draw can fall below.
TEST_F(ConfigBattleTest, BossLoopsEndWhenNoLineCanEverDrop) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int drop;
    };
    const std::vector<Case> cases = {
        {"no row for the key", {}, 0},
        {"only malformed lines", {"", "金币 5", "x/y 金币 5"}, 0},
        {"a drop rate that leaves no chance", {"1/200 金币 5"}, -60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SumSave::db_map_setting->clear();
        ConfigBattle::Instance();
        if (!c.lines.empty()) Row("虚空王", c.lines);
        SumSave::BattleState->drop = c.drop;
        auto random = Script();
        ConfigBattle::LoadSetting(Beast("虚空王", MonsterTypes::Boss), 14);
        // No draws at all means the hopeless case is found before the loop starts, not by running
        // out of attempts.
        EXPECT_TRUE(random->draws.empty());
        EXPECT_EQ(ConfigBattle::basenumber, 0);
    }
    // A golden boss whose "[黄金级]" row is missing gets its materials and no loop either.
    Row("金甲王", {"1/1 金币 5"}, "试炼金矿");
    auto random = Script();
    ConfigBattle::LoadSetting(Beast("金甲王", MonsterTypes::Boss, 99), 5);
    EXPECT_TRUE(random->draws.empty());
    EXPECT_EQ(Stack("试炼金矿"), 1);
}

// Here the chance is tiny but above zero, so the check made before the loop lets it through and a
// limit on attempts has to end it. With drop at 0 it would be 20 in 2000000000.
TEST_F(ConfigBattleTest, HopelessLinesAreBoundedByAttempts) {
    Row("深渊王", {"1/2000000000 金币 5"});
    UseRandom(std::make_shared<engine::SeededRandomSource>(3));
    ConfigBattle::LoadSetting(Beast("深渊王", MonsterTypes::Boss), 5);
    EXPECT_LT(ConfigBattle::basenumber, 5);
}

TEST_F(ConfigBattleTest, OrdinaryMonsterWithoutLinesDrawsNothing) {
    auto random = Script();
    ConfigBattle::LoadSetting(Beast("无名", MonsterTypes::Nothing), 1);
    EXPECT_TRUE(random->draws.empty());
}

TEST_F(ConfigBattleTest, GoldenBossFirstEquipmentIsTopQualityAndFiltersRecycleTheRest) {
    // The row carries the golden prefix but the monster's Name below does not: the lookup adds it
    // for age 99.
    Row("[黄金级]铁卫王", {"1/1 试炼木剑"});
    SumSave::user_OffLine->QualityLv = 8;  // keeps only what the top-quality rule keeps
    UseRandom(std::make_shared<engine::SeededRandomSource>(11));
    ConfigBattle::LoadSetting(Beast("铁卫王", MonsterTypes::Boss, 99), 3);
    ASSERT_FALSE(SumSave::AllDropBags.empty());
    EXPECT_EQ(SumSave::AllDropBags.front()->quality, 7);
    int recycled = 0;
    for (const auto& line : SumSave::ReplyInfo) recycled += line == "等级回收过滤中" ? 1 : 0;
    // At 1/1 all three rolls succeed, so each sword is either kept or recycled for 50 gold. If one
    // is kept, two are recycled and the gold is 100.
    EXPECT_EQ(static_cast<int>(SumSave::AllDropBags.size()) + recycled, 3);
    EXPECT_EQ(SumSave::Reference->moenyValue, 50 * recycled);
}

TEST_F(ConfigBattleTest, AFullBagLosesEquipmentButNotGold) {
    Row("铁卫", {"1/1 试炼木剑"});
    // With two pages, 100 carried items and 20 waiting drops leave no room for one more.
    SumSave::UserBase->BagPage = 2;
    for (int i = 0; i < 100; ++i) SumSave::CrtAllBag->push_back(std::make_shared<Bag_Base_VO>());
    for (int i = 0; i < 20; ++i) SumSave::AllDropBags.push_back(std::make_shared<Bag_Base_VO>());
    UseRandom(std::make_shared<engine::SeededRandomSource>(5));
    ConfigBattle::LoadSetting(Beast("铁卫", MonsterTypes::Nothing), 1);
    EXPECT_EQ(SumSave::AllDropBags.size(), 20u);
    EXPECT_EQ(SumSave::ReplyInfo, (std::vector<std::string>{"拣取失败,背包已满"}));
}

// The oldest lines go first: with a limit of 200, for example, the log would hold "50" to "249".
TEST_F(ConfigBattleTest, TheLootLogKeepsItsLastLines) {
    for (int i = 0; i < 250; ++i) ConfigBattle::AddReply(std::to_string(i));
    ASSERT_EQ(SumSave::ReplyInfo.size(), ConfigBattle::kReplyLimit);
    EXPECT_EQ(SumSave::ReplyInfo.back(), "249");
    EXPECT_EQ(SumSave::ReplyInfo.front(), std::to_string(250 - ConfigBattle::kReplyLimit));
}

}  // namespace
