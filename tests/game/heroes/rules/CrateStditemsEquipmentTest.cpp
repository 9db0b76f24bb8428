#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/StditemsVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"

using Common::CrateStditems;
using Common::SumSave;

namespace {

const std::string kUid = "0123456789abcdef0123456789abcdef";

class ItemFactory : public ::testing::Test {
protected:
    void SetUp() override {
        SumSave::ResetForTests();
        SumSave::UserBase = std::make_shared<UserBaseVO>();
        SumSave::UserBase->uid = kUid;
        SumSave::AllDbStditems.emplace();
        script_ = std::make_shared<engine::ScriptedRandomSource>();
        engine::Random::SetSource(script_);
    }
    void TearDown() override {
        engine::Random::SetSource(nullptr);
        SumSave::ResetForTests();
    }

    static void Catalogue(const std::string& name, const std::string& showName, const std::string& kind, int shape,
                          int reserved = 0) {
        auto item = std::make_shared<StditemsVO>();
        item->Name = name;
        item->show_name = showName;
        item->StdMode = kind;
        item->Shape = shape;
        item->Reserved = reserved;
        SumSave::AllDbStditems->push_back(item);
    }
    void Script(std::initializer_list<int> draws) { script_->Ints(draws); }
    // `times` budget steps of attribute k, each worth four steps (d1 < 50, d2 < 30, d3 < 20).
    void FourSteps(int k, int times) {
        for (int i = 0; i < times; ++i) script_->Ints({k, 0, 0, 0});
    }
    // `times` budget steps of attribute k, each worth one step (d1 >= 50).
    void OneStep(int k, int times) {
        for (int i = 0; i < times; ++i) script_->Ints({k, 50});
    }
    bool AllDrawn() const { return script_->Exhausted(); }

    std::shared_ptr<engine::ScriptedRandomSource> script_;
};

// ---- Quality(boss) ------------------------------------------------------------------------------

struct QualityCase {
    int draw;
    bool boss;
    int quality;
};

class QualityRoll : public ItemFactory, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityRoll, CountsTheThresholdsBelowTheDraw) {
    Script({GetParam().draw});
    EXPECT_EQ(CrateStditems::Quality(GetParam().boss), GetParam().quality);
    EXPECT_TRUE(AllDrawn());
}

// Plain thresholds are raised by 390: 390, 23390, 43390, 61390, 75390, 90390, 99990, 100391; the
// quality counts those strictly below the draw, at least 1. Boss thresholds stay 0, 23000, 43000,
// 61000, 75000, 90000, 99600, 100001 and a boss result below 4 becomes 4.
INSTANTIATE_TEST_SUITE_P(Thresholds, QualityRoll,
                         ::testing::Values(QualityCase{0, false, 1},        // nothing below 0
                                           QualityCase{390, false, 1},      // 390 is not below 390
                                           QualityCase{391, false, 1},      // only 390 below
                                           QualityCase{23390, false, 1},    // 23390 not below itself
                                           QualityCase{23391, false, 2},    // 390, 23390
                                           QualityCase{43390, false, 2},
                                           QualityCase{43391, false, 3},
                                           QualityCase{61391, false, 4},
                                           QualityCase{75391, false, 5},
                                           QualityCase{90390, false, 5},
                                           QualityCase{90391, false, 6},
                                           QualityCase{99990, false, 6},    // 99990 not below itself
                                           QualityCase{99991, false, 7},    // seven thresholds below
                                           QualityCase{100000, false, 7},   // the top of the draw
                                           QualityCase{0, true, 4},         // 0 counted as 1, raised to 4
                                           QualityCase{61000, true, 4},     // 0, 23000, 43000: 3 -> 4
                                           QualityCase{61001, true, 4},     // four below
                                           QualityCase{75001, true, 5},
                                           QualityCase{90000, true, 5},
                                           QualityCase{90001, true, 6},
                                           QualityCase{99600, true, 6},
                                           QualityCase{99601, true, 7},
                                           QualityCase{100000, true, 7}));

// ---- attribute steps ----------------------------------------------------------------------------

