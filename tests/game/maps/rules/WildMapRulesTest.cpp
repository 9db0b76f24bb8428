// The wild maps' rules: the entry gate and its limits, the hub rows, the hero snapshot and its
// shadow, and what a hit on the boss pays, including damage past 2^31.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/Random.h"
#include "game/maps/rules/WildMapRules.h"
#include "game/model/MonsterVO.h"
#include "game/model/base_risks_vo.h"
#include "game/model/crtMaxHeroVO.h"

namespace {

using namespace maps::rules;

// The random source is global, so each test gets a fresh scripted one and TearDown puts a seeded
// one in its place. Without that, a later test in the same binary would draw from a script meant
// for this one.
class WildMapRules : public testing::Test {
protected:
    void SetUp() override { engine::Random::SetSource(scripted); }
    void TearDown() override { engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(1)); }
    std::shared_ptr<engine::ScriptedRandomSource> scripted = std::make_shared<engine::ScriptedRandomSource>();
};

// Each row breaks one or more conditions, and the expected text shows which is tested first. The
// entrant's values are entries used, limit, reborn, gold, storm title and war-god title. A reborn
// entrant is asked for gold before the war-god title; the others are asked for titles first and
// gold last.
TEST_F(WildMapRules, TheEntryGateRefusesInItsOrderAndCountsTheLimit) {
    const struct {
        const char* what;
        WildMapEntrant who;
        std::optional<std::string> refusal;
    } cases[] = {
        {"all met", {0, 5, false, 50000, true, true}, std::nullopt},
        {"limit reached before any title or gold test", {5, 5, false, 0, false, false}, "达到今日进入上限,或签到重置次数"},
        {"one below a tycoon's limit", {5, 6, false, 50000, true, true}, std::nullopt},
        {"reborn, poor: gold comes first on that branch", {0, 5, true, 30000, false, false}, "金币不足5w"},
        {"reborn without the war-god title", {0, 5, true, 50000, false, false}, "请先开启武神之力"},
        {"reborn needs no storm title", {0, 5, true, 50000, false, true}, std::nullopt},
        {"neither title nor gold", {0, 5, false, 0, false, false}, "请先开启风暴之力或一次转生(任一即可)"},
        {"storm without war god", {0, 5, false, 99999, true, false}, "请先开启武神之力"},
        {"both titles, 49999 gold", {0, 5, false, 49999, true, true}, "金币不足5w"},
    };
    for (const auto& c : cases) EXPECT_EQ(WildMapRefusal(c.who), c.refusal) << c.what;

    // The limit starts at 5. The flag adds one, and the number adds one from 2 upwards, so (true,
    // 1) is 6 and (true, 3) is 7.
    EXPECT_EQ(WildMapLimit(false, 0), 5);
    EXPECT_EQ(WildMapLimit(true, 1), 6);
    EXPECT_EQ(WildMapLimit(false, 2), 6);
    EXPECT_EQ(WildMapLimit(true, 3), 7);
    EXPECT_EQ(kWildEntryGold, 50000);
}

TEST_F(WildMapRules, ARowShowsKindZoneEntriesAndOpenTime) {
    base_risks_vo peace;
    peace.risks_type = 3;
    peace.risks_battle_type = 1;
    peace.risks_time_duration = 30;
    EXPECT_EQ(WildMapRowText(peace, 0, false, 0),
              "财神驾到专属\n地图属性 <color=yellow>和平区</color>\n每日限入 0 / 5\n开启时长 30分钟");
    // The copy keeps the 30 minutes, so the two rows differ just in kind and zone.
    base_risks_vo battle = peace;
    battle.risks_type = 5;
    battle.risks_battle_type = 2;
    EXPECT_EQ(WildMapRowText(battle, 3, true, 2),
              "大乱斗专属\n地图属性 <color=red>战斗区</color>\n每日限入 3 / 7\n开启时长 30分钟");
    // The search must find the limit right behind the expected prefix: its position equals the
    // prefix's length in bytes. A missing " / 6" gives npos and fails too.
    EXPECT_EQ(WildMapRowText(battle, 1, false, 2).find(" / 6\n"), std::string("大乱斗专属\n地图属性 <color=red>战斗区</color>\n每日限入 1").size());
    EXPECT_EQ(RiskTypeName(1), "封神四格");
    EXPECT_EQ(RiskTypeName(4), "腰牌地图");
    EXPECT_EQ(RiskTypeName(9), "");
}

