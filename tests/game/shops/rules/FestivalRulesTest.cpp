/*
 * Checks the festival exchange rules in the order a player meets them: the opening dialog, the
 * icon and cost text of an offer, then the plan for an exchange. Offers are built by one helper
 * and passed with the typed text to the rules, which answer with texts or a plan value that the
 * tests compare field by field. An offer carries its reward and its price twice, as display text
 * and as counted entries, and different rules read different halves, so a case has to fill in the
 * halves its rule uses.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/model/FestivalActivity_VO.h"
#include "game/shops/rules/FestivalRules.h"

namespace {

using namespace shops::rules;
using Pairs = std::vector<std::pair<std::string, int>>;

// Neither text is parsed here, so the caller keeps text and pairs in step. Gold offers leave the
// result pairs empty: their amount, as in 金币*1000000, stands in the result text alone.
FestivalActivity_VO Offer(int kind, const std::string& result, Pairs results, const std::string& need, Pairs needs) {
    FestivalActivity_VO offer;
    offer.resulttype = kind;
    offer.resultvalue = result;
    offer.need = need;
    for (const auto& [name, count] : results) offer.results.insert(name, count);
    for (const auto& [name, count] : needs) offer.needs.insert(name, count);
    return offer;
}

TEST(FestivalRules, TheOpeningDialogByFestival) {
    EXPECT_EQ(FestivalOpening(2).title, "中秋活动");
    EXPECT_EQ(FestivalOpening(3).title, "国庆活动");
    // The two festivals differ in title but share one body text, while 0 falls back to the general
    // title and the closing notice.
    EXPECT_EQ(FestivalOpening(3).text, FestivalOpening(2).text);
    EXPECT_EQ(FestivalOpening(0).title, "活动");
    EXPECT_EQ(FestivalOpening(0).text, "活动已结束,请尽快兑换物资,兑换商店即将关闭");
}

TEST(FestivalRules, IconsAndCostTexts) {
    const auto items = Offer(1, "祝福油*10 黑铁矿石*100", {{"祝福油", 10}, {"黑铁矿石", 100}}, "金币*100 元宝*5",
                             {{"金币", 100}, {"元宝", 5}});
    EXPECT_EQ(FestivalIconOf(items).name, "show_zeph_黑铁矿石");  // the last entry's icon stays
    EXPECT_EQ(FestivalIconOf(Offer(3, "金币*1000000", {}, "", {})).name, "show_zeph_金条");
    // Kind 7 is checked by its atlas, since its picture comes from a panel atlas. Kind 8 has no
    // icon, which shows as an empty name.
    EXPECT_EQ(FestivalIconOf(Offer(7, "称号*1", {}, "", {})).atlas, "AAANew/Panels/角色");
    EXPECT_TRUE(FestivalIconOf(Offer(8, "x*1", {}, "", {})).name.empty());
    EXPECT_EQ(FestivalNeedText(items), "兑换需求\n金币*100 元宝*5");

    // For kind 1 each need is multiplied by the typed number, so 2 turns 100 and 5 into 200 and
    // 10, and the entries follow each other without a separator. Zero still gives a text, while a
    // negative number or letters give none. For kind 3 the need text is repeated as it stands,
    // whatever number is typed.
    struct Case {
        int kind;
        const char* typed;
        bool shown;
        const char* text;
    } cases[] = {
        {1, "2", true, "兑换祝福油*10 黑铁矿石*100 消耗 金币 * 200元宝 * 10"},
        {1, "0", true, "兑换祝福油*10 黑铁矿石*100 消耗 金币 * 0元宝 * 0"},
        {1, "-1", false, ""},
        {1, "abc", false, ""},
        {3, "5", true, "兑换祝福油*10 黑铁矿石*100 消耗 金币*100 元宝*5"},
    };
    for (const auto& c : cases) {
        auto offer = items;
        offer.resulttype = c.kind;
        std::string text;
        EXPECT_EQ(FestivalCostText(offer, c.typed, text), c.shown) << c.typed;
        // The text counts only when the call returns true; after false its content is left open.
        if (c.shown) {
            EXPECT_EQ(text, c.text) << c.typed;
        }
    }
}

TEST(FestivalRules, WhatAnExchangePaysAndGrants) {
    using O = FestivalExchange::Outcome;
    const Pairs moon20{{"月饼", 20}};
    // The reset flag tells that the typed number was replaced: kind 5 turns 3 into 1 and sets it,
    // while the equipment case typed 1 already and leaves it unset. Gold has its own field and
    // never appears among the grants. At 1000000 a piece, 2147 gives 2147000000, which fits in an
    // int, and 2148 does not. In the last case the grant of 999999999 would fit, but the cost of
    // 20 times that would not, so both sides need the range check.
    struct Case {
        const char* what;
        FestivalActivity_VO offer;
        const char* typed;
        O outcome;
        int count;
        bool reset;
        Pairs costs, grants;
        int gold;
        const char* refusal;
    } cases[] = {
        {"gold five times", Offer(3, "金币*1000000", {}, "月饼*20", moon20), "5", O::Exchange, 5, false, {{"月饼", 100}}, {}, 5000000, ""},
        {"items twice", Offer(1, "金条*5", {{"金条", 5}}, "月饼*50", {{"月饼", 50}}), "2", O::Exchange, 2, false,
         {{"月饼", 100}}, {{"金条", 10}}, 0, ""},
        {"exploits once whatever is typed", Offer(5, "Boss点*100", {}, "月饼*40", {{"月饼", 40}}), "3", O::Exchange, 1, true,
         {{"月饼", 40}}, {}, 0, ""},
        {"equipment once", Offer(6, "屠龙*1", {}, "月饼*500", {{"月饼", 500}}), "1", O::Exchange, 1, false, {{"月饼", 500}}, {}, 0, ""},
        {"zero changes nothing", Offer(3, "金币*1000000", {}, "月饼*20", moon20), "0", O::Ignored, 0, false, {}, {}, 0, ""},
        {"no number changes nothing", Offer(3, "金币*1000000", {}, "月饼*20", moon20), "x", O::Ignored, 0, false, {}, {}, 0, ""},
        {"skill books have no reward", Offer(2, "技能书*1", {}, "月饼*20", moon20), "1", O::Refused, 0, false, {}, {}, 0, "该物品暂不兑换"},
        {"wings have no reward", Offer(4, "翅膀*1", {}, "月饼*20", moon20), "1", O::Refused, 0, false, {}, {}, 0, "该物品暂不兑换"},
        {"an unknown kind", Offer(9, "x*1", {}, "月饼*20", moon20), "1", O::Refused, 0, false, {}, {}, 0, "该物品暂不兑换"},
        {"gold past the stored range", Offer(3, "金币*1000000", {}, "月饼*1", {{"月饼", 1}}), "2148", O::Refused, 0, false, {}, {},
         0, "兑换数量有误"},
        {"gold at the top of the range", Offer(3, "金币*1000000", {}, "月饼*1", {{"月饼", 1}}), "2147", O::Exchange, 2147, false,
         {{"月饼", 2147}}, {}, 2147000000, ""},
        {"costs past the stored range", Offer(1, "金条*1", {{"金条", 1}}, "月饼*20", moon20), "999999999", O::Refused, 0, false,
         {}, {}, 0, "兑换数量有误"},
    };
    // Ignored and refused plans must also have zero count, no costs, no grants and no gold, so
    // every field is compared whatever the outcome.
    for (const auto& c : cases) {
        const FestivalExchange plan = PlanFestivalExchange(c.offer, c.typed);
        EXPECT_EQ(plan.outcome, c.outcome) << c.what;
        EXPECT_EQ(plan.count, c.count) << c.what;
        EXPECT_EQ(plan.countReset, c.reset) << c.what;
        EXPECT_EQ(plan.costs, c.costs) << c.what;
        EXPECT_EQ(plan.grants, c.grants) << c.what;
        EXPECT_EQ(plan.gold, c.gold) << c.what;
        EXPECT_EQ(plan.refusal, c.refusal) << c.what;
    }
    EXPECT_EQ(FestivalDoneText(Offer(3, "金币*1000000", {}, "", {}), 5), "兑换 金币*1000000 * 5 成功");
    // The reward name is the part of the result text before the star, without the count.
    EXPECT_EQ(FestivalRewardName(Offer(7, "Quorvane守卫*1", {}, "", {})), "Quorvane守卫");
}

}  // namespace
