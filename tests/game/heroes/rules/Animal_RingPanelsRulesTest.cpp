// The soul-ring screen's decisions: which of the nine slots hold rings, open or stay closed, the
// ring's strength, age tier and description, and what recycling gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/Animal_RingPanelsRules.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"

namespace {

using R = heroes::rules::Animal_RingPanelsRules;
using State = R::Slot::State;

// The age goes into InitialGrow, and a nonzero lock in OverLap keeps a ring out of recycling; the
// defaults make an unlocked ring of level 1.
std::shared_ptr<Animal_Ring_VO> Ring(const std::string& hero, int pos, int age, int lv = 1, int lock = 0) {
    auto ring = std::make_shared<Animal_Ring_VO>();
    ring->HeroID = hero;
    ring->Pos = pos;
    ring->InitialGrow = age;
    ring->lv = lv;
    ring->OverLap = lock;
    return ring;
}

// The heroes "hero" and "another" wear `worn`; the soul-ring summary is built from it.
void WearAndSum(const R::Rings& worn) {
    using Common::SumSave;
    // The reset drops what an earlier case left in the shared state. The hero list then has to be
    // emplaced before anything can be pushed into it.
    SumSave::ResetForTests();
    SumSave::CrtAllHero.emplace();
    for (const char* id : {"hero", "another"}) {
        auto hero = std::make_shared<HeroVO>();
        hero->HeroID = id;
        SumSave::CrtAllHero->push_back(hero);
    }
    SumSave::CrtAllAnimalRings = worn;
    // This call takes no arguments and works from the shared state, so heroes and rings must both
    // be in place before it.
    Common::Addition::ZodiacReferences();
}

// Writes one letter per slot in slot order, so a whole row compares as a string; a state that is
// neither Worn nor Open becomes '-'.
std::string Row(const R::SlotRow& row) {
    std::string out;
    for (const auto& slot : row.slots) out += slot.state == State::Worn ? 'W' : slot.state == State::Open ? 'O' : '-';
    return out;
}

TEST(Animal_RingPanelsRules, SlotsOpenByLevelAndSoulAge) {
    struct Case {
        const char* what;
        int lv;
        std::vector<std::pair<int, int>> worn;  // slot, age
        const char* row;
        int counted;
        const char* need;
    };
    // Two rings of 250 sum to 500 and pass the 401 that slot 3 asks, while two of 200 stop at 400.
    // The last two cases differ only in level: at 10 slot 2 opens and the ring in slot 4 is
    // neither shown nor counted; at 9 slot 2 stays closed, the walk goes on to slot 4 and the
    // count becomes 2.
    const Case cases[] = {
        {"two rings, soul age 500, level 25: slot 3 opens", 25, {{1, 250}, {2, 250}}, "WWO------", 2,
         "开启神环:Lv >= 20 魂龄 >= 401"},
        {"soul age 400 is short of 401", 25, {{1, 200}, {2, 200}}, "WW-------", 2, "开启神环:Lv >= 20 魂龄 >= 401"},
        {"level 19 is short of 20", 19, {{1, 250}, {2, 250}}, "WW-------", 2, "开启神环:Lv >= 20 魂龄 >= 401"},
        {"no ring: slot 1 asks nothing", 5, {}, "O--------", 0, "开启神环:Lv >= 0 魂龄 >= 0"},
        {"one ring, level 9: slot 2 stays closed", 9, {{1, 10}}, "W--------", 1, "开启神环:Lv >= 10 魂龄 >= 0"},
        {"one ring, level 10: slot 2 opens", 10, {{1, 10}}, "WO-------", 1, "开启神环:Lv >= 10 魂龄 >= 0"},
        {"an open slot hides a ring worn later", 10, {{1, 10}, {4, 10}}, "WO-------", 1, "开启神环:Lv >= 10 魂龄 >= 0"},
        {"a closed empty slot shows rings worn later", 9, {{1, 10}, {4, 10}}, "W--W-----", 2,
         "开启神环:Lv >= 20 魂龄 >= 401"},
    };
    for (const Case& c : cases) {
        R::Rings worn;
        for (const auto& [slot, age] : c.worn) worn.push_back(Ring("hero", slot, age));
        // If this ring were counted, slot 3 would read as worn and the soul age would pass every
        // case's need.
        worn.push_back(Ring("another", 3, 99999));  // another hero's ring counts for nothing here
        WearAndSum(worn);
        const R::SlotRow row = R::Slots("hero", c.lv, &worn);
        EXPECT_EQ(Row(row), c.row) << c.what;
        EXPECT_EQ(row.worn, c.counted) << c.what;
        // The requirement text follows from the count of rings shown, not from a slot number, so a
        // ring hidden behind an open slot does not raise it.
        EXPECT_EQ(R::NeedText(row.worn), c.need) << c.what;
    }
    Common::SumSave::ResetForTests();
    // A null ring list counts as no rings: slot 1 opens without any summary, and even level 50
    // opens nothing after it.
    EXPECT_EQ(Row(R::Slots("hero", 50, nullptr)), "O--------");
}

// The soul age is the summary's: a hero the summary has no record of has none, whatever is worn.
TEST(Animal_RingPanelsRules, SoulAgeIsTheSummarysRecord) {
    R::Rings worn{Ring("hero", 1, 250), Ring("hero", 2, 250), Ring("another", 1, 400)};
    WearAndSum(worn);
    EXPECT_EQ(R::SoulAge("hero"), 500);
    EXPECT_EQ(R::SoulAge("another"), 400);
    EXPECT_EQ(R::SoulAge("stranger"), 0);
    // Only the summary goes; the rings stay in the list. Slots still marks both as worn, but the
    // soul age falls to 0 and slot 3, open at 500, closes.
    Common::SumSave::ZodiacMaxPlayer.reset();
    EXPECT_EQ(R::SoulAge("hero"), 0);
    EXPECT_EQ(Row(R::Slots("hero", 25, &worn)), "WW-------");
    Common::SumSave::ResetForTests();
}

TEST(Animal_RingPanelsRules, NeedAgeIsNinetyFivePercentOfTheMaximaBefore) {
    // Four worn rings ask 2799 - 1127 = 1672 more than three, which is 95 percent of 1760, the
    // level 3 maximum. With one ring worn the need is still 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 401}, {3, 1127}, {4, 2799}, {9, 180448}};
    for (const auto& [worn, age] : cases) EXPECT_EQ(R::NeedAge(worn), age) << worn;
}

TEST(Animal_RingPanelsRules, StrengthTierAndMaterial) {
    struct Case {
        int lv, age, strength;
        const char* tier;
        const char* material;
    };
    // Below the maximum, strength is 20 plus the whole percent of it reached: at level 3, 880 of
    // 1760 gives 20 + 50 = 70 and 1759 gives 20 + 99 = 119. Reaching 1760 jumps to 150. Levels 0
    // and 11 have no maximum to measure against and stay at 20. Tier and material depend on age
    // alone, the material being named one tier below the ring, and age 100 still belongs to the
    // lowest tier.
    const Case cases[] = {
        {3, 1760, 150, "千年魂环", "百年魂灵"}, {3, 1759, 119, "千年魂环", "百年魂灵"},
        {3, 880, 70, "百年魂环", "十年魂灵"},   {0, 50, 20, "十年魂环", "魂灵"},
        {1, 100, 43, "十年魂环", "魂灵"},       {1, 101, 43, "百年魂环", "十年魂灵"},
        {9, 999999, 150, "十万年魂环", "万年魂灵"}, {11, 5, 20, "十年魂环", "魂灵"},
    };
    for (const Case& c : cases) {
        auto ring = Ring("u", 0, c.age, c.lv);
        EXPECT_EQ(R::Strength(*ring), c.strength) << c.lv << " " << c.age;
        EXPECT_EQ(R::AgeTierName(c.age), c.tier) << c.age;
        EXPECT_EQ(R::RecycleMaterial(c.age), c.material) << c.age;
    }
}

TEST(Animal_RingPanelsRules, RecyclingAllTakesTheUnlockedRingsOnly) {
    // The third ring is locked; at age 5000 it would show up as a higher material if it were
    // taken.
    const R::Rings bag{Ring("u", 0, 50), Ring("u", 0, 400), Ring("u", 0, 5000, 1, 1), Ring("u", 0, 400)};
    const R::Recycle all = R::RecycleAll(&bag);
    // The size must be asserted first, because the checks below index into the list.
    ASSERT_EQ(all.rings.size(), 3u);
    EXPECT_EQ(all.rings[0], bag[0]);
    // The same ring objects come back in bag order, so the last one moves up from index 3 to 2.
    EXPECT_EQ(all.rings[2], bag[3]);
    // All five materials are listed even at 0. Age 50 gives the plain one, and the two rings of
    // 400 share the second line.
    EXPECT_EQ(R::RecycleText(all), "收获 魂灵 * 1\n收获 十年魂灵 * 2\n收获 百年魂灵 * 0\n收获 千年魂灵 * 0\n收获 万年魂灵 * 0");
    EXPECT_TRUE(R::RecycleAll(nullptr).rings.empty());
}

TEST(Animal_RingPanelsRules, ARingFitsItsOwnSlotAndLater) {
    // The slot must be at least the ring's level and lie within 1 to 9: slot 0 fails although it
    // equals level 0, and slot 10 is past the last.
    const struct { int slot, lv; bool fits; } cases[] = {
        {2, 3, false}, {3, 3, true}, {9, 3, true}, {3, 4, false}, {1, 1, true}, {0, 0, false}, {10, 1, false}};
    for (const auto& c : cases) EXPECT_EQ(R::FitsSlot(c.slot, c.lv), c.fits) << c.slot << " " << c.lv;
}

TEST(Animal_RingPanelsRules, TheDescriptionOfARing) {
    // Age 880 at level 3 means strength 70, which scales OneValue 100 to 70 and TwoValue 30 to 21
    // percent, while Damage 12 is shown as it is. The '+' parts the attribute text into two
    // entries, whose last numbers, 17 and 20, appear in the two orange lines.
    auto ring = Ring("u", 0, 880, 3);
    ring->type = 4;
    ring->Damage = 12;
    ring->OneValue = 100;
    ring->TwoValue = 30;
    ring->Attribute = "8 20 17+2 1 20";
    EXPECT_EQ(R::ItemInfo(*ring),
              "百年魂环 - 卯兔\n装配位置 第3号魂位及以上\n魂龄880(Max<color=red>1760</color>)\n属性发挥度( 70 %)\n基础属性\n"
              "<color=white>神环伤害 12</color>\n<color=white>攻击下限 + 70</color>\n神环属性\n"
              "<color=blue>刺杀战技 伤害 + 21%</color>\n<color=orange>技能 <color=orange>半月斩</color> 伤害 + "
              "<color=orange>17</color> %\n生命 <color=orange>20 满 </color></color>");
    // The level also picks the wording: a damage percentage at 3, a cooldown at 2. Here 40.5
    // tenths are cut to 40 and shown as 4.0s; level 12 has no wording, so the text is empty.
    ring->lv = 2;
    EXPECT_EQ(R::TwoValueText(*ring), "杀伐战技 CD - 4.0s");  // 30 x 135 / 100 tenths at level 2
    ring->lv = 12;
    EXPECT_EQ(R::TwoValueText(*ring), "");
}

}  // namespace
