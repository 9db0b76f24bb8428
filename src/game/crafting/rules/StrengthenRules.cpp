#include "game/crafting/rules/StrengthenRules.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Random.h"
#include "game/model/Bag_Base_VO.h"

namespace crafting::rules {

namespace {

constexpr std::int64_t kMedalGoldCap = 12000000;

bool IsWeapon(const Bag_Base_VO& item) { return item.StdMode == "Weapon"; }
bool IsNecklace(const Bag_Base_VO& item) { return item.StdMode == "Necklace"; }

}  // namespace

std::int64_t AttributeSum(const Bag_Base_VO& item) {
    const int values[] = {item.baseMc, item.baseMc2, item.baseSc, item.baseSc2, item.baseDc, item.baseDc2,
                          item.dc,     item.dc2,     item.ac,     item.ac2,     item.sc,     item.sc2,
                          item.mac,    item.mac2,    item.mc,     item.mc2};
    std::int64_t sum = 0;
    for (int v : values) sum += v;
    return sum;
}

bool NeedsExploits(const Bag_Base_VO& item) { return item.Shape >= 5 && item.quality >= 7; }

SmithyCost StrengthenCost(const Bag_Base_VO& item) {
    SmithyCost cost;
    const int L = item.strengthenLv;
    const std::int64_t S = AttributeSum(item);
    cost.needName = "黑铁矿石";
    if (item.Shape >= 4 && item.Shape <= 6) {
        cost.needList.push_back("强化石");
    } else if (item.Shape >= 7 && item.Shape <= 10) {
        cost.needList.push_back("熔炼神石");
    } else if (item.Shape > 10) {
        cost.needList.push_back("封神石");
    }
    cost.needNum.push_back(item.Shape / 2);
    cost.need = (item.StdMode == "Weapon" || item.StdMode == "Clothes") ? 3 * item.quality : item.quality;
    cost.money = (500LL * L + 500) * S;
    cost.boss = NeedsExploits(item) ? item.quality + 3 * item.Shape : 0;
    for (int k = 1; k <= 10; ++k) cost.AutoList_money.push_back(500 * S * k);
    if (L >= 9) {
        cost.needName = "强化勋章";
        cost.need = L - 8;
        cost.money = std::min(100 * cost.money, kMedalGoldCap);
    }
    const std::string head = "强化+" + std::to_string(L + 1) + "消耗 " + cost.needName + " " + std::to_string(cost.need);
    if (item.Shape >= 4 && !cost.needList.empty()) {
        cost.text = head + " " + cost.needList[0] + " " + std::to_string(cost.needNum[0]) + " \n 金币 " +
                    std::to_string(cost.money) + " boss点 " + std::to_string(cost.boss);
    } else if (L >= 20) {
        cost.text = "强化等级已满";
    } else {
        cost.text = head + "  金币 " + std::to_string(cost.money);
    }
    return cost;
}

SmithyCost BlessCost(const Bag_Base_VO& item) {
    SmithyCost cost;
    cost.needName = "祝福油";
    cost.need = 1;
    cost.money = std::llabs(10000LL * item.Anicount + 10000);
    if (IsNecklace(item)) {
        cost.need = 10;
        cost.Silver = 10;
    }
    cost.text = "消耗 " + cost.needName + " " + std::to_string(cost.need) + " 金币 " + std::to_string(cost.money) +
                " 元宝" + std::to_string(cost.Silver) + "\n";
    if (item.Anicount > 6) {
        cost.text += "当前幸运+" + std::to_string(item.Anicount);
    } else if (IsNecklace(item)) {
        cost.text += "祝福+" + std::to_string(item.Anicount + 1) + " 成功率" + std::to_string(kNecklaceLuckySuccess) + "%";
    } else {
        const int chance = item.Anicount >= 0 ? needLuckySuccess[static_cast<std::size_t>(item.Anicount)] : 100;
        cost.text += "祝福+" + std::to_string(item.Anicount + 1) + " 成功率" + std::to_string(chance) + "%";
    }
    return cost;
}

bool IsBlessable(const Bag_Base_VO& item) { return IsWeapon(item) || IsNecklace(item); }

const char* BlessCapText(const Bag_Base_VO& item) {
    if (IsWeapon(item) && item.Anicount > 6) return "武器最大祝福 +7";
    if (IsNecklace(item) && item.Anicount > 1) return "项链最大祝福 +2";
    return nullptr;
}

StrengthenOutcome RollStrengthen(int level) {
    const int p = needSuccess[static_cast<std::size_t>(std::clamp(level, 0, 19))];
    const int r = engine::Random::Range(0, 100);
    if (r < p) return StrengthenOutcome::Success;
    const int r2 = engine::Random::Range(p, 100);
    return r > r2 ? StrengthenOutcome::Failure : StrengthenOutcome::NoEffect;
}

BlessOutcome RollBless(const Bag_Base_VO& item, int silverPoints) {
    const bool necklace = IsNecklace(item);
    const int p = necklace ? kNecklaceLuckySuccess
                           : needLuckySuccess[static_cast<std::size_t>(std::clamp(item.Anicount, 0, 9))];
    const int r = engine::Random::Range(0, 100);
    if (necklace && silverPoints >= kSilverPointsJump) return BlessOutcome::Jump;
    if (r < p) return BlessOutcome::Success;
    // Only a necklace that has luck to lose can be cursed; the second draw is made for any item
    // with luck, as the chance table decides before the kind does.
    if (item.Anicount >= 1 && r > engine::Random::Range(p, 100) && necklace) return BlessOutcome::Curse;
    return BlessOutcome::NoEffect;
}

const char* OutcomeText(StrengthenOutcome outcome) {
    switch (outcome) {
        case StrengthenOutcome::Success: return "强化成功,强化等级+1";
        case StrengthenOutcome::Failure: return "强化失败";
        case StrengthenOutcome::NoEffect: return "强化无效";
    }
    return "";
}

const char* OutcomeText(BlessOutcome outcome) {
    switch (outcome) {
        case BlessOutcome::Success: return "祝福成功,幸运+1";
        case BlessOutcome::Jump: return "祝福成功,直接提升至幸运2";
        case BlessOutcome::Curse: return "祝福失败,诅咒+1";
        case BlessOutcome::NoEffect: return "祝福无效";
    }
    return "";
}

}  // namespace crafting::rules