struct StepCase {
    std::vector<int> draws;  // k, d1 [, d2 [, d3]]
    int attribute;           // k: 1 ac, 2 ac2, 3 mac, 4 mac2, 5 dc, 6 dc2, 7 sc, 8 sc2, 9 mc, 10 mc2
    int value;
};

class AttributeStep : public ItemFactory, public ::testing::WithParamInterface<StepCase> {};

int AttributeOf(const Bag_Base_VO& bag, int k) {
    const int values[] = {bag.ac, bag.ac2, bag.mac, bag.mac2, bag.dc, bag.dc2, bag.sc, bag.sc2, bag.mc, bag.mc2};
    return values[k - 1];
}

TEST_P(AttributeStep, OneDrawOfTheBudgetLoop) {
    // A "Ring" of grade 0 at quality 2 has the budget (2 + 1) x (0 + 1) = 3; age 99 makes the step
    // 3, so the first value (3, 6, 9 or 12) spends the budget and the loop draws exactly once.
    Catalogue("金戒指", "金戒指", "Ring", 0);
    for (const int d : GetParam().draws) script_->Ints({d});
    const auto bag = CrateStditems::CrateStditem("金戒指", 2, false, 99, false);
    EXPECT_TRUE(AllDrawn());
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(AttributeOf(*bag, k), k == GetParam().attribute ? GetParam().value : 0) << "attribute " << k;
    }
    EXPECT_EQ(bag->quality, 2);
    EXPECT_EQ(bag->overLap, 0);
}

// d1 >= 50: 1 step; else d2 >= 30: 2 steps; else d3 >= 20: 3 steps; else 4 steps (of 3 each).
INSTANTIATE_TEST_SUITE_P(Chances, AttributeStep,
                         ::testing::Values(StepCase{{1, 50}, 1, 3},           // d1 at 50: one step
                                           StepCase{{2, 99}, 2, 3},
                                           StepCase{{3, 49, 30}, 3, 6},       // d1 below 50, d2 at 30
                                           StepCase{{4, 0, 99}, 4, 6},
                                           StepCase{{5, 49, 29, 20}, 5, 9},   // d2 below 30, d3 at 20
                                           StepCase{{6, 0, 0, 99}, 6, 9},
                                           StepCase{{7, 49, 29, 19}, 7, 12},  // d3 below 20: four steps
                                           StepCase{{8, 0, 0, 0}, 8, 12},
                                           StepCase{{9, 50}, 9, 3},
                                           StepCase{{10, 50}, 10, 3}));

TEST_F(ItemFactory, StepsOfOneAndTheBudgetOfAFixedRequest) {
    // A "Ring" of grade 0 at quality 4: budget (4 + 1) x 1 = 5; age 0 gives step 1.
    // Values 1 (spent 1), 2 (spent 3), 3 (spent 6 >= 5: stop).
    Catalogue("铜戒指", "铜戒指", "Ring", 0);
    Script({1, 50, 2, 49, 30, 5, 0, 29, 20});
    const auto bag = CrateStditems::CrateStditem("铜戒指", 4, false, 0, false);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->ac, 1);
    EXPECT_EQ(bag->ac2, 2);
    EXPECT_EQ(bag->dc, 3);
    EXPECT_EQ(bag->quality, 4);
    EXPECT_EQ(bag->overLap, 0);
    EXPECT_EQ(bag->Anicount, 0);
}

TEST_F(ItemFactory, WeaponsAndClothesDoubleTheBudget) {
    // "Weapon" of grade 5 at quality 6 (below 7: no demotion draw): (6 + 1) x (5 + 1) = 42, doubled
    // to 84. Twenty steps of 4 spend 80, three of 1 spend 83, the fourth reaches 84 and stops; a
    // budget of 83 would leave a draw unused, one of 85 would ask for one more.
    Catalogue("炼狱", "炼狱", "Weapon", 5);
    FourSteps(5, 20);
    OneStep(6, 4);
    const auto bag = CrateStditems::CrateStditem("炼狱", 6, false, 0, false);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->dc, 80);
    EXPECT_EQ(bag->dc2, 4);
    EXPECT_EQ(bag->quality, 6);
    EXPECT_EQ(bag->overLap, 0);
}

