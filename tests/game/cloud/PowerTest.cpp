// The power shares and the battle-record rebuild: table values worked out by hand, the soul-ring
// stability and ring power, and shares of lists that are empty now.
#include <memory>
#include <string>
#include <vector>

#include "game/framework/HeroHooks.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/StateVO.h"
#include "game/model/UserPetVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/rank_vo.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

class Power : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        auto shown = bagPower;
        framework::HeroHooks::Get().bagPowerValue = [shown](float total) { *shown = total; };
    }
    void TearDown() override {
        CloudTest::TearDown();
    }
    std::shared_ptr<float> bagPower = std::make_shared<float>(-1);
};

std::shared_ptr<SkillVO> Skill(int expLv, int slot) {
    auto s = std::make_shared<SkillVO>();
    s->expLv = expLv;
    s->isselet = slot;
    return s;
}

std::shared_ptr<Animal_Ring_VO> Ring(int type, int lv, int grow, int damage, int one, int two) {
    auto r = std::make_shared<Animal_Ring_VO>();
    r->type = type;
    r->lv = lv;
    r->InitialGrow = grow;
    r->Damage = damage;
    r->OneValue = one;
    r->TwoValue = two;
    return r;
}

TEST_F(Power, SkillPetAndSpecialShares) {
    SumSave::heroPower = 100;
    SumSave::animalRingPower = 0.5f;
    SumSave::AllHeroSkills.emplace();
    for (auto s : {Skill(0, 1), Skill(4, 2), Skill(10, 3), Skill(10, 0), Skill(11, 1)}) SumSave::AllHeroSkills->push_back(s);
    Send(NotiList::UpdateSkillPower);
    EXPECT_FLOAT_EQ(SumSave::skillPower, 920);

    SumSave::CrtAllPet.emplace();
    for (int lv : {1, 8, 9}) {
        auto pet = std::make_shared<UserPetVO>();
        pet->Lv = lv;
        SumSave::CrtAllPet->push_back(pet);
    }
    Send(NotiList::UpdatePetPower);
    EXPECT_FLOAT_EQ(SumSave::petPower, 12500);

    for (const char* mode : {"Special", "special", "Special", "Weapon"}) {
        auto item = std::make_shared<Bag_Base_VO>();
        item->StdMode = mode;
        SumSave::CrtAllEquip.push_back(item);
    }
    *bagPower = -1;
    Send(NotiList::UpdateSpecialPropPower);
    EXPECT_FLOAT_EQ(SumSave::specialPorpPower, 2000);
    EXPECT_FLOAT_EQ(SumSave::totalPower, 100 + 0.5f + 920 + 12500 + 2000);
    EXPECT_FLOAT_EQ(*bagPower, -1);  // the special share leaves the bag screen alone
}

TEST_F(Power, SharesOfListsThatAreEmptyNowAreZero) {
    SumSave::skillPower = 900;
    SumSave::petPower = 5000;
    SumSave::animalRingPower = 97;
    SumSave::specialPorpPower = 1000;
    SumSave::heroPower = 10;
    SumSave::AllHeroSkills.emplace();
    SumSave::AllHeroSkills->push_back(Skill(4, 0));  // learned, in no battle slot
    Send(NotiList::UpdateSkillPower);
    EXPECT_FLOAT_EQ(SumSave::skillPower, 0);
    SumSave::CrtAllPet.emplace();
    Send(NotiList::UpdatePetPower);
    EXPECT_FLOAT_EQ(SumSave::petPower, 0);
    SumSave::CrtAllAnimalRings.reset();
    Send(NotiList::UpdateAnimalRingPower);
    EXPECT_FLOAT_EQ(SumSave::animalRingPower, 0);
    SumSave::CrtAllEquip.clear();
    Send(NotiList::UpdateSpecialPropPower);
    EXPECT_FLOAT_EQ(SumSave::specialPorpPower, 0);
    EXPECT_FLOAT_EQ(SumSave::totalPower, 10);
    SumSave::crtHeroMaxs.emplace();
    Send(NotiList::UpdateHeroPower);
    EXPECT_FLOAT_EQ(SumSave::heroPower, 0);
    EXPECT_FLOAT_EQ(SumSave::totalPower, 0);
    EXPECT_FLOAT_EQ(*bagPower, 0);
}

