#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Guid.h"
#include "engine/Random.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserExtractVO.h"
#include "game/model/WingVO.h"

using Common::CrateStditems;
using Common::SumSave;

namespace {

const std::string kUid = "fedcba9876543210fedcba9876543210";

class RingWingFactory : public ::testing::Test {
protected:
    void SetUp() override {
        SumSave::ResetForTests();
        SumSave::UserBase = std::make_shared<UserBaseVO>();
        SumSave::UserBase->uid = kUid;
        script_ = std::make_shared<engine::ScriptedRandomSource>();
        engine::Random::SetSource(script_);
    }
    void TearDown() override {
        engine::Random::SetSource(nullptr);
        SumSave::ResetForTests();
    }
    void Script(const std::vector<int>& draws) {
        for (const int d : draws) script_->Ints({d});
    }

    std::shared_ptr<engine::ScriptedRandomSource> script_;
};

// ---- soul rings ---------------------------------------------------------------------------------

struct RingCase {
    int type;
    int lv;
    int appoint;
    std::vector<int> draws;
    int ringLv;
    int age;
    int damage;
    int one;
    int two;
};

class SoulRing : public RingWingFactory, public ::testing::WithParamInterface<RingCase> {};

TEST_P(SoulRing, LevelAgeDamageAndValues) {
    const RingCase& c = GetParam();
    Script(c.draws);
    const auto ring = CrateStditems::CrateZodiac(c.type, c.lv, c.appoint);
    EXPECT_TRUE(script_->Exhausted());
    EXPECT_EQ(ring->HeroID, kUid);
    EXPECT_TRUE(engine::Guid::IsGuidText(ring->uid));
    EXPECT_EQ(ring->type, c.type);
    EXPECT_EQ(ring->lv, c.ringLv);
    EXPECT_EQ(ring->InitialGrow, c.age);
    EXPECT_EQ(ring->Damage, c.damage);
    EXPECT_EQ(ring->OneValue, c.one);
    EXPECT_EQ(ring->TwoValue, c.two);
    EXPECT_EQ(ring->Attribute, "");
    EXPECT_EQ(ring->Pos, 0);
}

// Ages by level: 0, 423, 764, 1760, 5000, 12000, 20000, 50000, 99999, 999999, 999999.
INSTANTIATE_TEST_SUITE_P(
    Fixed, SoulRing,
    ::testing::Values(
        // appoint 2: the top age of the level, damage 5 x lv + 5, values by type; nothing drawn.
        RingCase{1, 3, 2, {}, 3, 1760, 20, 20, 20},          // type 1: both 5 x 3 + 5
        RingCase{2, 0, 2, {}, 0, 0, 5, 100, 20},
        RingCase{11, 10, 2, {}, 10, 999999, 55, 100, 20},
        RingCase{5, 4, 2, {}, 4, 5000, 25, 10, 10},
        RingCase{8, 1, 2, {}, 1, 423, 10, 20, 20},
        RingCase{12, 2, 2, {}, 2, 764, 15, 20, 20},
        RingCase{3, 1, 2, {}, 1, 423, 10, 15, 10},
        RingCase{10, 6, 2, {}, 6, 20000, 35, 15, 10},
        RingCase{13, 2, 2, {}, 2, 764, 15, 0, 0},            // no zodiac: no values
        RingCase{4, 12, 2, {}, 10, 999999, 55, 15, 10}));    // beyond the table: level 10

INSTANTIATE_TEST_SUITE_P(
    Rolled, SoulRing,
    ::testing::Values(
        // lv 5, step draw 29 (<= 29): level 6; age from 12000 to 20000 (the top end drawn);
        // damage 30..35; type 1: both 30..35.
        RingCase{1, 5, 1, {29, 20000, 35, 30, 33}, 6, 20000, 35, 30, 33},
        // step draw 30: stays 5; age 5000..12000; damage 25..30; type 5: both 5..10.
        RingCase{5, 5, 0, {30, 5000, 25, 10, 5}, 5, 5000, 25, 10, 5},
        // lv 6 always rises: draw 19 gives 8 (age 50000..99999, damage 40..45), draw 20 gives 7.
        RingCase{2, 6, 1, {19, 99999, 40, 50, 10}, 8, 99999, 40, 50, 10},
        RingCase{11, 6, 1, {20, 20000, 40, 100, 20}, 7, 20000, 40, 100, 20},
        // lv 7: draw 9 gives 9 (age 99999..999999, damage 45..50), draw 10 gives 8.
        RingCase{8, 7, 1, {9, 500000, 50, 10, 20}, 9, 500000, 50, 10, 20},
        RingCase{12, 7, 1, {10, 50000, 45, 20, 10}, 8, 50000, 45, 20, 10},
        // lv 8 does not rise: no step draw; types 3, 4, 6, 7, 9, 10: 1..15 and 5..10.
        RingCase{9, 8, 1, {60000, 42, 1, 10}, 8, 60000, 42, 1, 10},
        // appoint 3: the top age of the final level, no age draw.
        RingCase{6, 7, 3, {10, 44, 15, 5}, 8, 99999, 44, 15, 5},
        RingCase{7, 3, 3, {19, 8, 9}, 3, 1760, 19, 8, 9},
        // lv 10: the age band is 999999 to 999999; damage 50..55.
        RingCase{3, 10, 1, {999999, 55, 7, 7}, 10, 999999, 55, 7, 7},
        // No zodiac: age and damage only.
        RingCase{0, 2, 1, {423, 10}, 2, 423, 10, 0, 0},
        // Level 0 has no lower age: it is made at level 1 (age 0..423, damage 5..10).
        RingCase{4, 0, 1, {0, 5, 15, 5}, 1, 0, 5, 15, 5}));

// ---- wings --------------------------------------------------------------------------------------

struct WingCase {
    int lv;
    std::vector<int> draws;  // quality draw, value draw
    std::string name;
    std::string attributes;
};

class Wing : public RingWingFactory, public ::testing::WithParamInterface<WingCase> {};

TEST_P(Wing, OneRolledSlotAfterALeadingBlank) {
    Script(GetParam().draws);
    const auto wing = CrateStditems::CrateWing(GetParam().lv);
    EXPECT_TRUE(script_->Exhausted());
    EXPECT_EQ(wing->uid, kUid);
    EXPECT_EQ(wing->heroid, kUid);
    EXPECT_EQ(wing->name, GetParam().name);
    EXPECT_EQ(wing->attributevalue, GetParam().attributes);
    EXPECT_EQ(wing->id, 0);
    EXPECT_EQ(wing->type, 0);
    EXPECT_EQ(wing->attributelist, "");
}

// The quality draw picks the slot (counting from 0): qualities 1 and 2 draw 1..49, higher 1..4.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wing,
    ::testing::Values(WingCase{3, {0, 49}, "月神羽翼", " 0 49 0 0 0 0 0 0 0 0 0 0"},       // quality 1
                      WingCase{1, {23391, 1}, "初级翅膀", " 0 0 1 0 0 0 0 0 0 0 0 0"},     // quality 2
                      WingCase{2, {43391, 4}, "初级翅膀", " 0 0 0 4 0 0 0 0 0 0 0 0"},     // quality 3
                      WingCase{3, {100000, 1}, "月神羽翼", " 0 0 0 0 0 0 0 1 0 0 0 0"}));  // quality 7

