#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/battle/BattleAttack.h"
#include "game/battle/PlayMovementController.h"
#include "game/battle/SkillBar.h"
#include "game/battle/SkillBattleItem.h"
#include "game/model/SkillVO.h"
#include "game/battle/BattleTestSupport.h"
#include "ui/Text.h"

namespace {

using battletest::BattleFixture;
using battletest::RecordingScreen;
using Common::SumSave;

class BattleUnitsTest : public ::testing::Test, public BattleFixture {
protected:
    BattleUnitsTest() { UseRandom(std::make_shared<engine::SeededRandomSource>(7)); }

    // A monster that never gets to act within a test, placed first (the first child charges).
    MonsterBattleAttack* Dummy(std::int64_t hp = 1000000) {
        auto r = Record("木桩", MonsterTypes::Nothing);
        r->MaxHP = hp;
        r->AttackSpeed = 1000000;
        return Monster(r, {100, 0, 0}, 0);
    }
    std::shared_ptr<crtMaxHeroVO> Warrior(int speed, int damage = 10) {
        auto r = Record("战士", MonsterTypes::player, 1);
        r->AttackSpeed = speed;
        r->DamageMin = damage;
        r->Damage = damage;
        return r;
    }
};

// Frames (1 = the first stepped) in which the hero hit the dummy.
std::vector<int> HitFrames(BattleUnitsTest& t, MonsterBattleAttack& dummy, int frames) {
    std::vector<int> hits;
    float last = dummy.target->HP;
    for (int f = 1; f <= frames; ++f) {
        t.game.Step();
        if (dummy.target->HP < last) hits.push_back(f);
        last = dummy.target->HP;
    }
    return hits;
}

TEST_F(BattleUnitsTest, CadenceFrameByFrame) {
    struct Case {
        int speed;
        int base_pos;
        std::vector<int> hits;  // over the first 60 frames
    };
    // ceil(S/3) charging frames, ready on the next, the turn on the frame after: every
    // ceil(S/3) + 1 frames from then on.
    std::vector<int> every{};
    for (int f = 2; f <= 60; ++f) every.push_back(f);
    std::vector<int> second{};
    for (int f = 3; f <= 60; f += 2) second.push_back(f);
    const std::vector<Case> cases = {
        {0, 1, every},
        {1, 1, second},
        {3, 1, second},
        {30, 1, {12, 23, 34, 45, 56}},
        {80, 1, {29, 57}},
        {30, 0, {}},  // a rear unit never charges
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("attack speed " + std::to_string(c.speed) + ", base_pos " + std::to_string(c.base_pos));
        MonsterBattleAttack* dummy = Dummy();
        playerBattleAttack* hero = Hero(Warrior(c.speed), {}, c.base_pos);
        EXPECT_EQ(HitFrames(*this, *dummy, 60), c.hits);
        dummy->target->Clear();
        hero->target->Clear();
        game.Step(12);
    }
}

TEST_F(BattleUnitsTest, ChargeCountsInThreesAndReadyFlagSurvivesThePool) {
    Dummy();
    playerBattleAttack* hero = Hero(Warrior(30));
    std::vector<float> charge;
    for (int f = 0; f < 11; ++f) {
        game.Step();
        charge.push_back(hero->play_move->AttackSpeed);
    }
    EXPECT_EQ(charge, (std::vector<float>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 30}));
    EXPECT_TRUE(hero->play_move->Battle_state);
    // A pooled unit that was left ready keeps the flag in its next life; a new record resets only
    // the charge.
    hero->target->Clear();
    game.Step(12);
    ASSERT_FALSE(hero->object()->activeSelf());
    hero->play_move->Battle_state = true;
    hero->play_move->AttackSpeed = 12;
    playerBattleAttack* again = Hero(Warrior(30));
    EXPECT_EQ(again, hero);
    EXPECT_TRUE(again->play_move->Battle_state);
    EXPECT_EQ(again->play_move->AttackSpeed, 0.0f);
}

