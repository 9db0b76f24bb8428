/*
 * Checks two diminishing-return curves and the fashion rule of Addition against worked values. For
 * the curves, each row of a table goes through one function and the returned number is compared.
 * The fashion rule works through shared lists instead: the fixture fills the hero's skills and the
 * skill catalogue in SumSave, a test passes a fashion item to FashionCollection, and the outcome
 * is read back from the Zodiac fields of the same skill objects. Those lists are static, so the
 * fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"

using Common::Addition;
using Common::SumSave;

namespace {

struct SpeedCase {
    int points;
    int interval;
    int expected;
};

class AttackSpeedCurve : public ::testing::TestWithParam<SpeedCase> {};

// Points are spent one by one with an index i from 0, and a point lowers the interval by 1 only
// when i divides by a divisor d taken from the current interval. d is 1 from 70 up, 2 in the
// sixties and larger below, so the first 10 points take 80 to 70 while the next 20 only reach 60.
TEST_P(AttackSpeedCurve, GivesTheInterval) {
    const auto& c = GetParam();
    EXPECT_EQ(Addition::Obtain_battle_AttackSpeed(c.points, c.interval), c.expected)
        << c.points << " points from " << c.interval;
}

INSTANTIATE_TEST_SUITE_P(
    Addition, AttackSpeedCurve,
    ::testing::Values(
        SpeedCase{0, 80, 80},     // no points: unchanged
        SpeedCase{-3, 80, 80},    // negative points: no step at all
        SpeedCase{1, 80, 79},     // i=0, d=1
        SpeedCase{10, 80, 70},    // one per point while the interval is 70 or more
        SpeedCase{2, 70, 69},     // i=0 at 70 (d=1) -> 69; i=1 at 69: d=2, 1%2 != 0
        SpeedCase{30, 80, 60},    // 80..70 by i=0..9, then 69 at i=10, then every even i down to 60 at i=28
        SpeedCase{50, 80, 53},    // from 60 at i=30: 59, then d=3 at i=33,36,...,48: 58..53
        // samples of the curve at larger counts
        SpeedCase{100, 80, 40},
        SpeedCase{200, 80, 29},
        SpeedCase{500, 80, 29},
        SpeedCase{30, 100, 70},
        SpeedCase{100, 100, 44},
        SpeedCase{50, 120, 70},
        SpeedCase{100, 120, 49},
        SpeedCase{500, 120, 28},
        SpeedCase{5, 999, 994},   // class without values: every point lowers by 1
        SpeedCase{3, 29, 28},     // i=0: d=11 -> 28; i=1: d=21, i=2: d=31, no further step
        SpeedCase{1, 20, 20},     // falls to 19, held at 20
        SpeedCase{0, 15, 20}));   // never below 20

struct ImmuneCase {
    int points;
    int expected;
};

class ImmuneCurve : public ::testing::TestWithParam<ImmuneCase> {};

// Points again count by index, here upwards from 0: the first 50 give 1 each, then only those
// whose index divides by a growing d. Indices 50 to 59 at d=2 add 5 and 60 to 69 at d=3 add 4,
// which makes 59 at 70 points. Beyond index 90 the value stands still at 64, even for 100000
// points.
TEST_P(ImmuneCurve, GivesTheValue) {
    EXPECT_EQ(Addition::Obtain_battle_Immune(GetParam().points), GetParam().expected) << GetParam().points << " points";
}

INSTANTIATE_TEST_SUITE_P(
    Addition, ImmuneCurve,
    ::testing::Values(
        ImmuneCase{-5, 0}, ImmuneCase{0, 0}, ImmuneCase{1, 1}, ImmuneCase{10, 10},
        ImmuneCase{50, 50},          // one per point below 50
        ImmuneCase{55, 53},          // i=50,52,54 with d=2
        ImmuneCase{60, 55},          // + i=56,58
        ImmuneCase{70, 59},          // d=3: i=60,63,66,69
        ImmuneCase{80, 61},          // d=4: i=72,76
        ImmuneCase{90, 63},          // d=5: i=80,85
        ImmuneCase{91, 64},          // i=90: d=15, 90%15 == 0
        ImmuneCase{100, 64}, ImmuneCase{100000, 64}));

// The learned skills and the catalogue the fashion rule reads.
class FashionRule : public ::testing::Test {
protected:
    void SetUp() override {
        SumSave::ResetForTests();
        SumSave::AllHeroSkills.emplace();
        // Every learned skill gets power 100, a value no catalogue entry has, so an expected
        // figure shows which of the two lists it came from.
        for (const char* name : {"基本剑术", "野蛮冲撞", "魔法盾", "施毒术", "治愈术", "灵魂火符", "神圣战甲术", "召唤神兽"}) {
            auto skill = std::make_shared<SkillVO>();
            skill->show_name = name;
            skill->DefMaxPower = 100;
            SumSave::AllHeroSkills->push_back(skill);
        }
        SumSave::AllDbSkills.emplace();
        AddCatalogue("基本剑术", 7, 1);   // bonus 7 / 2 = 3
        AddCatalogue("野蛮冲撞", 9, 1);   // bonus 4
        AddCatalogue("施毒术", 20, 3);    // bonus 20
        AddCatalogue("灵魂火符", 30, 3);  // bonus 30
    }
    void TearDown() override { SumSave::ResetForTests(); }

    // The Job decides how much of DefMaxPower becomes the bonus: Job 1 gets half, rounded down,
    // and the Job 3 entries get all of it.
    static void AddCatalogue(const char* name, int defMaxPower, int job) {
        auto skill = std::make_shared<SkillVO>();
        skill->show_name = name;
        skill->DefMaxPower = defMaxPower;
        skill->Job = job;
        SumSave::AllDbSkills->push_back(skill);
    }
    // The fashion's number travels in reserved. baoji and attackReduction hold skill references:
    // 11 gives damage to skill 11, while 17 gives a cooldown to skill 17 - 15 = 2. The default 0
    // refers to no skill.
    static Bag_Base_VO Fashion(int number, int baoji = 0, int attackReduction = 0) {
        Bag_Base_VO item;
        item.StdMode = "fashion";
        item.reserved = number;
        item.baoji = baoji;
        item.attackReduction = attackReduction;
        return item;
    }
    // Throws on an unknown name, so a misspelt skill fails the test with its name instead of
    // reading through a null pointer.
    static const SkillVO& Skill(const std::string& name) {
        for (const auto& skill : *SumSave::AllHeroSkills) {
            if (skill->show_name == name) return *skill;
        }
        throw std::runtime_error("no skill " + name);
    }
};

TEST_F(FashionRule, OddFashionShortensTheCooldownOfItsThreeSkills) {
    Addition::FashionCollection(Fashion(1));  // covers (1+1)/2 = 1, 6, 11
    EXPECT_EQ(Skill("基本剑术").ZodiacCD, 10.0f);
    EXPECT_EQ(Skill("魔法盾").ZodiacCD, 10.0f);
    EXPECT_EQ(Skill("施毒术").ZodiacCD, 10.0f);
    EXPECT_EQ(Skill("基本剑术").ZodiacDamage, 0.0f);  // collection incomplete
    EXPECT_EQ(Skill("野蛮冲撞").ZodiacCD, 0.0f);
}

TEST_F(FashionRule, EvenFashionGivesDamageAndTheBaoJiReferenceACooldown) {
    Addition::FashionCollection(Fashion(2, 17));  // covers 1, 6, 11; 17 - 15 = 2 野蛮冲撞
    EXPECT_EQ(Skill("基本剑术").ZodiacDamage, 3.0f);   // Job 1: 7 / 2
    EXPECT_EQ(Skill("基本剑术").ZodiacCD, 0.0f);
    EXPECT_EQ(Skill("魔法盾").ZodiacCD, 10.0f);        // shield keeps its cooldown bonus
    EXPECT_EQ(Skill("施毒术").ZodiacDamage, 20.0f);
    EXPECT_EQ(Skill("野蛮冲撞").ZodiacCD, 10.0f);
    EXPECT_EQ(Skill("野蛮冲撞").ZodiacDamage, 0.0f);
}

TEST_F(FashionRule, FashionThirteenCoversTheTaoistSkills) {
    Addition::FashionCollection(Fashion(13, 0, 1));  // 5*13-54 = 11 .. 15; AttackReduction 1 基本剑术
    EXPECT_EQ(Skill("施毒术").ZodiacDamage, 20.0f);
    EXPECT_EQ(Skill("治愈术").ZodiacCD, 10.0f);
    EXPECT_EQ(Skill("灵魂火符").ZodiacDamage, 30.0f);
    EXPECT_EQ(Skill("神圣战甲术").ZodiacCD, 10.0f);
    EXPECT_EQ(Skill("召唤神兽").ZodiacNumber, 1);
    EXPECT_EQ(Skill("基本剑术").ZodiacDamage, 3.0f);
    EXPECT_EQ(Skill("魔法盾").ZodiacCD, 0.0f);
}

// The set counts as complete when numbers 1 to 12 are found in the house and the bag together; the
// loop puts even numbers in one and odd in the other, so neither holds it alone. Skills outside
// the worn fashion's reach then still get their own power, as 基本剑术 does with 100.
TEST_F(FashionRule, CompleteCollectionStartsEverySkillFromItsOwnPower) {
    SumSave::CrtAllHouse.emplace();
    SumSave::CrtAllBag.emplace();
    for (int n = 1; n <= 12; ++n) {
        auto item = std::make_shared<Bag_Base_VO>(Fashion(n));
        (n % 2 == 0 ? *SumSave::CrtAllHouse : *SumSave::CrtAllBag).push_back(item);
    }
    Addition::FashionCollection(Fashion(13));
    EXPECT_EQ(Skill("施毒术").ZodiacDamage, 120.0f);    // 100 + 20
    EXPECT_EQ(Skill("灵魂火符").ZodiacDamage, 130.0f);  // 100 + 30
    EXPECT_EQ(Skill("治愈术").ZodiacDamage, 100.0f);
    EXPECT_EQ(Skill("治愈术").ZodiacCD, 10.0f);
    EXPECT_EQ(Skill("基本剑术").ZodiacDamage, 100.0f);

    // Without number 12 the set is incomplete again.
    SumSave::CrtAllHouse->pop_back();
    // The removed item is the last even number, 12. The fields are set afresh by this call: 施毒术
    // drops from 120 to 20 rather than growing to 140.
    Addition::FashionCollection(Fashion(13));
    EXPECT_EQ(Skill("基本剑术").ZodiacDamage, 0.0f);
    EXPECT_EQ(Skill("施毒术").ZodiacDamage, 20.0f);
}

TEST_F(FashionRule, FashionBeyondThirteenOnlyAppliesItsReferences) {
    Addition::FashionCollection(Fashion(14, 11, 31));  // 11 施毒术 damage; 31 - 15 = 16 names no skill
    EXPECT_EQ(Skill("施毒术").ZodiacDamage, 20.0f);
    for (const auto& skill : *SumSave::AllHeroSkills) {
        EXPECT_EQ(skill->ZodiacCD, 0.0f) << skill->show_name;
        if (skill->show_name != "施毒术") {
            EXPECT_EQ(skill->ZodiacDamage, 0.0f) << skill->show_name;
        }
    }
}

// Skill numbers run from 1 to 15, so 0 and 16 lie just outside and give 0, the same as a valid
// number without a catalogue entry.
TEST_F(FashionRule, SkillMissingFromTheCatalogueGivesNoBonus) {
    EXPECT_EQ(Addition::SkillBonus(7), 0);  // 雷电术 is not in the catalogue
    EXPECT_EQ(Addition::SkillBonus(0), 0);
    EXPECT_EQ(Addition::SkillBonus(16), 0);
    EXPECT_EQ(Addition::SkillBonus(11), 20);
}

// Number 2 goes first to put a cooldown on the shield; without it, leaving the fields alone and
// clearing them would look the same after -1.
TEST_F(FashionRule, FashionNumberZeroClearsAndNegativeLeavesTheFields) {
    Addition::FashionCollection(Fashion(2));
    Addition::FashionCollection(Fashion(-1));
    EXPECT_EQ(Skill("魔法盾").ZodiacCD, 10.0f);
    Addition::FashionCollection(Fashion(0));
    for (const auto& skill : *SumSave::AllHeroSkills) {
        EXPECT_EQ(skill->ZodiacCD, 0.0f);
        EXPECT_EQ(skill->ZodiacDamage, 0.0f);
        EXPECT_EQ(skill->ZodiacNumber, 0);
    }
}

} // namespace
