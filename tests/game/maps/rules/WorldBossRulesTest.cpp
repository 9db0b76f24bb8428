/*
 * Checks the world boss from entry to reward: the battle values of each kind, the daily entries,
 * the texts shown before and during the fight, and what the damage dealt pays on leaving. The kind
 * travels in the hero record's PetPos and the stage in Lv, so most tests fill those two fields and
 * compare the result. The reward depends on chance as well as damage, so its tests install a
 * seeded global random source first and give it up at the end. Exact values are expected where the
 * damage alone decides, and ranges where a draw does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/framework/ShowColor.h"
#include "game/maps/rules/StageRules.h"
#include "game/maps/rules/WorldBossRules.h"
#include "game/model/crtMaxHeroVO.h"

namespace {

namespace rules = maps::rules;

// Kind 7 stands for an unknown boss: its battle values stay 0 and its name carries the bare
// number. Lv is set to 9 beforehand to prove that ObtainMaxHP overwrites it with 1, whatever the
// kind.
TEST(WorldBossRules, BattleValuesByKind) {
    struct Case {
        int kind;
        std::int64_t maxHP;
        int damage, def, magicDef, element;
        std::string name;
    };
    for (const Case& c : std::vector<Case>{{1, 800000000, 60, 0, 60, 2, "世界Boss 九尾狐"},
                                           {2, 500000000, 60, 40, 0, 1, "世界Boss 白虎"},
                                           {3, 500000000, 60, 0, 40, 2, "世界Boss 青龙"},
                                           {4, 1000000000, 40, 100, 100, 1, "世界Boss 玄武"},
                                           {7, 0, 0, 0, 0, 0, "世界Boss 7"}}) {
        crtMaxHeroVO b;
        b.PetPos = c.kind;
        b.Lv = 9;
        rules::ObtainMaxHP(b);
        EXPECT_EQ(b.MaxHP, c.maxHP) << c.kind;
        EXPECT_EQ(b.Damage, c.damage) << c.kind;
        EXPECT_EQ(b.Def, c.def) << c.kind;
        EXPECT_EQ(b.MagicDef, c.magicDef) << c.kind;
        EXPECT_EQ(b.Type, c.element) << c.kind;
        EXPECT_EQ(b.Name, c.name);
        EXPECT_EQ(b.Lv, 1);
        EXPECT_EQ(b.AttackSpeed, 60);
        EXPECT_EQ(b.monsterTypes, MonsterTypes::WorldBoss);
    }
}

// Three entries up to level 2, four at level 3 and five from level 4; level 9 shows that the count
// stops growing.
TEST(WorldBossRules, EntriesFollowTheVipLevel) {
    for (const auto& [vip, entries] : std::vector<std::pair<int, int>>{{0, 3}, {2, 3}, {3, 4}, {4, 5}, {9, 5}}) {
        EXPECT_EQ(rules::WorldBossEntries(vip), entries) << vip;
    }
}

TEST(WorldBossRules, TheEntryTextShowsKindStageHPTheLevelItAsksForAndTheDaysFights) {
    crtMaxHeroVO b;
    b.PetPos = 2;
    b.Lv = 5;
    b.HP = 800;
    b.MaxHP = 1000;
    b.DamageWorldBoss = 4200;
    b.GoWorldBossNumber = 1;
    EXPECT_EQ(rules::WorldBossInfo(b, 4),
              "世界[boss] 白虎 5阶\nHP 800/1000\n建议英雄等级 28级以上\n获取物品 \n白虎碎片\n稀有技能书 特戒碎片\n每日进入4次\n累积伤害 4200\n"
              "今日可进入1/4");
}

// The scene's title names the boss and its stage, never a floor of the map list.
TEST(WorldBossRules, TheFightsTitleIsTheBoss) {
    crtMaxHeroVO b;
    b.PetPos = 4;
    b.Lv = 2;
    EXPECT_EQ(rules::WorldBossTitle(&b), "世界Boss 玄武 2阶");
    EXPECT_EQ(rules::WorldBossTitle(nullptr), "世界Boss");
    // Kind 0 names no boss, so the title falls back to the same plain text as a null record, and
    // the stage is dropped with it.
    b.PetPos = 0;
    EXPECT_EQ(rules::WorldBossTitle(&b), "世界Boss");
}

// The leaving reward worked out by hand: ore steps (100 x 9, 500 x 10, 1000 x 10, 5000 x 10,
// 10000 x 10, 50000 x 10, 100000 x 10, ...; from the 60th step 3i - 120), damage counts between
// d / 100000 and d / 50000 held to 1..10, exploits d / 20000 + 1 up to 20.
TEST(WorldBossRules, LeavingRewardCountsByDamage) {
    // For 250000 damage, the first 49 ore steps add up to 165900 and the 50th reaches 215900; the
    // 51st would need 265900, so the ore is 51. Exploits are 250000 / 20000 + 1 = 13, and the
    // counts run from 250000 / 100000 = 2 to 250000 / 50000 = 5. The last row's 1000 is a ceiling,
    // since 3i - 120 cannot give it.
    struct Case {
        std::int64_t damage;
        int ore, countMin, countMax, exploits;
    };
    for (const Case& c : std::vector<Case>{{1, 1, 1, 1, 1},
                                           {19999, 30, 1, 1, 1},
                                           {20000, 30, 1, 1, 2},
                                           {250000, 51, 2, 5, 13},
                                           {380000, 54, 3, 7, 20},
                                           {2000000, 90, 10, 10, 20},
                                           // Past the end of the step table the last step repeats.
                                           {20000000000, 324, 10, 10, 20},
                                           {1000000000000, 1000, 10, 10, 20}}) {
        // Seeding with the damage gives each row its own repeatable draws.
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(static_cast<std::uint64_t>(c.damage)));
        const rules::WorldBossReward r = rules::LeavingReward(c.damage, 2);
        EXPECT_EQ(r.ore, c.ore) << c.damage;
        EXPECT_EQ(r.exploits, c.exploits) << c.damage;
        // The three counts are random between the two bounds, so they can only be held to a range,
        // unlike ore and exploits.
        for (int n : {r.books, r.fragments, r.specials}) {
            EXPECT_GE(n, c.countMin) << c.damage;
            EXPECT_LE(n, c.countMax) << c.damage;
        }
        EXPECT_EQ(r.fragment, "白虎碎片");
    }
    engine::Random::SetSource(nullptr);
}

TEST(WorldBossRules, LeavingRewardText) {
    engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(3));
    const rules::WorldBossReward r = rules::LeavingReward(20000, 3);
    // Book and special name are drawn, so they are taken from the result. The rest is fixed at
    // 20000 damage: counts of 0 are raised to 1, exploits are 1 + 1 = 2 and the ore is 30.
    EXPECT_EQ(r.text, "本次对世界boss造成 20000 伤害\n攻击奖励 \n技能书 " + r.book + " * 1\n宠物碎片 青龙碎片 * 1\n特戒碎片 " +
                          r.special + " * 1\n获得战功 " + MVC::ShowColor::Red("2") + "\n初矿  * 30");
    // The book is never one of the list's last three.
    for (int i = 0; i < 300; ++i) {
        // The source is not seeded again inside the loop, so the 300 rewards keep drawing onwards
        // from it.
        const std::string book = rules::LeavingReward(1, 1).book;
        for (const char* last : {"天开战技", "火雨流星术", "月灵召唤秘笈"}) EXPECT_NE(book, last);
    }
    engine::Random::SetSource(nullptr);
}

}  // namespace
