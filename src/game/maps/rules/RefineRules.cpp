/*
 * Prices a refine of a soul ring, rolls its new attribute list and writes the panel's texts.
 * RefineCostOf fixes the price from mode, age and level; the same RefineCost then feeds both the
 * cost line and RefineRefusal, so what is shown and what is checked come from one calculation.
 * Nothing is charged here and the ring is not changed: the caller pays and stores the rolled list.
 * Strength, age tiers and value texts are passed on to Animal_RingPanelsRules.
 */
#include "game/maps/rules/RefineRules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "engine/Random.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/Animal_RingPanelsRules.h"
#include "game/heroes/rules/ZodiacBaseMaterial1.h"
#include "game/heroes/rules/Zodiacs.h"
#include "game/maps/rules/HiddenRealmRules.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

namespace maps::rules {

namespace {

using MVC::ShowColor;

constexpr const char* kCharm = "壹阶神环符";  // tier 1 of the task goods

int Digits(int value) {
    int digits = 1;
    for (int v = value < 0 ? -value : value; v >= 10; v /= 10) ++digits;
    return digits;
}

// A ring's level is looked up as a floor number; a level outside that table gives 0, which callers
// must test before dividing.
int MaxAge(const Animal_Ring_VO& ring) { return FloorMaxAge(ring.lv); }

}  // namespace

std::string RefineModeLabel(int mode) {
    switch (mode) {
        case kRefineMaterials: return "模式*材料";
        case kRefineCharms: return "模式*神环符";
        case kRefineYuanbao: return "模式*元宝";
        default: return {};
    }
}

// Any mode outside 1 to 3 also falls back to materials.
int NextRefineMode(int mode) { return mode >= kRefineYuanbao || mode < kRefineMaterials ? kRefineMaterials : mode + 1; }

RefineCost RefineCostOf(int mode, const Animal_Ring_VO& ring) {
    RefineCost cost;
    const int age = ring.InitialGrow;
    const int lv = ring.lv;
    // Set before the modes part, so the yuanbao mode, which returns before `gold` is filled, still
    // asks for the age in gold.
    cost.goldNeeded = age;
    if (mode == kRefineYuanbao) {
        cost.yuanbao = kRefineYuanbaoPrice;
        return cost;
    }
    cost.gold = age;
    if (mode == kRefineCharms) {
        cost.materials.emplace_back(kCharm, lv / 2 + 1);
        return cost;
    }
    // The material tier is the digits of the age less one, held to 1 to 4: age 9 gives 1, 500
    // gives 2, 100000 gives 4.
    const int t = std::min(std::max(Digits(age) - 1, 1), 4);
    // A level without a maximum age (level 0) would divide by zero: such a ring costs the least.
    const int max = MaxAge(ring);
    // Multiplied before dividing, to keep the fraction of the maximum: at level 3, age 500 and a
    // maximum of 1000, 14 x 500 / 1000 = 7.
    const int soul = max > 0 ? (3 * lv + 5) * age / max : 1;
    cost.materials.emplace_back(std::string(heroes::rules::Animal_RingPanelsRules::Materials()[static_cast<std::size_t>(t - 1)]), std::max(1, soul));
    // The second material starts at age 100, the first age of tier 2.
    if (t >= 2) {
        // The division is cut to a whole number before the factor 3, so the count moves in threes:
        // for the same ring 500 x 8 / 1000 = 4, giving 12.
        const int base = max > 0 ? 3 * (age * (lv + 5) / max) : 1;
        cost.materials.emplace_back(std::string(EnumName(static_cast<Common::ZodiacBaseMaterial1>(t - 1))),
                                    std::max(1, base));
    }
    return cost;
}

std::string RefineCostText(int mode, const RefineCost& cost) {
    if (mode == kRefineYuanbao) return "需求 元宝 * " + std::to_string(cost.yuanbao);
    std::string text = "需求金币" + ShowColor::Yellow(cost.gold);
    for (const auto& [name, count] : cost.materials) text += name + " " + ShowColor::Yellow(count) + " ";
    return text;
}

std::string RefineRefusal(const RefineCost& cost, int gold, float yuanbao, int silver,
                          const std::function<bool(const std::string&, int)>& hasStack) {
    // The larger of the two covers every mode: a ring of age 5000 needs 5000 gold even when only
    // yuanbao is charged.
    if (gold < std::max(cost.gold, cost.goldNeeded)) return "金币不足";
    for (const auto& [name, count] : cost.materials) {
        if (!hasStack(name, count)) return name + "不足";
    }
    if (cost.yuanbao > 0 && !CanPay(yuanbao, silver, cost.yuanbao)) return "元宝不足";
    return {};
}

// The ring's strength, age tier and texts are the soul-ring screen's.
int Effectiveness(const Animal_Ring_VO& ring) { return heroes::rules::Animal_RingPanelsRules::Strength(ring); }

int AgeClass(int age) { return heroes::rules::Animal_RingPanelsRules::AgeTier(age); }

std::string AgeClassName(int age) { return heroes::rules::Animal_RingPanelsRules::AgeTierName(age); }

// `a` is the ceiling and each roll decides whether to go one entry further, so high counts need
// several successes. At level 5 outside the yuanbao mode, a = 3: one entry in 10% of refines, two
// in 18% (90% x 20%), three in 72%. The result stays within 1 to 5 whatever the level.
int RollEntryCount(int lv, int mode) {
    int a = lv / 2 + 1;
    // The bonus raises the ceiling only; the rolls below must still succeed to reach it.
    if (mode == kRefineYuanbao && engine::Random::Range(0, 100) <= 9) a = lv / 2 + 2;
    const int r1 = engine::Random::Range(0, 100);
    if (a < 2 || r1 >= 90) return 1;
    const int r2 = engine::Random::Range(0, 100);
    if (a < 3 || r2 >= 80) return 2;
    const int r3 = engine::Random::Range(0, 100);
    if (a < 4 || r3 >= 80) return 3;
    const int r4 = engine::Random::Range(0, 100);
    // With a ceiling of exactly 4 the last roll changes nothing; 5 needs a ceiling above 4.
    return r4 < 80 && a > 4 ? 5 : 4;
}

std::string RollAttributes(int lv, int mode) {
    const int n = RollEntryCount(lv, mode);
    std::string list;
    for (int i = 0; i < n; ++i) {
        if (i > 0) list += "+";
        list += Common::Addition::RandomAdditions();
    }
    return list;
}

std::string OneValueText(const Animal_Ring_VO& ring) { return heroes::rules::Animal_RingPanelsRules::OneValueText(ring); }

std::string TwoValueText(const Animal_Ring_VO& ring) { return heroes::rules::Animal_RingPanelsRules::TwoValueText(ring); }

std::string AttributesText(const std::string& attribute, int effectiveness) {
    return heroes::rules::Animal_RingPanelsRules::AttributesText(attribute, effectiveness);
}

// The list comes from `attribute`, not from the ring, so a rolled list can be shown at the ring's
// strength before it is stored. `current` changes only the closing label.
std::string RingDescription(const Animal_Ring_VO& ring, const std::string& attribute, bool current) {
    const int effectiveness = Effectiveness(ring);
    return AgeClassName(ring.InitialGrow) + " - " + Common::ZodiacInfoName(ring.type) + "\n魂龄" +
           std::to_string(ring.InitialGrow) + "(Max" + ShowColor::Red(MaxAge(ring)) + ")\n属性发挥度( " +
           std::to_string(effectiveness) + " %)\n基础属性\n神环伤害 " + ShowColor::White(ring.Damage) + "\n" +
           ShowColor::White(OneValueText(ring)) + "\n神环属性\n" + ShowColor::Blue(TwoValueText(ring)) + "\n" +
           AttributesText(attribute, effectiveness) + (current ? "\n\n当前属性" : "\n\n替换属性");
}

}  // namespace maps::rules