TEST_F(BattleUnitsTest, DeathPaysOncePoolsAfterThreeTenthsAndTheObjectIsReused) {
    SumSave::BattleState->exp = 150;
    auto record = Record("骷髅", MonsterTypes::Elite);
    record->MaxHP = 10;
    record->Exp = 500;
    record->AttackSpeed = 1000000;
    MonsterBattleAttack* monster = Monster(record, {}, 1, false);
    playerBattleAttack* hero = Hero(Warrior(0, 100));
    game.Step(2);
    EXPECT_TRUE(SumSave::battleMonsterHealths.empty());
    EXPECT_EQ(SumSave::crtHero->Exp, 750);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "RefreshPos"), 1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "ShowBossSlider"), 1);
    // A second hit in the same life changes nothing.
    monster->target->TakeDamage(5.0f, *monster, 0, "");
    EXPECT_EQ(SumSave::crtHero->Exp, 750);
    game.Step(8);
    EXPECT_TRUE(monster->object()->activeSelf());
    game.Step(2);
    EXPECT_FALSE(monster->object()->activeSelf());
    MonsterBattleAttack* reused = Monster(record, {}, 1, false);
    EXPECT_EQ(reused, monster);
    EXPECT_EQ(reused->target->HP, 10.0f);
    EXPECT_EQ(SumSave::battleMonsterHealths.size(), 1u);
    (void)hero;
}

TEST_F(BattleUnitsTest, ShieldAbsorbsFirstAndTheLabelShowsIt) {
    SumSave::user_OffLine->OpenShow = 0;
    auto r = Warrior(30);
    r->MaxHP = 2000;
    playerBattleAttack* hero = Hero(r);
    BattleHealth& h = *hero->target;
    h.add_hp = 100;
    h.TakeDamage(60.0f, *hero, 0);
    EXPECT_EQ(h.HP, 2000.0f);
    EXPECT_EQ(h.add_hp, 40.0f);
    h.TakeDamage(60.0f, *hero, 0);
    EXPECT_EQ(h.HP, 1980.0f);
    EXPECT_EQ(h.add_hp, 0.0f);
    h.add_hp = 50;
    h.HP = 1234.7f;
    game.Step();
    EXPECT_EQ(hero->damageInfo->text(), "<color=red>[盾50]</color>1234/2000<color=blue></color>");
}

TEST_F(BattleUnitsTest, MonstersWithoutHeroesReportGameOverToTheScreen) {
    SumSave::crtHeroMaxs->push_back(Warrior(30));
    auto r = Record("骷髅", MonsterTypes::Nothing);
    Monster(r);
    game.Step();
    EXPECT_GE(std::count(messages.begin(), messages.end(), "Game_Over"), 1);
}

std::shared_ptr<SkillVO> Poison() {
    auto s = std::make_shared<SkillVO>();
    s->magName = "施毒术";
    s->EffectType = 6;
    s->Effect = 2;
    s->minDamage = 100;
    s->maxDamage = 100;
    return s;
}

TEST_F(BattleUnitsTest, ASecondPoisonCastReplacesTheFirstTicker) {
    MonsterBattleAttack* dummy = Dummy();
    auto taoist = Warrior(1000000);
    taoist->Type = 3;
    taoist->TaoismMin = 10;
    taoist->Taoism = 20;
    playerBattleAttack* hero = Hero(taoist);
    game.Step();
    hero->StateMonster(*Poison(), SumSave::battleMonsterHealths);
    game.Step(15);
    hero->StateMonster(*Poison(), SumSave::battleMonsterHealths);
    messages.clear();
    game.Step(31);  // one second and a frame after the second cast
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "show_info"), 1);
    // The cast lives five seconds from its start, then ends with the defence it took.
    game.Step(30 * 4 + 2);
    EXPECT_FALSE(hero->tempAttack.has_value());
    messages.clear();
    game.Step(60);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "show_info"), 0);
    (void)dummy;
}

TEST_F(BattleUnitsTest, DamageReductionLastsLikeTheDefenceBonus) {
    Dummy();
    playerBattleAttack* hero = Hero(Warrior(1000000));
    auto armour = std::make_shared<SkillVO>();
    armour->EffectType = 5;
    armour->Effect = 9;
    hero->StateMonsterSZ(*armour);
    game.Step(30 * 29);
    EXPECT_EQ(hero->RedDrop, 30);
    game.Step(30 * 2);
    EXPECT_EQ(hero->RedDrop, 0);
}

