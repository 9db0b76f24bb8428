/*
 * Holds the rules for turning a plain fashion into an advanced one, pricing it, drawing its
 * bonuses and finding which fashions can still be synthesised. The position in kFashions, counted
 * from 1, is the fashion number that FashionName and FashionNumber convert. On a piece the same
 * number sits in reserved, where 0 marks the plain fashion. BecomeFashion clears the fields that
 * FashionBonusText reads, so drawn bonus codes must be written after it.
 */
#include "game/crafting/rules/FashionRules.h"

#include <algorithm>
#include <array>

#include "engine/Random.h"
#include "game/heroes/rules/EquipDescription.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/StditemsVO.h"

namespace crafting::rules {

namespace {

// Order is meaning here: moving an entry renumbers fashions, and the strings are also the lookup
// keys of FashionNumber. Keep kFashionCount equal to the number of entries, because a missing one
// would be a null pointer that FashionName cannot turn into a string.
constexpr std::array<const char*, kFashionCount> kFashions{
    "★★阿修罗·之怒★★", "★★★鸡★★★",   "★★★鹿★★★",         "★★★蝙蝠★★★",   "★★★邪恶毒蛇★★★",
    "★★★黑色恶蛆★★★",  "★★★虎卫★★★", "★★★祖玛卫士★★★",   "★★★黄泉教主★★★", "★★★沃玛教主★★★",
    "★★★双头金刚★★★",  "★★★自带BUG的男人★★★", "★★★骷髅精灵★★★"};

bool IsPlain(const Bag_Base_VO& item) { return item.Name.find("影之刃") != std::string::npos; }

}  // namespace

std::string FashionName(int number) {
    if (number < 1 || number > kFashionCount) return {};
    return kFashions[static_cast<std::size_t>(number - 1)];
}

int FashionNumber(const std::string& showName) {
    for (int i = 0; i < kFashionCount; ++i) {
        if (showName == kFashions[static_cast<std::size_t>(i)]) return i + 1;
    }
    return 0;
}

SmithyCost FashionCost(const Bag_Base_VO& item) {
    SmithyCost cost;
    cost.needName = "时装碎片";
    // The price depends on the piece's Name, whereas the text below depends on reserved. A
    // negative reserved leaves the text empty though the price is set.
    if (IsPlain(item)) {
        cost.need = 100;
        cost.money = 5000000;
    } else {
        cost.need = 20;
        // needList and needNum are parallel: entry i of one is the material for amount i of the
        // other.
        cost.needList = {"神之碎片"};
        cost.needNum = {10};
        cost.money = 1000000;
    }
    const std::string gold = "  \n金币 " + std::to_string(cost.money);
    if (item.reserved == 0) {
        cost.text = "升级为高级时装 " + cost.needName + " " + std::to_string(cost.need) + gold;
    } else if (item.reserved > 0) {
        const std::string extra = cost.needList.empty()
                                      ? std::string()
                                      : " " + cost.needList[0] + " " + std::to_string(cost.needNum[0]);
        cost.text = "高级时装强化 " + cost.needName + " " + std::to_string(cost.need) + extra + gold;
    }
    return cost;
}

std::string FashionBonusText(const Bag_Base_VO& item) {
    if (item.reserved <= 0) return {};
    // On a fashion, baoji and attackReduction hold skill-bonus codes rather than element values.
    return "[时装属性]" + Common::EquipDescription::FashionSkillLine(item.baoji) +
           Common::EquipDescription::FashionSkillLine(item.attackReduction);
}

// Fields not assigned here keep the piece's own values, so it remains the same record with a new
// kind.
void BecomeFashion(Bag_Base_VO& item, const StditemsVO& entry) {
    item.Name = entry.Name;
    item.Shape = entry.Shape;
    item.reserved = entry.Reserved;
    item.StdMode = entry.StdMode;
    item.show_name = entry.show_name;
    item.Looks = entry.Looks;
    item.strengthenLv = 0;
    item.baoji = item.addAttack = item.attackReduction = item.magicReduction = item.addHealth = 0;
    item.baseDc = entry.Dc;
    item.baseDc2 = entry.Dc2;
    item.baseAc = entry.Ac;
    item.baseAc2 = entry.Ac2;
    item.baseMac = entry.Mac;
    item.baseMac2 = entry.Mac2;
    item.baseMc = entry.Mc;
    item.baseMc2 = entry.Mc2;
    item.baseSc = entry.Sc;
    item.baseSc2 = entry.Sc2;
    item.overLap = 1;
}

// The draw is even over 1 to 30, but the remapping means 9, 12, 14 and 15 never come out, while
// 24, 27, 29 and 30 each have two chances in 30.
int DrawBonusCode() {
    const int v = engine::Random::Range(1, 31);
    switch (v) {
        case 9: return 24;
        case 12: return 27;
        case 14: return 29;
        case 15: return 30;
        default: return v;
    }
}

// Starts from all thirteen numbers and strikes out those held, so duplicates do no harm: holding
// 2, 2 and 5 leaves eleven. The result is ascending, and empty once every fashion is held, which a
// caller must check before picking one.
std::vector<int> SynthesisCandidates(const std::vector<const Bag_Base_VO*>& held) {
    std::vector<int> candidates;
    for (int k = 1; k <= kFashionCount; ++k) candidates.push_back(k);
    for (const Bag_Base_VO* piece : held) {
        if (!piece || piece->StdMode != "fashion" || piece->reserved <= 0) continue;
        candidates.erase(std::remove(candidates.begin(), candidates.end(), piece->reserved), candidates.end());
    }
    return candidates;
}

std::string FashionSynthesisText(const std::vector<std::pair<std::string, int>>& costs) {
    std::string text = "合成需求\n";
    for (const auto& [key, amount] : costs) text += key + "*" + std::to_string(amount) + "\n";
    return text + "\n已存入仓库时装不会再被获取";
}

}  // namespace crafting::rules