TEST_F(ItemFactory, HighGradesHaveTheLargerBudget) {
    // "Ring" of grade 6 at quality 2: P = 3 x 7 = 21, budget 3 x 21 + 6 + 40 = 109:
    // 27 steps of 4 spend 108, one step of 1 reaches 109.
    Catalogue("魔血戒指", "魔血戒指", "Ring", 6);
    FourSteps(1, 27);
    OneStep(2, 1);
    const auto bag = CrateStditems::CrateStditem("魔血戒指", 2, false, 0, false);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->ac, 108);
    EXPECT_EQ(bag->ac2, 1);
}

TEST_F(ItemFactory, TopWeaponsMostlyLoseAQualityStep) {
    Catalogue("裁决之杖", "裁决之杖", "Weapon", 5);
    // Demotion draw 97 (<= 97): quality 6, budget 2 x 7 x 6 = 84 = seven values of 12 (age 99:
    // step 3, four steps each); quality 6 is not locked.
    Script({97});
    FourSteps(5, 7);
    auto bag = CrateStditems::CrateStditem("裁决之杖", 7, false, 99, false);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->quality, 6);
    EXPECT_EQ(bag->dc, 84);
    EXPECT_EQ(bag->overLap, 0);

    // Draw 98: stays 7, budget 2 x 8 x 6 = 96 = eight values of 12; quality 7 is locked.
    Script({98});
    FourSteps(6, 8);
    bag = CrateStditems::CrateStditem("裁决之杖", 7, false, 99, false);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->quality, 7);
    EXPECT_EQ(bag->dc2, 96);
    EXPECT_EQ(bag->overLap, 1);

    // isRed (synthesis) skips the demotion draw: 7 and locked.
    FourSteps(7, 8);
    bag = CrateStditems::CrateStditem("裁决之杖", 7, false, 99, true);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->quality, 7);
    EXPECT_EQ(bag->sc, 96);
    EXPECT_EQ(bag->overLap, 1);
}

TEST_F(ItemFactory, LowGradeTopWeaponsKeepTheirQuality) {
    // Grade 4 is below 5: no demotion draw. Budget 2 x 8 x 5 = 80 = 20 values of 4 (step 1).
    Catalogue("井中月", "井中月", "Weapon", 4);
    FourSteps(9, 20);
    const auto bag = CrateStditems::CrateStditem("井中月", 7, false, 0, false);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->quality, 7);
    EXPECT_EQ(bag->mc, 80);
    EXPECT_EQ(bag->overLap, 1);
}

TEST_F(ItemFactory, BossRequestsAreAtLeastQualityFour) {
    // Quality 2 with the boss flag becomes 4: budget (4 + 1) x 1 = 5 for a grade-0 "Belt"; two
    // values of 3 (age 99) reach 6.
    Catalogue("布带", "布带", "Belt", 0);
    Script({1, 50, 1, 50});
    const auto bag = CrateStditems::CrateStditem("布带", 2, true, 99, false);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->quality, 4);
    EXPECT_EQ(bag->ac, 6);
}

TEST_F(ItemFactory, QualityOneAndThePlainFormGetNoAttributes) {
    Catalogue("木剑", "木剑", "Weapon", 0);
    auto bag = CrateStditems::CrateStditem("木剑", 1, false, 0, false);  // no draw at all
    EXPECT_EQ(bag->quality, 1);
    EXPECT_EQ(bag->Anicount, 0);
    EXPECT_EQ(bag->overLap, 0);
    EXPECT_EQ(bag->ac + bag->ac2 + bag->mac + bag->mac2 + bag->dc + bag->dc2 + bag->mc + bag->mc2 + bag->sc + bag->sc2, 0);

    bag = CrateStditems::CrateStditem("木剑", -1, false, 0, false);  // the festival shop's plain form
    EXPECT_EQ(bag->quality, 1);
    EXPECT_EQ(bag->Anicount, 2);
    EXPECT_EQ(bag->overLap, 0);
    EXPECT_EQ(bag->ac + bag->ac2 + bag->mac + bag->mac2 + bag->dc + bag->dc2 + bag->mc + bag->mc2 + bag->sc + bag->sc2, 0);
    EXPECT_TRUE(AllDrawn());
}

