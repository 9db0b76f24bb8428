/*
 * Turns achievement records and their packed strings into labels, claim verdicts and exchange
 * plans, leaving its inputs unchanged. SplitReward takes a reward entry apart for the row and
 * dialog texts, while ParseOffers groups exchange offers by name for OfferLabel, OfferDialog and
 * PlanExchange. The claimed count doubles as the index of the next stage, counted from 0. A number
 * that cannot be read becomes 0 in a reward and drops the piece in an offer.
 */
#include "game/shops/rules/AchieveRules.h"

#include <array>
#include <charconv>
#include <optional>

#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Skill_List.h"
#include "game/model/db_achieve_VO.h"

namespace shops::rules {

namespace {

using MVC::ShowColor;

// The whole text must be the number: "12" gives 12, while "12a", " 12", "+12" and empty text give
// nothing, since from_chars takes neither leading blanks nor a plus sign. A value too large for
// int gives nothing either.
std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Empty parts are kept, and even empty text returns one part, which is why SplitReward can read
// parts[0] unchecked.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto at = text.find(by, start);
        // For the last part at is npos; the length is then at least what remains, and substr stops
        // at the end of the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// The needs alone define how many stages exist. Labels and rewards may be shorter lists, so their
// readers check the bounds separately.
int Stages(const db_achieve_VO& achieve) { return static_cast<int>(achieve.achieve_needs.size()); }

std::string Label(const db_achieve_VO& achieve, std::size_t index) {
    return index < achieve.achieve_show_lv.size() ? achieve.achieve_show_lv[index] : std::string();
}

}  // namespace

std::string_view AchieveTypeName(int type) {
    static constexpr std::array<std::string_view, kAchieveTypes> names{"击杀系列", "收集系列", "装备系列",
                                                                       "互动系列", "特殊系列"};
    return type >= 1 && type <= kAchieveTypes ? names[static_cast<std::size_t>(type - 1)] : std::string_view();
}

std::string AchieveRowLabel(const db_achieve_VO& achieve, int points, int claimed) {
    const int stages = Stages(achieve);
    // With needs 10 and 50, claimed 1 and 20 points, the row shows the second label with
    // "(20/50)". Claimed 2 equals the stage count and falls through to the last label with "/Max",
    // as does a negative count.
    if (claimed >= 0 && claimed < stages) {
        return Label(achieve, static_cast<std::size_t>(claimed)) + " (" + std::to_string(points) + "/" +
               std::to_string(achieve.achieve_needs[static_cast<std::size_t>(claimed)]) + ")";
    }
    const std::string last = achieve.achieve_show_lv.empty() ? std::string() : achieve.achieve_show_lv.back();
    return last + " (" + std::to_string(points) + "/Max)";
}

AchieveReward SplitReward(const std::string& entry) {
    const std::vector<std::string> parts = Split(entry, ' ');
    AchieveReward reward;
    // "6 3 20" gives kind 6, a "3" and b "20"; parts after the third are ignored. An unreadable
    // kind becomes 0, for which AchieveRewardText returns empty text.
    reward.kind = ReadInt(parts[0]).value_or(0);
    if (parts.size() > 1) reward.a = parts[1];
    if (parts.size() > 2) reward.b = parts[2];
    return reward;
}

std::string AchieveRewardText(const std::string& entry) {
    const AchieveReward r = SplitReward(entry);
    // Whether the second part is a number or a name depends on the kind. For kind 4 it is a name,
    // so this may be 0, but that case uses the text itself.
    const int a = ReadInt(r.a).value_or(0);
    switch (r.kind) {
        case 1: return "Boss点 +" + r.a;
        case 2: return "装备 +" + r.a;
        case 3: return "金币 +" + r.a + "w";
        case 4: return r.a + " * " + r.b;
        // Only "1" selects the first word; any other value, even a missing one, takes the second.
        // Kind 7 works the same way, while kinds 6 and 8 to 11 return empty text for a number they
        // do not list.
        case 5: return std::string(r.a == "1" ? "生命" : "魔法") + " + " + r.b;
        case 6: {
            static constexpr std::array<std::string_view, 5> words{"物理防御 + ", "魔法防御 + ", "物攻 + ", "魔攻 + ",
                                                                   "道术 + "};
            // The number counts from 1, so "6 3 20" picks words[2] and gives "物攻 + 20".
            return a >= 1 && a <= 5 ? std::string(words[static_cast<std::size_t>(a - 1)]) + r.b : std::string();
        }
        case 7: return std::string(r.a == "1" ? "减少物理伤害" : "减少魔法伤害") + " + " + r.b + "%";
        case 8:
            if (a == 1) return "暴击抵抗 + " + r.b + "%";
            if (a == 2) return "爆伤抵抗 + " + r.b + "%";
            return {};
        case 9: return a == 1 ? "幸运 + " + r.b : std::string();
        case 10:
            if (a == 1) return "生命回复 + " + r.b;
            if (a == 2) return "魔法回复 + " + r.b;
            return {};
        case 11:
            switch (a) {
                case 1: return "攻击伤害 + " + r.b + "%";
                case 2: return "暴击率 + " + r.b + "%";
                case 3: return "暴击伤害 + " + r.b + "%";
                case 4: return "攻击速度 + " + r.b;
                case 5: return "命中 + " + r.b;
                default: return {};
            }
        case 12:
        case 13: {
            const std::string_view skill = SkillListName(a);
            if (skill.empty()) return {};
            return std::string(skill) + (r.kind == 12 ? " 技能效果 + " + r.b + "%" : " 领域伤害 + " + r.b);
        }
        default: return {};
    }
}

ClaimVerdict Claim(const db_achieve_VO& achieve, int points, int claimed) {
    // This test comes first because it also guards the index used below. With needs 10 and 50 and
    // claimed 1, 49 points are Short and 50 can be claimed; claimed 2 is Full whatever the points.
    if (claimed < 0 || claimed >= Stages(achieve)) return ClaimVerdict::Full;
    if (points < achieve.achieve_needs[static_cast<std::size_t>(claimed)]) return ClaimVerdict::Short;
    return ClaimVerdict::Claim;
}

std::string_view ClaimRefusal(ClaimVerdict verdict) {
    switch (verdict) {
        case ClaimVerdict::Full: return "当前阶段已满";
        case ClaimVerdict::Short: return "未达到领取条件";
        default: return {};
    }
}

// The stage comes in counted from 0 and is shown from 1. Kinds 1 to 4 have their own wording here,
// and the others reuse the row text.
std::string ClaimDialog(int stage, const std::string& entry) {
    std::string text = "\nLv" + std::to_string(stage + 1) + ".成就阶段  ";
    const AchieveReward r = SplitReward(entry);
    switch (r.kind) {
        case 1: return text + "\n获得 Boss点 * " + r.a;
        case 2: return text + "\n获得  " + ShowColor::Red(r.a);
        case 3: return text + "\n获得 金币 " + ShowColor::Red(r.a + "W");
        case 4: return text + "\n获得 " + ShowColor::Red(r.a + " * " + r.b);
        default: return text + AchieveRewardText(entry);
    }
}

std::string AchieveDetailText(const db_achieve_VO& achieve, int points, int claimed) {
    std::string text = std::string(AchieveTypeName(achieve.achieve_type)) + " " + achieve.achieve_value;
    const int stages = Stages(achieve);
    const auto reward = [&](int i) {
        return i < static_cast<int>(achieve.achieve_rewards.size())
                   ? AchieveRewardText(achieve.achieve_rewards[static_cast<std::size_t>(i)])
                   : std::string();
    };
    // The minimum stops a claimed count above the number of stages from listing stages that do not
    // exist; a negative count lists none.
    for (int i = 0; i < std::min(claimed, stages); ++i) text += "\n" + ShowColor::Green(reward(i) + "(已领取)");
    if (claimed >= 0 && claimed < stages) {
        text += "\nLv" + std::to_string(claimed + 1) + ".成就阶段 " + std::to_string(points) + "/" +
                std::to_string(achieve.achieve_needs[static_cast<std::size_t>(claimed)]) + "\n奖励 " +
                ShowColor::Yellow(reward(claimed));
    }
    return text;
}

// Each piece reads "quality/points name", and pieces are joined by "|". From "3/100 A|5/200 A|3/80
// A" comes one offer A with the costs 3 for 80 and 5 for 200: equal names merge, and a repeated
// quality overwrites its cost in place. Pieces without a blank, a slash, a name or readable
// numbers are skipped.
std::vector<AchieveOffer> ParseOffers(const std::string& text) {
    std::vector<AchieveOffer> offers;
    if (text.empty()) return offers;
    for (const std::string& piece : Split(text, '|')) {
        // Only the first blank separates the cost from the name, so a name may itself contain
        // blanks.
        const auto blank = piece.find(' ');
        if (blank == std::string::npos) continue;
        const std::string cost = piece.substr(0, blank);
        const std::string name = piece.substr(blank + 1);
        const auto slash = cost.find('/');
        if (slash == std::string::npos || name.empty()) continue;
        const auto quality = ReadInt(std::string_view(cost).substr(0, slash));
        const auto points = ReadInt(std::string_view(cost).substr(slash + 1));
        if (!quality || !points) continue;
        AchieveOffer* into = nullptr;
        for (auto& offer : offers) {
            if (offer.name == name) into = &offer;
        }
        // Adding an offer can move the vector's elements, so this pointer is good only for the
        // current piece and is looked up afresh for the next.
        if (!into) into = &offers.emplace_back(AchieveOffer{name, {}});
        bool replaced = false;
        for (auto& [q, c] : into->costs) {
            if (q == *quality) {
                c = *points;
                replaced = true;
            }
        }
        if (!replaced) into->costs.emplace_back(*quality, *points);
    }
    return offers;
}

std::string OfferLabel(const AchieveOffer& offer) {
    std::string label;
    for (const auto& [quality, cost] : offer.costs) label += ShowColor::Yellow(offer.name + "(" + std::to_string(cost) + ")");
    return label;
}

std::string OfferDialog(const AchieveOffer& offer) {
    std::string text;
    for (const auto& [quality, cost] : offer.costs) {
        text += "兑换 " + std::to_string(quality) + "品 " + offer.name + "\n消耗当前成就点 * " + std::to_string(cost);
    }
    return text;
}

// Costs are taken in their stored order, and each one that still fits is bought. With 250 points
// and costs of 200, 100 and 50, the first is bought, the second refused and the third bought,
// leaving 0. Only the plan is returned; the caller has to apply it.
ExchangePlan PlanExchange(const AchieveOffer& offer, int points) {
    ExchangePlan plan;
    plan.pointsLeft = points;
    for (const auto& [quality, cost] : offer.costs) {
        // A negative cost would raise the points: refused like an unaffordable one.
        if (cost < 0 || plan.pointsLeft < cost) {
            ++plan.refused;
            continue;
        }
        plan.pointsLeft -= cost;
        plan.bought.push_back(quality);
    }
    return plan;
}

} // namespace shops::rules
