// The workshop's entries, exchanges, pet and ring costs and the all-or-nothing material check, as tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/crafting/rules/SynthesisRules.h"
#include "game/model/Bag_Consumables_VO.h"

namespace {

using namespace crafting::rules;

// Three tabs have entries, and another tab number such as 4 or 7 gives an empty list instead of an
// error. The text and the page are looked up separately: code 5 has no text and still lands on the
// Pet page, and code 30 has no text but opens the Gem page. So an empty text does not mean that a
// code has no page; 40 is the row that has neither.
TEST(WorkshopEntries, TabsCodesTextsAndPages) {
    EXPECT_EQ(EntryCodes(1), (std::vector<int>{21, 22, 23, 24}));
    EXPECT_EQ(EntryCodes(2), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(EntryCodes(3), (std::vector<int>{11, 12, 13}));
    EXPECT_TRUE(EntryCodes(4).empty());
    EXPECT_TRUE(EntryCodes(7).empty());
    struct Case {
        int code;
        const char* text;
        WorkshopPage page;
    } cases[] = {
        {21, "金条换金币", WorkshopPage::Exchange}, {24, "兑换经验", WorkshopPage::Exchange},
        {1, "九尾狐", WorkshopPage::Pet},           {4, "玄武", WorkshopPage::Pet},
        {11, "麻痹戒指", WorkshopPage::Special},    {13, "传送戒指", WorkshopPage::Special},
        {30, "", WorkshopPage::Gem},                {40, "", WorkshopPage::None},
        {5, "", WorkshopPage::Pet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(EntryText(c.code), c.text);
        EXPECT_EQ(PageOf(c.code), c.page);
    }
}

// A separator cell with an empty name stands between neighbouring requirements, so n requirements
// fill 2n - 1 cells: 2 give 3 and 3 give 5. No requirements give an empty row. The second
// requirement therefore sits at index 2, not 1.
TEST(WorkshopEntries, RequirementRowSeparatesWithEmptyCells) {
    const auto two = NeedRow({{"白虎碎片", 50}, {"金条", 20}});
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[0].name, "白虎碎片");
    EXPECT_EQ(two[1].name, "");
    EXPECT_EQ(two[2].number, 20);
    EXPECT_EQ(NeedRow({{"a", 1}, {"b", 2}, {"c", 3}}).size(), 5u);
    EXPECT_TRUE(NeedRow({}).empty());
}

// Sets just the two fields that the material check cases vary; the rest of the stack keeps its
// default values.
std::shared_ptr<Bag_Consumables_VO> Stack(const char* name, int number) {
    auto s = std::make_shared<Bag_Consumables_VO>();
    s->name = name;
    s->number = number;
    return s;
}

// The name of the short material follows the order of the held stacks, not that of the needs. With
// 5 金条 listed before 10 白虎碎片 both are short, and 金条 is named although it is the second need. A
// material with no stack at all also fails the check but leaves the name empty, so callers must
// test met and not the name.
TEST(CheckMaterials, AllOrNothing) {
    const std::vector<Requirement> needs{{"白虎碎片", 50}, {"金条", 20}};
    struct Case {
        const char* label;
        std::vector<std::shared_ptr<Bag_Consumables_VO>> stacks;
        bool met;
        const char* shortName;
    } cases[] = {
        {"both held", {Stack("金条", 20), Stack("白虎碎片", 60)}, true, ""},
        {"second short", {Stack("白虎碎片", 60), Stack("金条", 19)}, false, "金条"},
        {"first short in list order", {Stack("金条", 5), Stack("白虎碎片", 10)}, false, "金条"},
        {"no bar stack", {Stack("白虎碎片", 50)}, false, ""},
        {"nothing held", {}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const MaterialCheck check = CheckMaterials(c.stacks, needs);
        EXPECT_EQ(check.met, c.met);
        EXPECT_EQ(check.shortName, c.shortName);
    }
}

// A count of 0 stands for text that cannot be used, so a typed 0, a negative number and plain
// letters all come out alike. "1.5" is not cut down to 1. The largest int, 2147483647, still
// passes, while one more gives 0 instead of wrapping round.
TEST(Exchange, CountsAndRefusals) {
    struct Case {
        const char* typed;
        int count;
    } counts[] = {{"", 0}, {"0", 0}, {"-3", 0}, {"+", 0}, {"+4", 4}, {"12", 12}, {"1.5", 0},
                  {"2147483647", 2147483647}, {"2147483648", 0}, {"abc", 0}};
    for (const auto& c : counts) EXPECT_EQ(ExchangeCount(c.typed), c.count) << c.typed;
}

TEST(Exchange, EachCodeMainPathsAndRefusals) {
    // Holds enough for the successful trades that use it, so a refusal with this holding comes
    // from the typed text or the size of the trade. The 10 bars are the tight limit: 3 can be
    // traded, 11 cannot.
    ExchangeHolding rich;
    rich.gold = 100'000'000;
    rich.goldBars = 10;
    rich.expBalls = 30;
    rich.superBalls = 200;
    // The last five columns are changes to the holding, not new totals, and a refused trade must
    // leave all of them at 0. The rows fix the rates: a bar sells for 1,000,000 gold and costs
    // 1,200,000, and a super ball takes 10,000 gold and 3 experience balls. Two super balls thus
    // need 6 experience balls, and 5 are refused. Code 22 accepts exactly the price, while code 23
    // refuses gold equal to its cost.
    struct Case {
        const char* label;
        int code;
        const char* typed;
        ExchangeHolding holding;
        bool done;
        const char* toast;
        std::int64_t gold;
        int bars, balls, supers;
        std::int64_t exp;
    } cases[] = {
        {"bars to gold", 21, "3", rich, true, "兑换金币成功,请注意金币最大容量12亿", 3'000'000, -3, 0, 0, 0},
        {"too few bars", 21, "11", rich, false, "金条不足", 0, 0, 0, 0, 0},
        {"no bar stack", 21, "1", [] { ExchangeHolding h; h.gold = 5; return h; }(), false, "金条不足", 0, 0, 0, 0, 0},
        {"bars over the gold cap", 21, "2", [] { ExchangeHolding h; h.gold = 1'199'000'000; h.goldBars = 5; return h; }(),
         false, "金币将超过最大容量12亿", 0, 0, 0, 0, 0},
        {"bars whose gold overflows", 21, "3000", [] { ExchangeHolding h; h.goldBars = 5000; return h; }(), false,
         "数量过大", 0, 0, 0, 0, 0},
        {"gold to bars, exactly enough", 22, "2", [] { ExchangeHolding h; h.gold = 2'400'000; return h; }(), true,
         "兑换金条成功", -2'400'000, 2, 0, 0, 0},
        {"gold to bars, short", 22, "2", [] { ExchangeHolding h; h.gold = 2'399'999; return h; }(), false, "金币不足", 0,
         0, 0, 0, 0},
        {"gold to bars overflow", 22, "2000", rich, false, "金币不足", 0, 0, 0, 0, 0},
        {"super balls", 23, "10", rich, true, "兑换超级经验球成功", -100'000, 0, -30, 10, 0},
        {"super balls, gold exactly the cost", 23, "2", [] { ExchangeHolding h; h.gold = 20'000; h.expBalls = 9; return h; }(),
         false, "金币不足", 0, 0, 0, 0, 0},
        {"super balls, five balls for two", 23, "2", [] { ExchangeHolding h; h.gold = 1'000'000; h.expBalls = 5; return h; }(),
         false, "经验球不足", 0, 0, 0, 0, 0},
        {"vip 7, 129 used, one more", 24, "1",
         [] { ExchangeHolding h; h.superBalls = 5; h.vipLevel = 7; h.usedToday = 129; return h; }(), true, "兑换经验成功", 0,
         0, 0, -1, 4'800'000},
        {"vip 7, 129 used, two more", 24, "2",
         [] { ExchangeHolding h; h.superBalls = 5; h.vipLevel = 7; h.usedToday = 129; return h; }(), false,
         "超出最大使用量", 0, 0, 0, 0, 0},
        {"no super balls", 24, "1", ExchangeHolding{}, false, "超级经验球不足", 0, 0, 0, 0, 0},
        {"zero", 22, "0", rich, false, "请输入正确的数字", 0, 0, 0, 0, 0},
        {"negative", 21, "-1", rich, false, "请输入正确的数字", 0, 0, 0, 0, 0},
        {"empty", 23, "", rich, false, "请输入正确的数字", 0, 0, 0, 0, 0},
    };
    // The limit rows sit right at their edges. 1,199,000,000 gold plus 2 bars would make
    // 1,201,000,000, above the cap of 1,200,000,000. 3000 bars would bring 3,000,000,000 gold,
    // more than an int holds, and get a toast of their own even though 5000 bars are held. At vip
    // 7 the daily cap is 130, so with 129 used one more ball passes and two do not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ExchangeOutcome out = Exchange(c.code, c.typed, c.holding);
        EXPECT_EQ(out.done, c.done);
        EXPECT_EQ(out.toast, c.toast);
        EXPECT_EQ(out.gold, c.gold);
        EXPECT_EQ(out.goldBars, c.bars);
        EXPECT_EQ(out.expBalls, c.balls);
        EXPECT_EQ(out.superBalls, c.supers);
        EXPECT_EQ(out.exp, c.exp);
    }
}

// The experience rows fit 1,000,000 plus 200,000 per vip level, except level 7, which gets double:
// 2,400,000 becomes 4,800,000. The daily cap does not follow the level in the same way: levels 8
// and 12 have the same 10 as level 0.
TEST(Exchange, DailyCapAndExperienceByVipLevel) {
    struct Case {
        int vip, cap;
        std::int64_t exp;
    } cases[] = {{0, 10, 1'000'000}, {1, 20, 1'200'000}, {6, 90, 2'200'000},
                 {7, 130, 4'800'000}, {8, 10, 2'600'000}, {12, 10, 3'400'000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vip);
        EXPECT_EQ(DailySuperBallCap(c.vip), c.cap);
        EXPECT_EQ(ExpPerSuperBall(c.vip), c.exp);
    }
    EXPECT_EQ(ExchangeTextsOf(24).info, "1个超级经验球=100w经验");
    EXPECT_EQ(ExchangeTextsOf(22).dec, "当前兑换 金条");
    // A code without an exchange gives empty texts.
    EXPECT_EQ(ExchangeTextsOf(25).dec, "");
}

TEST(PetsAndRings, NamesSkillTextsAndCosts) {
    EXPECT_EQ(PetSkillText(2, 1), "释放技能造成200%单体伤害\nCd 10s");
    EXPECT_EQ(PetSkillText(1, 9), "释放技能回复全体50%生命\nCd 10s");
    EXPECT_EQ(PetSkillText(4, 3), "上阵释放技能 反弹50%受到的伤害");
    EXPECT_EQ(PetSkillText(5, 1), "");
    EXPECT_EQ(FragmentOf(3), "青龙碎片");
    EXPECT_EQ(FragmentOf(12), "护身碎片");
    EXPECT_EQ(RingName(13), "传送戒指");
    // Bars are half the fragments and pages are twice the fragments. The fragment numbers fit 10 *
    // ((level - 1)^3 + 1): level 8 gives 10 * (343 + 1) = 3440.
    struct Case {
        int level, fragments, bars, pages;
    } steps[] = {{1, 10, 5, 20}, {8, 3440, 1720, 6880}, {9, 5130, 2565, 10260}};
    for (const auto& c : steps) {
        SCOPED_TRACE(c.level);
        const auto cost = SkillStepCost(2, c.level);
        // Stops the test here if the size is wrong, because the lines below index all three
        // entries.
        ASSERT_EQ(cost.size(), 3u);
        EXPECT_EQ(cost[0].name, "白虎碎片");
        EXPECT_EQ(cost[0].number, c.fragments);
        EXPECT_EQ(cost[1].name, "金条");
        EXPECT_EQ(cost[1].number, c.bars);
        EXPECT_EQ(cost[2].name, "书页");
        EXPECT_EQ(cost[2].number, c.pages);
    }
    // Ring codes share the cost and fragment lookups with the pets, so 11 asks for its own
    // fragment by name.
    const auto activation = ActivationCost(11);
    EXPECT_EQ(activation[0].name, "麻痹碎片");
    EXPECT_EQ(activation[0].number, 50);
    EXPECT_EQ(activation[1].number, 20);
}

}  // namespace