TEST_F(ItemFactory, TopNecklacesGetLuck) {
    // Grade 4 "Necklace" at quality 7: budget 8 x 5 = 40, four values of 12 (age 99) reach 48;
    // grade 4 or less: luck 2 without a draw.
    Catalogue("绿色项链", "绿色项链", "Necklace", 4);
    FourSteps(3, 4);
    auto bag = CrateStditems::CrateStditem("绿色项链", 7, false, 99, false);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->Anicount, 2);
    EXPECT_EQ(bag->overLap, 1);

    // Grade 5: budget 8 x 6 = 48 = four values of 12; luck 1 unless 0 of 0..89 and 0 of 0..999.
    Catalogue("圣战项链", "圣战项链", "Necklace", 5);
    FourSteps(4, 4);
    Script({0, 0});
    bag = CrateStditems::CrateStditem("圣战项链", 7, false, 99, false);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->Anicount, 2);

    FourSteps(4, 4);
    Script({0, 1});
    bag = CrateStditems::CrateStditem("圣战项链", 7, false, 99, false);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->Anicount, 1);

    FourSteps(4, 4);
    Script({89});  // the first draw misses: the second is not made
    bag = CrateStditems::CrateStditem("圣战项链", 7, false, 99, false);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->Anicount, 1);

    // Below quality 7 a necklace gets no luck: budget 7 x 6 = 42, four values of 12.
    FourSteps(4, 4);
    bag = CrateStditems::CrateStditem("圣战项链", 6, false, 99, false);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->Anicount, 0);
}

// ---- catalogue match and record fields ----------------------------------------------------------

TEST_F(ItemFactory, FixedRequestsMatchShowNameOrNameAndTheLastMatchWins) {
    Catalogue("Cimrel手镯", "手镯", "Bracelet", 1, 3);
    Catalogue("Cimrel手镯2", "手镯", "Bracelet2", 2, 4);
    Catalogue("Cimrel手镯3", "别的", "Bracelet3", 3, 5);
    auto bag = CrateStditems::CrateStditem("手镯", 1, false, 0, false);
    EXPECT_EQ(bag->HeroUid, kUid);
    EXPECT_EQ(bag->show_name, "手镯");
    EXPECT_EQ(bag->Name, "Cimrel手镯2");
    EXPECT_EQ(bag->StdMode, "Bracelet2");
    EXPECT_EQ(bag->Shape, 2);
    EXPECT_EQ(bag->reserved, 4);
    EXPECT_EQ(bag->uid, "");
    EXPECT_EQ(bag->sgBaseValue, 1);
    EXPECT_EQ(bag->strengthenLv, 0);

    bag = CrateStditems::CrateStditem("Cimrel手镯3", 1, false, 0, false);  // by Name
    EXPECT_EQ(bag->Name, "Cimrel手镯3");
    EXPECT_EQ(bag->StdMode, "Bracelet3");
}

TEST_F(ItemFactory, RolledRequestsMatchTheShowNameOnlyAndLockMedals) {
    Catalogue("Medal1", "勋章", "Medal", 0);
    Script({0});  // quality 1: no attributes, yet the medal is locked
    auto bag = CrateStditems::CrateStditem("勋章", false, 0);
    EXPECT_EQ(bag->Name, "Medal1");
    EXPECT_EQ(bag->quality, 1);
    EXPECT_EQ(bag->overLap, 1);

    Script({0});
    bag = CrateStditems::CrateStditem("Medal1", false, 0);  // the Name does not match here
    EXPECT_EQ(bag->Name, "");
    EXPECT_EQ(bag->StdMode, "");
    EXPECT_EQ(bag->show_name, "Medal1");
    EXPECT_EQ(bag->overLap, 0);
    EXPECT_TRUE(AllDrawn());
}

