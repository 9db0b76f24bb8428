/*
 * Builds summoned creatures from a skill and the hero's stats and compares the finished records
 * with worked numbers. The formula argument selects how the stats are derived, and the two flags
 * separate the stage record from the map record.
 */
#include <gtest/gtest.h>

#include "game/battle/rules/SummonRules.h"
#include "game/model/SkillVO.h"
#include "game/model/crtMaxHeroVO.h"

namespace {

using namespace battle::rules;

TEST(SummonRulesTest, StatFormulasFromTheHero) {
    crtMaxHeroVO hero;
    hero.TaoismMin = 100;
    hero.Taoism = 200;
    hero.CritRate = 12;
    SkillVO skeleton;
    skeleton.magName = "骷髅";
    skeleton.show_name = "召唤骷髅";
    skeleton.expLv = 3;
    const auto stage = SummonRecord(skeleton, {&hero}, SummonFormula::LevelFactor, true, false);
    EXPECT_EQ(stage->MaxHP, 336);
    EXPECT_EQ(stage->DefMin, 182);
    EXPECT_EQ(stage->Def, 252);
    // The damage at factor 1.0 is 280, as the level 10 case shows, so level 3 has a factor of 1.4:
    // 280 * 1.4 = 392.
    EXPECT_EQ(stage->Damage, 392);
    EXPECT_EQ(stage->DamageMin, 266);
    EXPECT_EQ(stage->Type, 11);
    EXPECT_EQ(stage->CritRate, 12);
    EXPECT_EQ(stage->monsterTypes, MonsterTypes::Call);

    skeleton.expLv = 10;  // the factor falls back to 1.0; the HP stays on the level-7 row
    const auto ten = SummonRecord(skeleton, {&hero}, SummonFormula::LevelFactor, true, false);
    EXPECT_EQ(ten->MaxHP, 1680);
    EXPECT_EQ(ten->Damage, 280);

    SkillVO card = skeleton;
    card.minDamage = 10;
    card.maxDamage = 20;
    const auto cardBeast = SummonRecord(card, {&hero}, SummonFormula::SkillDamage, true, false);
    EXPECT_EQ(cardBeast->DefMin, 25);
    EXPECT_EQ(cardBeast->Def, 30);
    EXPECT_EQ(cardBeast->Damage, 80);
    EXPECT_EQ(cardBeast->DamageMin, 30);

    SkillVO spirit;
    spirit.show_name = "召唤月灵";
    spirit.expLv = 1;
    // This skill has no magName, so the HP is found by show_name. The map record holds 21000, five
    // times the 4200 of SummonHp, and carries no crit rate.
    const auto map = SummonRecord(spirit, {&hero}, SummonFormula::LevelFactor, false, true);
    EXPECT_EQ(map->MaxHP, 21000);
    EXPECT_EQ(map->CritRate, 0);
    EXPECT_EQ(SummonHp("召唤月灵", 1, false), 4200);
    // An unknown name gets 1000 HP.
    EXPECT_EQ(SummonHp("别的", 3, true), 1000);
}

}  // namespace
