// Soul-ring refining as tables: the price of one refine in each cost mode, the refusals, the
// ring's strength, the number of entries a refine rolls (scripted draws) and the texts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/maps/rules/RefineRules.h"
#include "game/model/Animal_Ring_VO.h"

namespace {

namespace rules = maps::rules;
using Materials = std::vector<std::pair<std::string, int>>;

// Sets just the fields that price and strength depend on; tests that need OneValue or TwoValue
// assign them afterwards.
Animal_Ring_VO Ring(int type, int lv, int age) {
    Animal_Ring_VO ring;
    ring.type = type;
    ring.lv = lv;
    ring.InitialGrow = age;
    return ring;
}

// Takes a vector, so that a table row can carry its own draws, and can tell whether they were used
// up. It replaces the engine's global source while it lives, so two of these must not overlap.
class Scripted {
public:
    explicit Scripted(const std::vector<int>& ints) : source_(std::make_shared<engine::ScriptedRandomSource>()) {
        // Each value goes in as a one-element list, since a vector filled at run time cannot be
        // turned into an initializer list.
        for (int v : ints) source_->Ints({v});
        engine::Random::SetSource(source_);
    }
    // Without this the global source would still hold this finished queue when the next test
    // draws.
    ~Scripted() { engine::Random::SetSource(nullptr); }
    // Checked after a roll to show that no scripted draw was left over, which a correct result
    // alone would not reveal.
    bool Exhausted() const { return source_->Exhausted(); }

private:
    std::shared_ptr<engine::ScriptedRandomSource> source_;
};

TEST(RefineRules, CostOfOneRefineByMode) {
    struct Case {
        // gold is what the refine takes, goldNeeded is what the player must own. They differ in
        // the yuanbao mode, where the first is 0 and the second still equals the age.
        int mode, lv, age, gold, goldNeeded, yuanbao;
        Materials materials;
    };
    // Divisions drop the fraction: 8 x 400 / 423 is 7.56 and gives 7, and 2400 / 423 is 5.67, cut
    // to 5 before the factor 3 makes it 15. The material tier follows the digits of the age, so
    // age 400 pays with ten-year goods although its ring is called a hundred-year one.
    for (const Case& c : std::vector<Case>{
             // Three digits: the ten-year soul and its base material (8 x 400 / 423, 3 x (2400 / 423)).
             {1, 1, 400, 400, 400, 0, {{"十年魂灵", 7}, {"十年魂料", 15}}},
             // Two digits: the plain soul only, at least one.
             {1, 1, 90, 90, 90, 0, {{"魂灵", 1}}},
             {1, 3, 1700, 1700, 1700, 0, {{"百年魂灵", 13}, {"百年魂料", 21}}},
             // Seven digits count as the fourth tier at most.
             {1, 10, 999999, 999999, 999999, 0, {{"千年魂灵", 35}, {"千年魂料", 45}}},
             // A level-0 ring has no maximum age: the least, never a division by zero.
             {1, 0, 500, 500, 500, 0, {{"十年魂灵", 1}, {"十年魂料", 1}}},
             {2, 5, 12000, 12000, 12000, 0, {{"壹阶神环符", 3}}},
             {2, 1, 300, 300, 300, 0, {{"壹阶神环符", 1}}},
             {3, 5, 12000, 0, 12000, 30, {}},
         }) {
        const rules::RefineCost cost = rules::RefineCostOf(c.mode, Ring(1, c.lv, c.age));
        EXPECT_EQ(cost.gold, c.gold) << c.mode << " " << c.lv << " " << c.age;
        EXPECT_EQ(cost.goldNeeded, c.goldNeeded) << c.mode << " " << c.lv << " " << c.age;
        EXPECT_EQ(cost.yuanbao, c.yuanbao) << c.mode;
        // Compares order as well as content, because the cost text lists the materials in this
        // order.
        EXPECT_EQ(cost.materials, c.materials) << c.mode << " " << c.lv << " " << c.age;
    }
    EXPECT_EQ(rules::RefineCostText(1, rules::RefineCostOf(1, Ring(1, 1, 400))),
              "需求金币<color=yellow>400</color>十年魂灵 <color=yellow>7</color> 十年魂料 <color=yellow>15</color> ");
    // This text names only the yuanbao, although the mode also asks for 400 gold in hand.
    EXPECT_EQ(rules::RefineCostText(3, rules::RefineCostOf(3, Ring(1, 1, 400))), "需求 元宝 * 30");
}

TEST(RefineRules, ModesCycleWithTheirLabels) {
    EXPECT_EQ(rules::NextRefineMode(1), 2);
    EXPECT_EQ(rules::NextRefineMode(2), 3);
    EXPECT_EQ(rules::NextRefineMode(3), 1);
    EXPECT_EQ(rules::RefineModeLabel(1), "模式*材料");
    EXPECT_EQ(rules::RefineModeLabel(2), "模式*神环符");
    EXPECT_EQ(rules::RefineModeLabel(3), "模式*元宝");
}

TEST(RefineRules, RefusalsInOrder) {
    // One short on purpose: the ring below needs 7 and 15 in the material mode, and 14 of the
    // second are in stock. Its first material is exactly enough, so the refusal must name the
    // second.
    const std::map<std::string, int> stock{{"十年魂灵", 7}, {"十年魂料", 14}, {"壹阶神环符", 5}};
    // The stock lookup is passed in as a function, which keeps the rule free of any bag type. A
    // name that is not in stock counts as too few.
    const auto has = [&stock](const std::string& name, int n) {
        const auto it = stock.find(name);
        return it != stock.end() && it->second >= n;
    };
    const auto ring = Ring(1, 1, 400);
    struct Case {
        int mode, gold;
        float yuanbao;
        int silver;
        const char* refusal;
    };
    // The first row lacks both gold and material and reports gold, which fixes the order. In the
    // last row 10 yuanbao and 20 silver together cover the price of 30, while 29 and no silver do
    // not.
    for (const Case& c : std::vector<Case>{{1, 399, 100, 0, "金币不足"},
                                           {1, 400, 100, 0, "十年魂料不足"},
                                           {2, 400, 0, 0, ""},
                                           {2, 399, 0, 0, "金币不足"},
                                           // The yuanbao mode charges no gold but asks the age in gold.
                                           {3, 399, 100, 0, "金币不足"},
                                           {3, 400, 29, 0, "元宝不足"},
                                           {3, 400, 10, 20, ""}}) {
        EXPECT_EQ(rules::RefineRefusal(rules::RefineCostOf(c.mode, ring), c.gold, c.yuanbao, c.silver, has), c.refusal)
            << c.mode << " " << c.gold;
    }
}

TEST(RefineRules, StrengthAndAgeClass) {
    struct Case {
        int lv, age, effectiveness;
    };
    // Below the maximum age the strength is 20 plus the share of that age in percent, rounded
    // down: 880 of 1760 gives 70 and 1759 gives 119. Reaching the maximum jumps to 150 instead of
    // 120. A level-0 ring stays at 20.
    for (const Case& c : std::vector<Case>{{3, 1760, 150}, {3, 1759, 119}, {3, 880, 70}, {1, 423, 150}, {0, 50, 20}}) {
        EXPECT_EQ(rules::Effectiveness(Ring(1, c.lv, c.age)), c.effectiveness) << c.lv << " " << c.age;
    }
    // Upper bounds belong to the lower class: 100 is still the ten-year name and 101 the first
    // hundred-year one. Both sides of the last bound, 1000000 and 1000001, are tested as well.
    for (const auto& [age, name] : std::vector<std::pair<int, std::string>>{
             {100, "十年魂环"}, {101, "百年魂环"}, {1000, "百年魂环"}, {10000, "千年魂环"}, {99999, "万年魂环"},
             {1000000, "十万年魂环"}, {1000001, "神级魂环"}}) {
        EXPECT_EQ(rules::AgeClassName(age), name) << age;
    }
}

TEST(RefineRules, EntryCountFromScriptedDraws) {
    struct Case {
        int lv, mode;
        std::vector<int> draws;
        int count;
    };
    // The yuanbao mode first spends a draw on the bonus, where 9 wins and 50 does not. Then each
    // draw may add an entry until one misses: 89 grants the second entry and 90 refuses it, while
    // 80 refuses the third. The limit a rises with the level, from 3 at level 4 to 5 at level 8. A
    // draw can be spent without effect at the limit, as the 0 for a level-1 ring shows.
    for (const Case& c : std::vector<Case>{
             {1, 1, {0}, 1},            // a level-1 ring: one entry
             {1, 3, {50, 0}, 1},        // no bonus draw: still one
             {1, 3, {9, 0, 0}, 2},      // the 1-in-10 bonus of the yuanbao mode
             {4, 1, {89, 80}, 2},       // a = 3, the third chance missed
             {4, 1, {90}, 1},
             {8, 1, {0, 0, 0, 0}, 5},   // a = 5
             {8, 1, {0, 0, 0, 80}, 4},
             {6, 1, {0, 0, 0, 0}, 4},   // a = 4: never five
         }) {
        Scripted draws(c.draws);
        EXPECT_EQ(rules::RollEntryCount(c.lv, c.mode), c.count) << c.lv << " " << c.mode;
        // A change in the number or order of draws would shift every later roll, so leftovers
        // count as a failure even when the count is right.
        EXPECT_TRUE(draws.Exhausted()) << c.lv << " " << c.mode;
    }
}

TEST(RefineRules, RolledListJoinsEntries) {
    // Count draws 0, 85 (level 2: two entries), then each entry's kind, index and value.
    Scripted draws({0, 85, 100, 3, 2, 960, 20, 17});
    // An entry is written as kind, index and value with blanks between, and entries are joined by
    // a plus sign. The draw 100 selects kind 1 with index 3 and value 2; 960 selects kind 8 with
    // index 20 and value 17.
    EXPECT_EQ(rules::RollAttributes(2, 1), "1 3 2+8 20 17");
    EXPECT_TRUE(draws.Exhausted());
}

TEST(RefineRules, ValueTexts) {
    auto ring = Ring(7, 2, 612);  // strength 100
    ring.OneValue = 15;
    ring.TwoValue = 25;
    EXPECT_EQ(rules::Effectiveness(ring), 100);
    EXPECT_EQ(rules::OneValueText(ring), "魔攻下限 + 15");
    // Cooldowns are stored in tenths of a second: 25 at strength 100 reads 2.5s.
    EXPECT_EQ(rules::TwoValueText(ring), "雷术 CD - 2.5s");
    ring.lv = 1;
    ring.InitialGrow = 423;  // strength 150
    // The level picks which skill the second value applies to, so the same ring now shows another
    // one. The strength scales the value: 25 x 150 / 100 = 37.5, cut to 37.
    EXPECT_EQ(rules::TwoValueText(ring), "火球 伤害 + 37%");
    ring.lv = 0;
    EXPECT_EQ(rules::TwoValueText(ring), "");
    auto rat = Ring(1, 1, 423);
    rat.OneValue = 10;
    rat.TwoValue = 10;
    // Both values of this ring scale from 10 to 15, but only the first text carries the line
    // marking it as unique.
    EXPECT_EQ(rules::OneValueText(rat), "获取经验 + 15%\n获取金币 + 15%\n(唯一)");
    EXPECT_EQ(rules::TwoValueText(rat), "获取经验 + 15%\n获取金币 + 15%");
    auto hen = Ring(10, 6, 12000);
    hen.TwoValue = 20;
    // The stored 20 would read 2.0s at strength 100; 1.6s shows that a strength of 80 applies to
    // cooldowns too.
    EXPECT_EQ(rules::TwoValueText(hen), "召唤系 CD - 1.6s");

    // The description is checked at its start, for one entry in the middle and at its end, so the
    // wording between those places may change freely. The entry's 17 appears unscaled although the
    // ring's strength is 150.
    const std::string text = rules::RingDescription(rat, "8 20 17", false);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("百年魂环 - 子鼠\n魂龄423(Max<color=red>423</color>)\n属性发挥度( 150 %)\n基础属性\n神环伤害 ", 0), 0u)
        << text;
    EXPECT_NE(text.find("<color=orange>技能 <color=orange>半月斩</color> 伤害 + <color=orange>17</color> %</color>"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - std::string("\n\n替换属性").size()), "\n\n替换属性");
    EXPECT_EQ(rules::AttributesText("", 100), "");
}

}  // namespace