TEST_F(ItemFactory, RolledRequestsRollTheQualityFirst) {
    // Draw 43391: quality 3; grade-0 "Ring": budget 4 x 1 = 4, one value of 4 (step 1).
    Catalogue("R1", "小戒指", "Ring", 0);
    Script({43391, 10, 0, 0, 0});
    const auto bag = CrateStditems::CrateStditem("小戒指", false, 0);
    EXPECT_TRUE(AllDrawn());
    EXPECT_EQ(bag->quality, 3);
    EXPECT_EQ(bag->mc2, 4);
    EXPECT_EQ(bag->overLap, 0);
}

TEST_F(ItemFactory, UnknownNamesAndAMissingCatalogueStillGiveARecord) {
    auto bag = CrateStditems::CrateStditem("不存在", 1, false, 0, false);
    EXPECT_EQ(bag->show_name, "不存在");
    EXPECT_EQ(bag->Name, "");
    EXPECT_EQ(bag->StdMode, "");
    EXPECT_EQ(bag->Shape, 0);

    SumSave::AllDbStditems.reset();
    bag = CrateStditems::CrateStditem("不存在", 1, false, 0, false);
    EXPECT_EQ(bag->Name, "");
    EXPECT_EQ(bag->HeroUid, kUid);
}

TEST_F(ItemFactory, NamesWrittenIntoThePieceHoldNoListSeparators) {
    // The name goes into the bag's list text, where "," parts fields and ";" parts records.
    Catalogue("坏,名;字", "坏名字", "Ring", 0);
    engine::LogCapture capture;
    const auto bag = CrateStditems::CrateStditem("坏名字", 1, false, 0, false);
    EXPECT_EQ(bag->Name, "坏名字");
    EXPECT_EQ(bag->GetPropertyValue().rfind("坏名字,", 0), 0u);
    EXPECT_FALSE(capture.Lines().empty());
}

// ---- sale value ---------------------------------------------------------------------------------

struct MoneyCase {
    int strengthenLv;
    int quality;
    int money;
};

class SaleValue : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(SaleValue, FollowsQualityOrStrengthening) {
    Bag_Base_VO bag;
    bag.quality = GetParam().quality;
    bag.strengthenLv = GetParam().strengthenLv;
    // Counted: the three base attack pairs 1+2+3+4+5+6 = 21 and the ten rolled values of 1 = 10,
    // 31 in all. Not counted: the base defence pairs.
    bag.baseDc = 1;
    bag.baseDc2 = 2;
    bag.baseMc = 3;
    bag.baseMc2 = 4;
    bag.baseSc = 5;
    bag.baseSc2 = 6;
    bag.baseAc = bag.baseAc2 = bag.baseMac = bag.baseMac2 = 1000;
    bag.ac = bag.ac2 = bag.mac = bag.mac2 = bag.dc = bag.dc2 = bag.mc = bag.mc2 = bag.sc = bag.sc2 = 1;
    EXPECT_EQ(CrateStditems::GetMoeny(bag), GetParam().money);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaleValue,
                         ::testing::Values(MoneyCase{0, 5, 500},      // 100 x quality, whatever the values
                                           MoneyCase{0, 1, 100},
                                           MoneyCase{-1, 7, 0},       // below 0 pays nothing
                                           MoneyCase{1, 7, 15500},    // 31 x 250 x 1 x 2
                                           MoneyCase{2, 7, 46500},    // 31 x 250 x 2 x 3 = 31 x 1500
                                           MoneyCase{3, 1, 93000},    // 31 x 3000
                                           MoneyCase{4, 3, 155000})); // 31 x 5000

TEST(SaleValueRange, FarStrengthenedPiecesPayTheLargestInt) {
    Bag_Base_VO bag;
    bag.strengthenLv = 20;
    bag.dc = 1000000;  // 1000000 x 250 x 20 x 21 = 105000000000
    EXPECT_EQ(CrateStditems::GetMoeny(bag), INT_MAX);
}

} // namespace
