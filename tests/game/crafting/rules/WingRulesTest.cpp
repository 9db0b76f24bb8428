// The wing screen's devour growth with scripted draws, its texts and the hero cycling, as tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/crafting/rules/WingRules.h"
#include "game/model/HeroVO.h"
#include "game/model/WingVO.h"

namespace {

using namespace crafting::rules;

// The owner is fixed to "p", and heroid defaults to the same "p". A wing whose heroid equals its
// owner's id counts as not worn; another heroid, such as "hero-a", marks it as worn by that hero.
std::shared_ptr<WingVO> Wing(int id, const std::string& name, const std::string& values, const std::string& heroid = "p") {
    auto w = std::make_shared<WingVO>();
    w->id = id;
    w->uid = "p";
    w->heroid = heroid;
    w->name = name;
    w->attributevalue = values;
    return w;
}

class WingDraws : public ::testing::Test {
protected:
    // The random source is shared by the whole program, so the script has to be taken out again or
    // later tests would draw from it.
    void TearDown() override { engine::Random::SetSource(nullptr); }
    engine::ScriptedRandomSource& Script() {
        // The local pointer ends with this call, so the returned reference is good only while
        // Random holds the source. Call this again for a new case and do not keep the old
        // reference.
        auto source = std::make_shared<engine::ScriptedRandomSource>();
        engine::Random::SetSource(source);
        return *source;
    }
};

TEST_F(WingDraws, DevouringAddsADrawPerNonZeroElementUpToItsCap) {
    // The first row reaches both caps: 1995 + 49 = 2044 is cut to 2000, and 498 + 20 = 518 is cut
    // to 500. In the second row just the elements 7 and 4 take a draw, adding 3 and 2. The fourth
    // row starts with three elements, reads "x" as 0 and grows to the 13 of the food.
    struct Case {
        const char* eater;
        const char* food;
        std::initializer_list<int> draws;  // one per non-zero element of the food, in order
        const char* after;
    } cases[] = {
        // 生命 stops at 2000; 魔法 at 500 although the page shows "/2000".
        {"0 1995 498 0 0 0 0 0 0 0 0 0", "0 50 30 0 0 0 0 0 0 0 0 0", {49, 20}, "0 2000 500 0 0 0 0 0 0 0 0 0"},
        {"0 10 0 0 0 0 0 0 0 0 0 0", "0 0 0 7 0 0 0 0 0 0 0 4", {3, 2}, "0 10 0 3 0 0 0 0 0 0 0 2"},
        // A food value of 1 always adds 1 (no draw range to take from).
        {"0 0 0 0 0 0 0 0 5 0 0 0", "0 0 0 0 0 0 0 0 1 0 0 0", {}, "0 0 0 0 0 0 0 0 6 0 0 0"},
        // Short or unreadable rows count their missing elements as 0; a longer food grows them.
        {"0 5 x", "0 0 0 3 0 0 0 0 0 0 0 0 9", {2, 8}, "0 5 0 2 0 0 0 0 0 0 0 0 8"},
        {"0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0 0", {}, "0 0 0 0 0 0 0 0 0 0 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eater);
        auto& script = Script();
        script.Ints(c.draws);
        EXPECT_EQ(DevouredValues(c.eater, c.food), c.after);
        // A draw left in the script would mean that an element which should have grown was passed
        // over.
        EXPECT_TRUE(script.Exhausted());
    }
}

TEST(WingTexts, DetailsDevourPageAndCandidate) {
    // Elements 1 to 8 of the row become the eight lines from 生命 to 暴击伤害. The first element and the
    // last three appear in none of the texts, which is why the 1s at the end leave no trace.
    const auto young = Wing(1, "初级翅膀", "0 12 3 0 0 0 0 0 7 1 1 1");
    EXPECT_EQ(WingDetailText(*young),
              "初级翅膀\nHP + 50\n吞噬属性\n生命 + 12/500\n魔法 + 3/500\n物攻 + 0/50\n魔攻 + 0/50\n道术 + 0/50\n"
              "命中 + 0/50\n躲避 + 0/50\n暴击伤害 + 7/50%\n");
    // The same wing shows wider limits here than in the details: 12/2000 instead of 12/500, and
    // 7/150% instead of 7/50%. The text ends in a heading without a line break.
    EXPECT_EQ(WingDevourBaseText(*young),
              "初级翅膀\nHP + 50\n吞噬属性\n生命 + 12/2000\n魔法 + 3/2000\n物攻 + 0/500\n魔攻 + 0/500\n道术 + 0/500\n"
              "命中 + 0/500\n躲避 + 0/500\n暴击伤害 + 7/150%\n当前属性");
    // The red range shows what the food may add, from 1 to its own value, so 40 gives (1-40) and 2
    // gives (1-2). An element that is 0 in the food gets no range.
    const auto food = Wing(2, "初级翅膀", "0 0 40 0 0 0 0 0 2 0 0 0");
    EXPECT_EQ(WingCandidateText(*young, *food),
              "生命 + 12/2000\n魔法 + 3/2000<color=red>(1-40)</color>\n物攻 + 0/500\n魔攻 + 0/500\n道术 + 0/500\n"
              "命中 + 0/500\n躲避 + 0/500\n暴击伤害 + 7/150%<color=red>(1-2)</color>\n");

    // The bonus depends on the wing's name alone, and a name without a bonus gives an empty text,
    // not an empty line.
    struct Bonus {
        const char* name;
        const char* text;
    } bonuses[] = {
        {"初级翅膀", "HP + 50\n"},
        {"Velmir羽", "攻击速度 + 5\n"},
        {"月神羽翼", "<color=orange>技能消耗 - 45%\n生命 + 30%\n攻击速度 + 5\n命中 + 10\n</color>"},
        {"天使之翼", ""},
    };
    for (const Bonus& b : bonuses) EXPECT_EQ(WingBonusText(b.name), b.text) << b.name;
}

TEST(WingDevour, RefusesItselfWornAndVanishedWings) {
    const auto eater = Wing(1, "初级翅膀", "0 1 0 0 0 0 0 0 0 0 0 0");
    const auto loose = Wing(2, "初级翅膀", "0 1 0 0 0 0 0 0 0 0 0 0");
    const auto worn = Wing(3, "初级翅膀", "0 1 0 0 0 0 0 0 0 0 0 0", "hero-a");
    const auto gone = Wing(4, "初级翅膀", "0 1 0 0 0 0 0 0 0 0 0 0");
    // The wing "gone" is left out of this list, and that alone makes it vanished, since its other
    // values match those of "loose".
    const std::vector<std::shared_ptr<WingVO>> held{eater, loose, worn};
    // An empty refusal means that the meal is allowed. Being worn blocks a wing as food but not as
    // eater, and a wing missing from the held list is refused in either role.
    struct Case {
        std::shared_ptr<WingVO> eater, food;
        const char* refusal;
    } cases[] = {
        {eater, loose, ""},
        {worn, loose, ""},
        {eater, eater, "不能吞噬自身"},
        {eater, worn, "穿戴中的翅膀不能被吞噬"},
        {eater, gone, "该翅膀已不存在"},
        {gone, loose, "该翅膀已不存在"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DevourRefusal(*c.eater, *c.food, held, "p"), c.refusal) << c.eater->id << " eats " << c.food->id;
    }
}

TEST(WingHeroes, TheSelectButtonCyclesTheHeroesAndWearingLoosensTheOther) {
    auto hero = [](const char* id) {
        auto h = std::make_shared<HeroVO>();
        h->HeroID = id;
        return h;
    };
    const std::vector<std::shared_ptr<HeroVO>> three{hero("a"), hero("b"), hero("c")};
    std::string current;
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // An empty answer would enter the list as "?", so a break in the cycle shows up in the
        // comparison below. Starting from no hero gives the first, and after "c" the cycle returns
        // to "a".
        current = NextHeroId(three, current).value_or("?");
        seen.push_back(current);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "a"}));
    // With a single hero there is nothing to switch to, so no id comes back; an unknown current id
    // instead starts again at the first hero.
    EXPECT_FALSE(NextHeroId({hero("a")}, "").has_value());
    EXPECT_EQ(NextHeroId(three, "unknown"), "a");

    const auto mine = Wing(1, "初级翅膀", "", "p");
    const auto other = Wing(2, "初级翅膀", "", "b");
    const auto third = Wing(3, "初级翅膀", "", "c");
    // Finds the wings that must come off when hero "b" puts on "mine". The wing being put on is
    // passed in to be left out, so wearing the same wing again takes nothing off.
    const auto worn = WingsWornBy({mine, other, third}, "b", mine.get());
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0], other);
    EXPECT_TRUE(WingsWornBy({mine, other}, "b", other.get()).empty());
}

}  // namespace
