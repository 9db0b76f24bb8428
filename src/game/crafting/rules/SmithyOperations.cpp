#include "game/crafting/rules/SmithyOperations.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/Random.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/rules/EquipPopupsRules.h"
#include "game/model/Bag_Base_VO.h"

namespace crafting::rules {

namespace {

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool ContainsAny(const std::string& text, std::initializer_list<std::string_view> parts) {
    return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) { return Contains(text, p); });
}

// A uniform draw in lo..hi, both included.
int Draw(int lo, int hi) { return engine::Random::Range(lo, hi + 1); }

// Replaces the one "{0}" of a format with a value.
std::string Format(std::string format, const std::string& value) {
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

bool IsDragonWork(const std::string& name) { return ContainsAny(name, {"龍·戒", "龍·镯", "血祭"}); }

}  // namespace

// ---- identification

int RevealChance(const Bag_Base_VO& item) {
    if (item.quality >= 7) return 100;
    return std::max(10, 100 - 5 * item.Shape);
}

SmithyCost IdentifyCost(const Bag_Base_VO& item, int vipLevel) {
    SmithyCost cost;
    cost.money = heroes::rules::EquipPopupsRules::IdentifyPrice(item, vipLevel);
    cost.text = "鉴定费用 " + std::to_string(cost.money / 10000) + "w";
    if (item.overLap == 99 || item.overLap == 100) {
        cost.text += "\n(" + std::to_string(RevealChance(item)) + "%成功)";
    }
    return cost;
}

// ---- clothes and jewellery strengthening

std::int64_t ClothPriceSum(const Bag_Base_VO& item) {
    const std::int64_t A = static_cast<std::int64_t>(item.mc2) + item.sc2 + item.dc2;
    return A + item.baseDc + item.baseDc2 +
           3LL * (static_cast<std::int64_t>(item.baseMc) + item.baseMc2 + item.baseSc + item.baseSc2) + item.dc +
           item.ac + item.ac2 + item.sc + item.mac + item.mac2 + item.mc;
}

SmithyCost ClothCost(const Bag_Base_VO& item, int operation, std::int64_t goldCap, int topLevel) {
    SmithyCost cost;
    const std::int64_t L = item.strengthenLv;
    const std::int64_t A = static_cast<std::int64_t>(item.mc2) + item.sc2 + item.dc2;
    const std::int64_t P = ClothPriceSum(item);
    const std::int64_t k = operation == 4 ? 300 : 150;
    cost.needName = operation == 4 ? "兽皮" : "银矿";
    // Counted in 64 bits and held to the 32-bit range: such a need can only be refused.
    cost.need = static_cast<int>(std::clamp<std::int64_t>((L + 1) * (A + 1), INT32_MIN, INT32_MAX - 1));
    cost.money = (L + 1) * P * k;
    if (L >= 9) {
        cost.needName = "强化勋章";
        cost.need = static_cast<int>(L - 8);
        cost.money = std::min(100 * cost.money, goldCap);
    }
    cost.text = L >= topLevel ? std::string("强化等级已满")
                        : "强化+" + std::to_string(L + 1) + "消耗 " + cost.needName + " " + std::to_string(cost.need) +
                              " 金币 " + std::to_string(cost.money);
    return cost;
}

ClothOutcome RollCloth(int level) {
    const int p = needLuckySuccessCloth[static_cast<std::size_t>(std::clamp(level, 0, kClothTopLevel))];
    const int r = engine::Random::Range(0, 100);
    if (r < p) return ClothOutcome::Success;
    const int r2 = engine::Random::Range(p, 100);
    return r > r2 ? ClothOutcome::Failure : ClothOutcome::NoEffect;
}

int LevelAfterClothFailure(int level) { return level >= 10 ? 10 : level - 1; }

const char* ClothOutcomeText(ClothOutcome outcome, int levelBefore) {
    switch (outcome) {
        case ClothOutcome::Success: return "强化成功,强化等级+1";
        case ClothOutcome::Failure: return levelBefore >= 10 ? "强化失败,强化等级清空" : "强化失败,强化等级-1";
        case ClothOutcome::NoEffect: return "强化无效";
    }
    return "";
}

// ---- element refining