TEST_F(Power, AttributeShare) {
    auto r = std::make_shared<crtMaxHeroVO>();
    r->Def = 10;
    r->DefMin = 4;       // 0.5 x 14 = 7
    r->MagicDef = 3;     // 1.5
    r->Damage = 21;
    r->DamageMin = 10;   // 15.5
    r->Hit = 2;          // 10
    r->Dodge = 1;        // 5
    r->CritRate = 1;     // 10
    r->CritDamage = 2;   // 20
    r->Lucky = 1;        // 20
    r->AttackSpeed = 3;  // 30
    r->Double = 1;       // 3
    r->Drop = 2;         // 20
    r->HPHeal = 2;       // 6
    r->MPHeal = 1;       // 3
    SumSave::crtHeroMaxs.emplace();
    SumSave::crtHeroMaxs->push_back(r);
    SumSave::petPower = 500;
    Send(NotiList::UpdateHeroPower);
    EXPECT_FLOAT_EQ(SumSave::heroPower, 151);
    EXPECT_FLOAT_EQ(SumSave::totalPower, 651);
    EXPECT_FLOAT_EQ(*bagPower, 651);
}

TEST_F(Power, SoulRingStabilityAndPower) {
    struct Case {
        int type, lv, grow, damage, one, two;
        int stable;
        float power;
    };
    const Case cases[] = {
        {2, 1, 423, 2, 30, 0, 150, 97.3f},             // 42.3 + 10 + 45
        {3, 2, 382, 1, 100, 10, 70, 113.2f},           // 38.2 + 5 + 0.5 x 70 + 5 x 7
        {4, 1, 423, 0, 0, 10, 150, 274.8f},            // 42.3 + 7.5 + 75 + 150
        {5, 1, 423, 0, 0, 10, 150, 87.3f},             // 42.3 + 3 x 15
        {6, 1, 423, 0, 0, 10, 150, 117.3f},            // 42.3 + 5 x 15
        {9, 1, 423, 0, 0, 10, 150, 267.3f},            // 42.3 + 75 + 150
        {11, 1, 423, 0, 0, 10, 150, 57.3f},            // 42.3 + 15
        {12, 1, 423, 0, 30, 0, 150, 64.8f},            // 42.3 + 0.5 x 45
        {1, 1, 100, 3, 50, 50, 43, 25},                // 10 + 15; 100 x 100 / 423 = 23, + 20
        {8, 0, 0, 0, 0, 0, 150, 0},                    // ceiling 0, growth 0
        {2, 0, 5, 0, 100, 0, 20, 20.5f},               // ceiling 0: quotient 0; 0.5 + 20
    };
    SumSave::CrtAllAnimalRings.emplace();
    float sum = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto ring = Ring(c.type, c.lv, c.grow, c.damage, c.one, c.two);
        EXPECT_EQ(HeroProxy::stableValue(*ring), c.stable);
        EXPECT_NEAR(HeroProxy::AnimalRingItemPower(*ring), c.power, 1e-4);
        SumSave::CrtAllAnimalRings->push_back(ring);
        sum += HeroProxy::AnimalRingItemPower(*ring);
    }
    Send(NotiList::UpdateAnimalRingPower);
    EXPECT_FLOAT_EQ(SumSave::animalRingPower, sum);
}

TEST_F(Power, RebuildKeepsOneRecordAndTheBaseExperienceBonus) {
    Bootstrap();
    EnterZone(FreshTapid(), 6);
    Send(NotiList::CREATE_HERO, NewHero("重建者", 3, 1));
    Send(NotiList::Refresh);
    ASSERT_TRUE(SumSave::crtHeroMaxs);
    ASSERT_EQ(SumSave::crtHeroMaxs->size(), 1u);
    const int exp = SumSave::BattleState->exp;
    EXPECT_GE(exp, 100);
    Send(NotiList::Refresh);
    EXPECT_EQ(SumSave::crtHeroMaxs->size(), 1u);
    EXPECT_EQ(SumSave::BattleState->exp, exp);
    EXPECT_EQ(SumSave::crtHeroMaxs->front()->Name, "重建者");
    // The first rebuild with a record put the player on the zone's leaderboard.
    ASSERT_TRUE(SumSave::user_ranks);
    const auto rows = Query("SELECT * FROM `user_ranking` WHERE `ranking_server` = 6");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].at("Ranking_value").find(SumSave::AccountUid() + ",3,重建者,"), std::string::npos);
}

} // namespace
