/*
 * Describes the ladder of rank titles and decides what the buy button offers. Steps are 1-based
 * and index two parallel arrays, titles and bonuses. Ownership is asked through a callback by
 * title, so NextRank keeps no state of its own. The caller fetches the row of the step concerned
 * and passes it to GWStatus for the text or to RankRefusal for the payment check.
 */
#include "game/service/rules/OfficialRankRules.h"

#include <array>

#include "game/model/Condition_VO.h"

namespace service::rules {

namespace {

constexpr std::array<const char*, 7> kTitles{"地主", "九品", "七品", "将军", "丞相", "皇帝", "龍的传人"};
constexpr std::array<int, 7> kBonus{5, 8, 10, 12, 15, 30, 50};

// The step is not checked here; GWStatus passes only 1 to 7, which keeps the index inside kBonus.
std::string Bonus(int step) { return "攻魔道 + " + std::to_string(kBonus[static_cast<std::size_t>(step - 1)]); }

}  // namespace

std::string RankTitle(int step) {
    if (step < 1 || step > kFinalStep) return {};
    return kTitles[static_cast<std::size_t>(step - 1)];
}

int RankOf(const std::string& title) {
    for (int s = 1; s <= kFinalStep; ++s) {
        if (title == kTitles[static_cast<std::size_t>(s - 1)]) return s;
    }
    return 0;
}

StatusText GWStatus(int step, const Condition_VO& next) {
    StatusText s;
    if (step < 1 || step > kFinalStep) return s;
    // The final title is held beside the top rank, so at step 7 the first half still shows step 6
    // and the second half shows the final title.
    const int held = step == kFinalStep ? kTopRank : step;
    s.one = "当前职务 " + RankTitle(held) + "\n加成\n" + Bonus(held);
    if (step < kTopRank) {
        s.two = "下一阶段 " + RankTitle(step + 1) + "\n加成\n" + Bonus(step + 1) + "\n需求 金币" +
                std::to_string(next.money / 10000) + "w";
    } else if (step == kTopRank) {
        s.two = "终极称号 " + RankTitle(kFinalStep) + "\n加成\n" + Bonus(kFinalStep) + "\n需求 金币" +
                std::to_string(next.money / 10000) + "w " + "元宝" + std::to_string(next.Silver) +
                "\n<color=red>（可与皇帝称号叠加）</color>";
    } else {
        s.two = "<color=red>终极称号 " + RankTitle(kFinalStep) + "</color>\n<color=red>加成</color>\n<color=red>" +
                Bonus(kFinalStep) + "</color>";
    }
    return s;
}

RankMove NextRank(const std::function<bool(const std::string&)>& owns) {
    bool any = false;
    for (int s = 1; s <= kFinalStep; ++s) any = any || owns(RankTitle(s));
    if (!any) return {RankMove::Buy, 1};
    for (int s = 1; s < kTopRank; ++s) {
        // The lowest owned rank decides: owning steps 2 and 4 offers step 3.
        if (owns(RankTitle(s))) return {RankMove::Buy, s + 1};
    }
    if (owns(RankTitle(kTopRank))) {
        if (owns(RankTitle(kFinalStep))) return {RankMove::Ultimate, 0};
        return {RankMove::Buy, kFinalStep};
    }
    // Reached when the final title is owned without any of the six ranks.
    return {RankMove::Close, 0};
}

std::string RankRefusal(const Condition_VO& row, std::int64_t silver, std::int64_t gold) {
    // The test for a positive price lets a row without a silver price through whatever the silver
    // balance is.
    if (row.Silver > 0 && silver < row.Silver) return "当前元宝不足";
    if (gold < row.money) return "当前金币不足";
    return {};
}

}  // namespace service::rules