// The field order is a contract between HeroSnapshot and ShadowRecord: twenty values joined by
// bars. The values differ from each other so that a swapped pair shows up. Mind the taoism pair,
// which is written maximum first (99, then 9), while the damage and defence pairs are written
// minimum first.
TEST_F(WildMapRules, TheSnapshotGivesTheShadowBackAtItsPositions) {
    crtMaxHeroVO hero;
    hero.Name = "影武者";
    hero.Lv = 45;
    hero.Type = 2;
    hero.MaxHP = 3'000'000'000LL;  // past 32 bits: kept whole
    hero.MaxMP = 900;
    hero.DamageMin = 10;
    hero.Damage = 20;
    hero.DefMin = 30;
    hero.Def = 40;
    hero.MagicDefMin = 50;
    hero.MagicDef = 60;
    hero.MagicAttackMin = 70;
    hero.MagicAttack = 80;
    hero.AttackSpeed = 25;
    hero.CritRate = 15;
    hero.CritDamage = 150;
    hero.Hit = 12;
    hero.Taoism = 99;
    hero.TaoismMin = 9;
    hero.move_speed = 200;
    const std::string text = HeroSnapshot(&hero);
    EXPECT_EQ(text, "影武者|45|2|3000000000|900|10|20|30|40|50|60|70|80|25|15|150|12|99|9|200");
    EXPECT_EQ(SnapshotName(text), "影武者");
    const auto shadow = ShadowRecord(text);
    ASSERT_TRUE(shadow);
    // The shadow's name is the hero's name with one character added; the numbers come back
    // unchanged.
    EXPECT_EQ(shadow->Name, "影武者影");
    EXPECT_EQ(shadow->MaxHP, 3'000'000'000LL);
    EXPECT_EQ(shadow->MagicAttack, 80);
    EXPECT_EQ(shadow->Taoism, 99);
    EXPECT_EQ(shadow->TaoismMin, 9);
    EXPECT_EQ(shadow->move_speed, 200);
    EXPECT_EQ(HeroSnapshot(nullptr), "");
    // A snapshot that does not read gives no shadow (no crash, no half-filled enemy).
    EXPECT_FALSE(ShadowRecord(""));
    // Three fields are too few. The next text has all twenty, but its level is not a number, so
    // the count alone does not make a snapshot valid.
    EXPECT_FALSE(ShadowRecord("甲|1|2"));
    EXPECT_FALSE(ShadowRecord("甲|x|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19"));
}

// HP, both damage bounds, both defences and the hit value are doubled, for example 86000 to
// 172000, while MP stays at 3000. The two names change places: the monster's show_name becomes the
// boss's Name and the other way round.
TEST_F(WildMapRules, TheBossDoublesItsMonster) {
    MonsterVO m;
    m.Name = "四格魔尊";
    m.show_name = "魔尊";
    m.HP = 86000;
    m.MP = 3000;
    m.Dc = 55;
    m.Dcmax = 70;
    m.MC = 5;
    m.Ac = 29;
    m.Mac = 18;
    m.HIT = 3;
    m.WalkStep = 2;
    m.WalkWait = 110;
    m.ATTACK_SPD = 70;
    const auto boss = WildBossRecord(m);
    EXPECT_EQ(boss->Name, "魔尊");
    EXPECT_EQ(boss->show_name, "四格魔尊");
    EXPECT_EQ(boss->MaxHP, 172000);
    EXPECT_EQ(boss->MaxMP, 3000);
    EXPECT_EQ(boss->Damage, 140);
    EXPECT_EQ(boss->DamageMin, 110);
    EXPECT_EQ(boss->Def, 58);
    EXPECT_EQ(boss->MagicDef, 36);
    EXPECT_EQ(boss->Hit, 6);
    EXPECT_EQ(boss->CritRate, 30);
    EXPECT_EQ(boss->CritDamage, 300);
    EXPECT_EQ(boss->attack_range, 20);
    EXPECT_EQ(boss->monsterTypes, MonsterTypes::Boss);
}

// Each row scripts the exact draws of one hit. A ranged draw is an offset from the low end: 999
// pays 1 + 999 = 1000 gold, and 1899 on a hit of 100 pays 1999. For the waist tag, 2000 x 100 /
// 3000 + 10 is 66 + 10 = 76 in whole numbers, so a draw of 75 wins and 76 misses.
TEST_F(WildMapRules, HitsPayByTheMapKind) {
    const struct {
        const char* what;
        int type;
        std::int64_t damage;
        std::int64_t stored;
        int drawsUsed;
        std::initializer_list<int> draws;
        std::int64_t gold;
        const char* material;
        int drawsAfter;
    } cases[] = {
        // Gold roll (above 10 pays 1 to 10 x damage - 1), chance draw, r, the table entry.
        {"four-grid: 3600 always reaches the material draw", 1, 3600, 50, 0, {50, 999, 99, 5, 1}, 1000, "玫瑰花瓣", 1},
        {"four-grid: after 40 draws the material never comes", 1, 3600, 50, 40, {50, 999, 99, 99}, 1000, "", 41},
        {"four-grid: no gold at 10 or below; a chance missed", 1, 100, 50, 0, {10, 12}, 0, "", 0},
        {"first hit ever reaches the draw whatever the chance", 1, 100, 0, 0, {11, 0, 99, 1, 0}, 1, "斗笠碎片", 1},
        {"dragon ball uses its own table", 2, 3600, 50, 0, {5, 0, 1, 6}, 0, "祝福油", 1},
        {"god of wealth: damage to 20 x damage, no material", 3, 100, 50, 0, {1899}, 1999, "", 0},
        {"waist tag: chance of damage x 100 / 3000 + 10", 4, 2000, 50, 0, {50, 0, 75, 0}, 1, "黑铁矿石", 0},
        {"waist tag: chance missed", 4, 2000, 50, 0, {50, 0, 76}, 1, "", 0},
        {"brawl pays nothing", 5, 5000, 50, 0, {}, 0, "", 0},
    };
    for (const auto& c : cases) {
        scripted->Ints(c.draws);
        // The counter is passed by reference and changed by the roll. It rises when the material
        // draw is reached, even past 40 where nothing comes of it, and stays put when the chance
        // is missed or the map kind does not use it.
        int used = c.drawsUsed;
        const WildHit hit = RollWildHit(c.type, c.damage, c.stored, used, 0);
        EXPECT_EQ(hit.gold, c.gold) << c.what;
        EXPECT_EQ(hit.material, c.material) << c.what;
        EXPECT_EQ(used, c.drawsAfter) << c.what;
        // All scripted draws must be used up, so a roll that skips a draw fails even when its
        // payout is right.
        EXPECT_TRUE(scripted->Exhausted()) << c.what;
    }
    // The festival switch: above 1 a draw above 50 gives its item (2 月饼, 3 小旗帜).
    scripted->Ints({51});
    int used = 0;
    // Kind 5 pays nothing by itself and takes no draws, so the one scripted number here belongs to
    // the festival roll alone. 50 is the highest draw that gives no item.
    EXPECT_EQ(RollWildHit(5, 100, 1, used, 2).token, "月饼");
    scripted->Ints({51});
    EXPECT_EQ(RollWildHit(5, 100, 1, used, 3).token, "小旗帜");
    scripted->Ints({50});
    EXPECT_EQ(RollWildHit(5, 100, 1, used, 3).token, "");
}

// A seeded source replaces the scripted one because these rolls cover a range too wide to script
// by hand; the fixed seed keeps the run repeatable.
TEST_F(WildMapRules, DamagePastThirtyTwoBitsRollsWithoutOverflow) {
    engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(19));
    // The god-of-wealth roll of a hit of 2^31: from 2^31 to 20 x 2^31, which 32 bits cannot hold.
    const std::int64_t big = 2'147'483'648LL;
    for (int i = 0; i < 200; ++i) {
        int used = 0;
        const WildHit hit = RollWildHit(3, big, 1, used, 0);
        ASSERT_GE(hit.gold, big);
        ASSERT_LT(hit.gold, big * 20);
    }
    // Draws across the whole span reach its upper half too (the value is not cut to 31 bits).
    bool upper = false;
    // A value cut to 31 bits would stay below 2^31, far under the middle of the span at 10 x 2^31.
    // With an even spread half of the draws pass the middle, so 200 tries are ample and the loop
    // stops at the first one.
    for (int i = 0; i < 200 && !upper; ++i) upper = RandomLong(0, big * 20) > big * 10;
    EXPECT_TRUE(upper);
    // With equal or reversed bounds the low argument comes back, so a caller with an empty range
    // gets a value and no error.
    EXPECT_EQ(RandomLong(7, 7), 7);
    EXPECT_EQ(RandomLong(9, 3), 9);
    // A hero's hit as a decimal: the whole part, held where twenty times it stays in 64 bits.
    EXPECT_EQ(WholeDamage(4999.9), 4999);
    // A negative hit counts as nothing. The upper hold is the largest 64-bit value divided by 20,
    // because the god-of-wealth roll multiplies the damage by 20 and would overflow above it.
    EXPECT_EQ(WholeDamage(-3.0), 0);
    EXPECT_EQ(WholeDamage(3.0e9), 3'000'000'000LL);
    EXPECT_EQ(WholeDamage(1.0e30), std::numeric_limits<std::int64_t>::max() / 20);
}

TEST_F(WildMapRules, TheTextsOfTheFight) {
    EXPECT_EQ(WildFightTimeText(300.0f), "剩余战斗时间 300.0s");
    // The time is rounded to one decimal, not cut: 4.96 shows as 5.0.
    EXPECT_EQ(WildFightTimeText(4.96f), "剩余战斗时间 5.0s");
    EXPECT_EQ(RankingLine(1, "战士甲", 3'000'000'000LL), "1. 战士甲 伤害 3000000000");
}

}  // namespace