TEST_F(BattleUnitsTest, RebuiltBarNeverCastsThroughDestroyedButtons) {
    auto skill = std::make_shared<SkillVO>();
    skill->HeroUid = "h1";
    skill->magName = "烈火剑法";
    skill->show_name = "烈火剑法";
    skill->EffectType = 1;
    skill->isselet = 1;
    skill->Delay = 10;
    skill->MaxPower = 100;
    skill->Power = 100;
    SumSave::AllHeroSkills.emplace();
    SumSave::AllHeroSkills->push_back(skill);
    auto button = engine::Resources::LoadOrThrow<engine::Template>(BattleField::kSkillTemplate);
    engine::Object* row = engine::Object::Create("crt_skill_pos", screen);
    bool openSkillCall = true;
    SkillBar::Build how;
    how.button = button.get();
    how.parent = [row](const SkillVO&) { return row; };
    how.clearFirst = {row};
    const SkillBar::Bar first = SkillBar::RefreshSkill(how, openSkillCall);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->time->text(), "1.0s");
    MonsterBattleAttack* dummy = Dummy();
    playerBattleAttack* hero = Hero(Warrior(0), {}, 1, first);
    game.Step();
    const SkillBar::Bar second = SkillBar::RefreshSkill(how, openSkillCall);
    game.Step();
    EXPECT_FALSE(first[0]);
    // The old array's button is gone: the hero attacks without it, and the live button still
    // counts the shared record down.
    game.Step(40);
    EXPECT_TRUE(skill->isCoding);
    EXPECT_LT(dummy->target->HP, dummy->target->maxHP);
    hero->skills = second;
    game.Step(3);
    EXPECT_FALSE(skill->isCoding);
    EXPECT_GT(skill->CD, 0.0f);
}

}  // namespace

namespace {

// Units destroyed whole (a pool cleared, a scene unloaded) leave their side's list, and a hit on
// the world boss counts as its damage, at most what it had left.
TEST_F(BattleUnitsTest, DestroyedUnitsLeaveTheListsAndWorldBossHitsCountAsItsDamage) {
    MonsterBattleAttack* monster = Dummy();
    playerBattleAttack* hero = Hero(Warrior(1000000));
    ASSERT_EQ(SumSave::battleMonsterHealths.size(), 1u);
    ASSERT_EQ(SumSave::battleHealths.size(), 1u);
    monster->object()->Destroy();
    hero->object()->Destroy();
    game.Step();
    EXPECT_TRUE(SumSave::battleMonsterHealths.empty());
    EXPECT_TRUE(SumSave::battleHealths.empty());

    auto record = Record("世界Boss 白虎", MonsterTypes::WorldBoss);
    record->MaxHP = 1000;
    record->AttackSpeed = 1000000;
    MonsterBattleAttack* boss = Monster(record, {}, 0);
    SumSave::WorldBossDamage = 0;
    boss->target->TakeDamage(250.7f, *boss, 0, "");
    EXPECT_EQ(SumSave::WorldBossDamage, 250);
    boss->target->TakeDamage(5000.0f, *boss, 0, "");
    EXPECT_EQ(SumSave::WorldBossDamage, 250 + 749);
    MonsterBattleAttack* other = Dummy();
    other->target->TakeDamage(300.0f, *other, 0, "");
    EXPECT_EQ(SumSave::WorldBossDamage, 250 + 749);
}

}  // namespace

// Two fields share the unit lists (a stage in front of the menu's idle battle): a hero hits only
// the monsters of its own screen, and monsters of a field without heroes end that field's fight
// instead of striking the heroes of the other.
TEST_F(BattleUnitsTest, EachFieldFightsOnlyItsOwnUnits) {
    engine::Object* behind = engine::Object::Create("behind");
    std::vector<std::string> behindMessages;
    behind->AddComponent<RecordingScreen>(behindMessages);
    const auto placeBehind = [&](std::shared_ptr<crtMaxHeroVO> r, engine::Vec3 at) {
        BattleField::Placement p{behind, r->Name, monsterTemplate.get(), behind, at, 1, {}};
        return BattleField::PlaceMonster(p, std::move(r), true);
    };
    auto fierce = Record("猛兽", MonsterTypes::Nothing);
    fierce->DamageMin = fierce->Damage = 50;
    fierce->AttackSpeed = 30;
    // The other field's monsters stand nearer and are listed first.
    MonsterBattleAttack* far = placeBehind(Record("木桩", MonsterTypes::Nothing), {10, 0, 0});
    placeBehind(fierce, {20, 0, 0});
    MonsterBattleAttack* own = Dummy();
    SumSave::crtHeroMaxs->push_back(Warrior(30));
    playerBattleAttack* hero = Hero(Warrior(30));
    const float heroHp = hero->target->HP;
    game.Step(30 * 10);
    EXPECT_LT(own->target->HP, own->target->maxHP) << "the hero hits its own field's monster";
    EXPECT_FLOAT_EQ(far->target->HP, far->target->maxHP) << "and never the other field's";
    EXPECT_FLOAT_EQ(hero->target->HP, heroHp) << "the other field's monster never strikes it";
    EXPECT_GE(std::count(behindMessages.begin(), behindMessages.end(), "Game_Over"), 1)
        << "the field without heroes ends its fight";
}
