/*
 * Turns a festival offer and the count a player typed into texts and an exchange plan. Count reads
 * the typed text for both the cost line and the plan, and Fits guards the products the plan stores
 * as int. PlanFestivalExchange only describes the costs, grants and gold; it changes neither the
 * offer nor a player's holdings, so the caller has to carry the plan out.
 */
#include "game/shops/rules/FestivalRules.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "game/model/FestivalActivity_VO.h"

namespace shops::rules {

namespace {

constexpr std::int64_t kMaxStored = std::numeric_limits<std::int32_t>::max();
constexpr int kGoldPerExchange = 1000000;

// The typed count: a whole number with an optional sign; none for anything else.
std::optional<std::int64_t> Count(const std::string& typed) {
    std::string_view text(typed);
    // std::from_chars takes a minus sign but no plus sign, so the plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checked before the range error, so trailing characters make the text invalid even when its
    // digits are too large.
    if (end != text.data() + text.size()) return std::nullopt;
    // Digits beyond 64 bits still count as a number: they become -1 or 2147483648, just outside
    // the accepted range on their side.
    if (error == std::errc::result_out_of_range) return text.front() == '-' ? -1 : kMaxStored + 1;
    if (error != std::errc()) return std::nullopt;
    return value;
}

// Dividing the limit avoids multiplying first, which could overflow. With 1000000 each, a count of
// 2147 fits and 2148 does not.
bool Fits(std::int64_t each, std::int64_t count) { return each >= 0 && count > 0 && each <= kMaxStored / count; }

}  // namespace

FestivalDialog FestivalOpening(int festival) {
    static const std::string kBonuses =
        "1.活动期间战斗经验+100%\n2.活动期间战斗金币*150%\n活动期间爆率+10%\n活动期间每日商店购买次数+1\n活动期间危险地图次数+1";
    switch (festival) {
        case 2: return {"中秋活动", kBonuses};
        case 3: return {"国庆活动", kBonuses};
        default: return {"活动", "活动已结束,请尽快兑换物资,兑换商店即将关闭"};
    }
}

FestivalIcon FestivalIconOf(const FestivalActivity_VO& offer) {
    const std::string icons = "Show_Icon/icon/";
    std::string last;
    // With several results the last one in iteration order names the picture; with none, last
    // stays empty and so does the name for kinds 1 and 6.
    for (const auto& [name, count] : offer.results) last = name;
    switch (offer.resulttype) {
        case 1:
        case 6: return {icons, last.empty() ? std::string() : "show_zeph_" + last};
        case 2: return {icons, "show_zeph_技能书"};
        case 3: return {icons, "show_zeph_金条"};
        case 4: return {"Show/Wing/wing002", "00200"};
        case 5: return {"Show/Animal_RingPanels/Animal/黑色魂环/黑色4", "4-1"};
        case 7: return {"AAANew/Panels/角色", "称号"};
        default: return {};
    }
}

std::string FestivalNeedText(const FestivalActivity_VO& offer) { return "兑换需求\n" + offer.need; }

bool FestivalCostText(const FestivalActivity_VO& offer, const std::string& typed, std::string& text) {
    const auto n = Count(typed);
    // A count of 0 passes and shows costs of 0, unlike in the plan. On false, text keeps its
    // previous content.
    if (!n || *n < 0) return false;
    text = "兑换" + offer.resultvalue + " 消耗 ";
    if (offer.resulttype > 2) {
        text += offer.need;
        return true;
    }
    for (const auto& [name, count] : offer.needs) {
        text += name + " * " + std::to_string(static_cast<std::int64_t>(count) * *n);
    }
    return true;
}

FestivalExchange PlanFestivalExchange(const FestivalActivity_VO& offer, const std::string& typed) {
    using O = FestivalExchange::Outcome;
    FestivalExchange plan;
    const auto typedCount = Count(typed);
    if (!typedCount || *typedCount <= 0) return plan;
    const int kind = offer.resulttype;
    if (kind < 1 || kind > 7 || kind == 2 || kind == 4) {
        plan.outcome = O::Refused;
        plan.refusal = "该物品暂不兑换";
        return plan;
    }
    std::int64_t n = *typedCount;
    // Kinds 5 to 7 are exchanged once at a time: a typed 5 becomes 1 and countReset tells the
    // caller to correct the field.
    if (kind > 4) {
        plan.countReset = n != 1;
        n = 1;
    }
    const auto refuse = [&] {
        // Starting from a fresh plan drops costs or grants already added and clears countReset, so
        // a refusal carries no partial exchange.
        plan = FestivalExchange{};
        plan.outcome = O::Refused;
        plan.refusal = "兑换数量有误";
        return plan;
    };
    for (const auto& [name, count] : offer.needs) {
        if (!Fits(count, n)) return refuse();
        plan.costs.emplace_back(name, static_cast<int>(count * n));
    }
    if (kind == 1) {
        for (const auto& [name, count] : offer.results) {
            if (!Fits(count, n)) return refuse();
            plan.grants.emplace_back(name, static_cast<int>(count * n));
        }
    }
    if (kind == 3) {
        if (!Fits(kGoldPerExchange, n)) return refuse();
        plan.gold = static_cast<int>(kGoldPerExchange * n);
    }
    plan.outcome = O::Exchange;
    plan.count = static_cast<int>(n);
    return plan;
}

std::string FestivalDoneText(const FestivalActivity_VO& offer, int count) {
    return "兑换 " + offer.resultvalue + " * " + std::to_string(count) + " 成功";
}

std::string FestivalRewardName(const FestivalActivity_VO& offer) {
    // Without a "*", find gives npos and substr returns the whole value.
    return offer.resultvalue.substr(0, offer.resultvalue.find('*'));
}

}  // namespace shops::rules
