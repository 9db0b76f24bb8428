// The achievement screen's decisions: labels, reward texts, the claim of the next stage and the
// exchange of points for equipment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/db_achieve_VO.h"
#include "game/shops/rules/AchieveRules.h"

namespace {

using namespace shops::rules;

// The tests feed small tables of input to the achievement rules and compare texts, verdicts and
// plans, without a screen or database. They share this achievement of two stages, needing 10 and
// 50 points. Stages, needs and rewards run in parallel lists, and the number of stages already
// claimed serves as the index of the next one. Rewards are texts of numbers and names parted by
// spaces, where the first number selects the kind.
db_achieve_VO Achieve() {
    db_achieve_VO a;
    a.achieve_type = 1;
    a.achieve_value = "鸡";
    a.achieve_needs = {10, 50};
    a.achieve_show_lv = {"初级", "高级"};
    a.achieve_rewards = {"3 5", "6 3 20"};
    return a;
}

TEST(AchieveRules, TheRowShowsTheNextStageOrMax) {
    const db_achieve_VO a = Achieve();
    // With two stages, a claimed count of 2 or more has no next stage; the row then keeps the last
    // label and shows Max, even for a count as far off as 7.
    struct Case {
        int points, claimed;
        const char* label;
    } cases[] = {
        {0, 0, "初级 (0/10)"},
        {12, 1, "高级 (12/50)"},
        {60, 2, "高级 (60/Max)"},
        {60, 7, "高级 (60/Max)"},
    };
    for (const auto& c : cases) EXPECT_EQ(AchieveRowLabel(a, c.points, c.claimed), c.label) << c.claimed;
}

TEST(AchieveRules, TheNextStageIsClaimedOnlyWithItsPointsAndOnlyOnce) {
    const db_achieve_VO a = Achieve();
    // Each need is tested at its edge, 9 against 10 and 49 against 50. A claimed count outside the
    // list, 2 or -1, is Full whatever the points are.
    struct Case {
        int points, claimed;
        ClaimVerdict verdict;
        std::string toast;
    } cases[] = {
        {10, 0, ClaimVerdict::Claim, ""},
        {9, 0, ClaimVerdict::Short, "未达到领取条件"},
        {49, 1, ClaimVerdict::Short, "未达到领取条件"},
        {50, 1, ClaimVerdict::Claim, ""},
        {999, 2, ClaimVerdict::Full, "当前阶段已满"},
        {999, -1, ClaimVerdict::Full, "当前阶段已满"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Claim(a, c.points, c.claimed), c.verdict) << c.points << "/" << c.claimed;
        EXPECT_EQ(ClaimRefusal(Claim(a, c.points, c.claimed)), c.toast);
    }
}

TEST(AchieveRules, EachRewardKindReadsInItsWords) {
    // In the kinds with several attributes the second number picks one, so "5 1 300" is life and
    // "5 2 300" is mana. An unknown kind or attribute gives an empty text, and so does an empty
    // entry.
    struct Case {
        const char* entry;
        const char* text;
    } cases[] = {
        {"1 200", "Boss点 +200"},
        {"2 屠龙 7", "装备 +屠龙"},
        {"3 5", "金币 +5w"},
        {"4 书页 20", "书页 * 20"},
        {"5 1 300", "生命 + 300"},
        {"5 2 300", "魔法 + 300"},
        {"6 3 20", "物攻 + 20"},
        {"6 6 20", ""},
        {"7 1 5", "减少物理伤害 + 5%"},
        {"8 2 3", "爆伤抵抗 + 3%"},
        {"8 3 3", ""},
        {"9 1 1", "幸运 + 1"},
        {"10 2 40", "魔法回复 + 40"},
        {"11 4 2", "攻击速度 + 2"},
        {"11 2 2", "暴击率 + 2%"},
        {"12 5 10", "烈火剑法 技能效果 + 10%"},
        {"13 15 99", "召唤神兽 领域伤害 + 99"},
        {"13 16 99", ""},
        {"14 1 1", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AchieveRewardText(c.entry), c.text) << c.entry;
}

TEST(AchieveRules, TheClaimDialogNamesWhatIsGranted) {
    // The stage counts from 0 while the dialog counts from 1, so stage 2 reads Lv3. An unknown
    // kind such as 99 still gets its heading, with nothing after it.
    struct Case {
        int stage;
        const char* entry;
        std::string text;
    } cases[] = {
        {0, "3 5", "\nLv1.成就阶段  \n获得 金币 <color=red>5W</color>"},
        {1, "1 200", "\nLv2.成就阶段  \n获得 Boss点 * 200"},
        {0, "2 屠龙 7", "\nLv1.成就阶段  \n获得  <color=red>屠龙</color>"},
        {2, "4 书页 20", "\nLv3.成就阶段  \n获得 <color=red>书页 * 20</color>"},
        {0, "6 3 20", "\nLv1.成就阶段  物攻 + 20"},
        {0, "99 1 1", "\nLv1.成就阶段  "},
    };
    for (const auto& c : cases) EXPECT_EQ(ClaimDialog(c.stage, c.entry), c.text) << c.entry;
}

TEST(AchieveRules, TheDetailListsClaimedStagesAndTheNext) {
    const db_achieve_VO a = Achieve();
    EXPECT_EQ(AchieveDetailText(a, 3, 0), "击杀系列 鸡\nLv1.成就阶段 3/10\n奖励 <color=yellow>金币 +5w</color>");
    // Both stages are claimed, so no next stage is listed and the 70 points appear nowhere.
    EXPECT_EQ(AchieveDetailText(a, 70, 2),
              "击杀系列 鸡\n<color=green>金币 +5w(已领取)</color>\n<color=green>物攻 + 20(已领取)</color>");
}

TEST(AchieveRules, OffersGatherQualitiesUnderTheirNameAndSkipBrokenPieces) {
    // A piece reads quality/cost name. Here "broken" has no numbers, "9 屠龙" has no cost and "x/5"
    // has no quality, so all three are dropped and the last bar adds nothing.
    const auto offers = ParseOffers("7/100 屠龙|8/300 屠龙|6/50 裁决|broken|9 屠龙|x/5 屠龙|");
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].name, "屠龙");
    EXPECT_EQ(offers[0].costs, (std::vector<std::pair<int, int>>{{7, 100}, {8, 300}}));
    EXPECT_EQ(offers[1].name, "裁决");
    EXPECT_EQ(OfferLabel(offers[0]), "<color=yellow>屠龙(100)</color><color=yellow>屠龙(300)</color>");
    EXPECT_EQ(OfferDialog(offers[1]), "兑换 6品 裁决\n消耗当前成就点 * 50");
    EXPECT_TRUE(ParseOffers("").empty());
}

TEST(AchieveRules, AnExchangeBuysWhatThePointsReachAndSkipsTheRest) {
    const AchieveOffer offer{"屠龙", {{7, 100}, {8, 300}}};
    // Costs are paid in list order from what is left. With 250 points quality 7 leaves 150, too
    // little for the 300 of quality 8, so one is refused; 400 pays for both and leaves 0.
    struct Case {
        int points;
        std::vector<int> bought;
        int left, refused;
    } cases[] = {
        {250, {7}, 150, 1},
        {400, {7, 8}, 0, 0},
        {99, {}, 99, 2},
        {300, {7}, 200, 1},
    };
    for (const auto& c : cases) {
        const ExchangePlan plan = PlanExchange(offer, c.points);
        EXPECT_EQ(plan.bought, c.bought) << c.points;
        EXPECT_EQ(plan.pointsLeft, c.left) << c.points;
        EXPECT_EQ(plan.refused, c.refused) << c.points;
    }
    // A negative cost must not hand out points: the 10 stay 10.
    EXPECT_EQ(PlanExchange(AchieveOffer{"x", {{7, -50}}}, 10).pointsLeft, 10);
}

}  // namespace