SmithyCost RefineCost(const Bag_Base_VO& item) {
    SmithyCost cost;
    cost.needName = "元素神石";
    if (Contains(item.Name, "逍遥")) {
        cost.money = 100000;
        cost.need = 2;
    } else if (Contains(item.Name, "封神")) {
        cost.money = 200000;
        cost.need = 3;
    } else if (IsDragonWork(item.Name)) {
        cost.money = 300000;
        cost.need = 4;
    } else {
        cost.money = 50000;
        cost.need = 1;
    }
    cost.text = cost.needName + " " + std::to_string(cost.need) + " 金币 " + std::to_string(cost.money) +
                "\n最高 +3%  龙镯龙戒血祭 +5%";
    return cost;
}

namespace {

struct ElementLine {
    int Bag_Base_VO::*field;
    const char* format;
};
// In the order of their numbers 1 to 5.
constexpr ElementLine kElements[] = {
    {&Bag_Base_VO::baoji, "增加暴击几率 +{0}% "},
    {&Bag_Base_VO::addAttack, "增加人物伤害 +{0}% "},
    {&Bag_Base_VO::attackReduction, "减少物理伤害 +{0}% "},
    {&Bag_Base_VO::magicReduction, "减少魔法伤害 +{0}% "},
    {&Bag_Base_VO::addHealth, "人物体力增加 +{0}% "},
};

}  // namespace

std::string ElementText(const Bag_Base_VO& item) {
    std::string text = "[元素属性]";
    for (const ElementLine& e : kElements) {
        const int value = item.*e.field;
        if (value != 0) text += "\n" + MVC::ShowColor::Green(Format(e.format, std::to_string(value)));
    }
    return text;
}

const char* RefineItemRefusal(const Bag_Base_VO& item) {
    for (const char* kind : {"hat", "shield", "rose", "war", "Dragon", "waist", "fashion"}) {
        if (item.StdMode == kind) return "四格、龙珠、腰牌、时装不能洗炼";
    }
    if (item.quality <= 6 && item.Shape <= 3) return "装备品质不足";
    return nullptr;
}

void Refine(Bag_Base_VO& item) {
    int m = 3;
    int n = item.quality <= 5 ? 2 : item.quality == 6 ? 3 : 4;
    if (IsDragonWork(item.Name)) {
        m = 5;
        n = 5;
    }
    for (const ElementLine& e : kElements) item.*e.field = 0;
    int a = Draw(1, 5);
    int b = Draw(1, 5);
    int c = Draw(1, 5);
    if (b == a) b = a >= 4 ? Draw(1, a - 1) : Draw(a + 1, 5);
    int d = Draw(1, 5);
    int e = Draw(1, 5);
    const auto give = [&](int number) { item.*kElements[number - 1].field = Draw(1, m); };
    give(a);
    give(b);
    if (n >= 3) {
        while (c == a || c == b) c = Draw(1, 5);
        give(c);
    }
    if (n >= 4) {
        while (d == a || d == b || d == c) d = Draw(1, 5);
        give(d);
    }
    if (n >= 5) {
        while (e == a || e == b || e == c || e == d) e = Draw(1, 5);
        give(e);
    }
}

// ---- equipment synthesis

SmithyCost SynthesisCost(const Bag_Base_VO& item) {
    SmithyCost cost;
    cost.needName = "合成卷轴";
    cost.needList = {"幸运符"};
    cost.needNum = {0};
    cost.need = 1;
    cost.text = item.quality > 9 ? std::string("合成等级已满")
                                 : "需要两件同名装备 + " + Format(cost.needName + "*{0}", std::to_string(cost.need)) +
                                       "\n默认成功率15% 每放入<color=red>" + cost.needList[0] + "</color>*1 可增加2% ";
    return cost;
}

int SynthesisChance(int charms) { return 2 * charms + 15; }

std::string CharmText(int charms) {
    return "[已放入]幸运符*" + std::to_string(charms) + "\n成功率为" + std::to_string(SynthesisChance(charms)) + "%";
}

bool SynthesisPartner(const Bag_Base_VO& worn, const Bag_Base_VO& candidate) {
    return candidate.quality >= worn.quality && candidate.StdMode == worn.StdMode && candidate.Shape >= worn.Shape;
}

bool RollSynthesis(int charms) { return engine::Random::Range(0, 100) < SynthesisChance(charms); }

}  // namespace crafting::rules
