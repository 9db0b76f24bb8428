/*
 * Plays a whole battle from a seed and turns what it left behind into one string, so that two runs
 * can be compared exactly. Fight sets up loot, hero, skill bar, summon and monsters through
 * BattleFixture, steps the game until one side is gone, and then collects experience, gold, unit
 * state, items, stacks and log. The test runs the same seed twice and another seed once.
 * Repeatability rests on the random source being installed before anything is placed and on each
 * run building its own fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/battle/SkillBar.h"
#include "game/battle/SkillBattleItem.h"
#include "game/battle/BattleTestSupport.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/StditemsVO.h"
#include "game/model/base_map_vo.h"

namespace {

using battletest::BattleFixture;
using Common::SumSave;

// Compare text for equality of runs; frames and kills are kept apart so a failure shows at once
// how far the fight got.
struct Outcome {
    int frames = 0;
    int kills = 0;
    std::string text;  // everything the fight left, for comparing two runs
};

// Monsters differ in name, kind, hp and exp alone; the combat numbers are shared, so the boss is
// harder only through its larger MaxHP.
std::shared_ptr<crtMaxHeroVO> Monster(const std::string& name, MonsterTypes kind, std::int64_t hp, int exp) {
    auto r = BattleFixture::Record(name, kind);
    r->MaxHP = hp;
    r->Exp = exp;
    r->AttackSpeed = 60;
    r->DamageMin = 20;
    r->Damage = 40;
    r->Hit = 5;
    r->CritRate = 10;
    r->CritDamage = 150;
    r->DefMin = 5;
    r->Def = 15;
    return r;
}

// One hero with a two-skill bar and a summon against four monsters and a boss, under a seed.
Outcome Fight(std::uint64_t seed) {
    BattleFixture f;
    f.UseRandom(std::make_shared<engine::SeededRandomSource>(seed));
    // A drop of 60 gives 60 / 3 + 20 = 40 winning draws: the 1/40 and 1/30 lines succeed whenever
    // they are picked, and the 1/60 line does so 40 times in 60.
    SumSave::BattleState->drop = 60;
    SumSave::user_OffLine->OpenShow = 2;
    BattleFixture::Loot("决斗短刀", {"半兽人", "半兽王"}, {"1/40 金币 120", "1/60 决斗短刀", "1/30 决斗铁矿"}, "决斗铜矿");

    auto hero = BattleFixture::Record("战神", MonsterTypes::player, 1);
    hero->MaxHP = 6000;
    hero->MaxMP = 400;
    hero->MPHeal = 5;
    hero->HPHeal = 10;
    hero->AttackSpeed = 45;
    hero->DamageMin = 80;
    hero->Damage = 160;
    hero->Lucky = 3;
    hero->Hit = 10;
    hero->CritRate = 20;
    hero->CritDamage = 50;
    hero->DefMin = 10;
    hero->Def = 30;
    SumSave::crtHeroMaxs->push_back(hero);

    SumSave::AllHeroSkills.emplace();
    SumSave::AllHeroSkills->push_back(BattleFixture::BarSkill("半月弯刀", 2, 3, 20, 80, 120, 30, 1));
    SumSave::AllHeroSkills->push_back(BattleFixture::BarSkill("烈火剑法", 3, 2, 30, 100, 180, 60, 2));
    // BuildBar receives just the parent object, so the skills must already be in AllHeroSkills
    // when it runs.
    const SkillBar::Bar bar = BattleFixture::BuildBar(engine::Object::Create("crt_skill_pos", f.screen));

    auto summon = BattleFixture::Record("骷髅", MonsterTypes::Call, 11);
    summon->MaxHP = 1500;
    summon->AttackSpeed = 60;
    summon->DamageMin = 40;
    summon->Damage = 70;
    summon->Hit = 10;

    engine::Object* heroes = engine::Object::Create("heroes", f.screen);
    engine::Object* monsters = engine::Object::Create("monsters", f.screen);
    BattleField::Placement h{f.screen, "战神", f.playerTemplate.get(), heroes, {0, 0, 0}, 1, bar};
    BattleField::PlaceHeroSide(h, hero);
    // The summon gets an empty bar, so the two skills belong to the hero alone.
    BattleField::Placement s{f.screen, "骷髅", f.playerTemplate.get(), heroes, {0, 120, 0}, 1, {}};
    BattleField::PlaceHeroSide(s, summon);
    for (int i = 0; i < 4; ++i) {
        BattleField::Placement m{f.screen, "半兽人", f.monsterTemplate.get(), monsters,
                                 {400.0f, static_cast<float>(i * 100), 0}, 1, {}};
        BattleField::PlaceMonster(m, Monster("半兽人", MonsterTypes::Nothing, 900, 40), true);
    }
    BattleField::Placement b{f.screen, "半兽王", f.monsterTemplate.get(), monsters, {500, 200, 0}, 1, {}};
    BattleField::PlaceMonster(b, Monster("半兽王", MonsterTypes::Boss, 3000, 400), true);

    Outcome out;
    // The limit of 18000 frames turns a fight that never ends into a failed expectation instead of
    // a hanging test.
    while (!SumSave::battleMonsterHealths.empty() && !SumSave::battleHealths.empty() && out.frames < 30 * 600) {
        f.game.Step();
        ++out.frames;
    }
    // Kills are counted from the "RefreshPos" messages, so five are expected for four monsters and
    // the boss.
    out.kills = static_cast<int>(std::count(f.messages.begin(), f.messages.end(), "RefreshPos"));
    // The units are read while the fixture is alive, because it owns the scene they stand in.
    std::ostringstream text;
    text << "frames " << out.frames << " exp " << SumSave::crtHero->Exp << " gold " << SumSave::Reference->moenyValue;
    for (BattleHealth* u : SumSave::battleHealths) text << " hp " << u->HP << " mp " << u->MP;
    for (const auto& item : SumSave::AllDropBags) text << " item " << item->Name << "/" << item->quality;
    for (const auto& stack : SumSave::UserConsumables) text << " stack " << stack->name << "x" << stack->number;
    for (const auto& line : SumSave::ReplyInfo) text << " log " << line;
    out.text = text.str();
    return out;
}

TEST(SeededFightTest, AFightRunsToTheEndAndReplaysIdentically) {
    const Outcome first = Fight(20261227);
    const Outcome second = Fight(20261227);
    EXPECT_EQ(first.text, second.text);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.kills, 5) << first.text;
    EXPECT_NE(first.text.find("exp 560"), std::string::npos) << first.text;  // 4 x 40 + 400
    // The copper is the boss's sure material and ordinary monsters do not give it, so one boss
    // leaves exactly one.
    EXPECT_NE(first.text.find("stack 决斗铜矿x1"), std::string::npos) << first.text;
    EXPECT_NE(first.text.find(" item 决斗短刀"), std::string::npos) << first.text;
    EXPECT_EQ(first.text.find("gold 0 "), std::string::npos) << first.text;
    // A different seed must change the outcome; otherwise equal runs would also pass if the seed
    // had no effect.
    const Outcome other = Fight(7);
    EXPECT_NE(other.text, first.text);
}

}  // namespace