// ---- treasures ----------------------------------------------------------------------------------

TEST_F(RingWingFactory, TreasuresTakeTheFirstCatalogueEntryOfTheirName) {
    SumSave::CrtDbExtracts.emplace();
    for (const auto& [name, type, grade, dec] :
         std::vector<std::tuple<std::string, int, int, std::string>>{
             {"玄武令", 2, 3, "防御"}, {"玄武令", 9, 9, "后来的"}, {"朱雀令", 4, 5, "攻击"}}) {
        auto entry = std::make_shared<UserExtractVO>();
        entry->name = name;
        entry->type = type;
        entry->needLv = grade;
        entry->dec = dec;
        SumSave::CrtDbExtracts->push_back(entry);
    }
    const auto treasure = CrateStditems::CrateExtract("玄武令");
    EXPECT_EQ(treasure->useuid, kUid);
    EXPECT_EQ(treasure->herouid, kUid);
    EXPECT_TRUE(engine::Guid::IsGuidText(treasure->uid));
    EXPECT_EQ(treasure->name, "玄武令");
    EXPECT_EQ(treasure->lv, 1);
    EXPECT_EQ(treasure->exp, 0);
    EXPECT_EQ(treasure->type, 2);
    EXPECT_EQ(treasure->needLv, 3);
    EXPECT_EQ(treasure->dec, "防御");

    const auto unknown = CrateStditems::CrateExtract("青龙令");
    EXPECT_EQ(unknown->type, 0);
    EXPECT_EQ(unknown->needLv, 0);
    EXPECT_EQ(unknown->dec, "");
    EXPECT_EQ(unknown->lv, 1);

    SumSave::CrtDbExtracts.reset();  // catalogue not read yet
    EXPECT_EQ(CrateStditems::CrateExtract("玄武令")->type, 0);
    EXPECT_TRUE(script_->Exhausted());
}

} // namespace
