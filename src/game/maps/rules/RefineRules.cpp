#include "game/maps/rules/RefineRules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "engine/Random.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/ZodiacBaseMaterial1.h"
#include "game/heroes/rules/Zodiacs.h"
#include "game/maps/rules/HiddenRealmRules.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

namespace maps::rules {

namespace {

using MVC::ShowColor;

constexpr std::array<std::string_view, 5> kZodiacAgeMaterial{"魂灵", "十年魂灵", "百年魂灵", "千年魂灵", "万年魂灵"};
constexpr std::array<std::string_view, 6> kZodiacAge{"十年魂环", "百年魂环", "千年魂环", "万年魂环", "十万年魂环", "神级魂环"};
constexpr const char* kCharm = "壹阶神环符";  // tier 1 of the task goods

int Digits(int value) {
    int digits = 1;
    for (int v = value < 0 ? -value : value; v >= 10; v /= 10) ++digits;
    return digits;
}

int MaxAge(const Animal_Ring_VO& ring) { return FloorMaxAge(ring.lv); }

std::string OneDecimal(int q) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(q) / 10.0);
    return buffer;
}

}  // namespace

std::string RefineModeLabel(int mode) {
    switch (mode) {
        case kRefineMaterials: return "模式*材料";
        case kRefineCharms: return "模式*神环符";
        case kRefineYuanbao: return "模式*元宝";
        default: return {};
    }
}

int NextRefineMode(int mode) { return mode >= kRefineYuanbao || mode < kRefineMaterials ? kRefineMaterials : mode + 1; }

RefineCost RefineCostOf(int mode, const Animal_Ring_VO& ring) {
    RefineCost cost;
    const int age = ring.InitialGrow;
    const int lv = ring.lv;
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
    const int t = std::min(std::max(Digits(age) - 1, 1), 4);
    // A level without a maximum age (level 0) would divide by zero: such a ring costs the least.
    const int max = MaxAge(ring);
    const int soul = max > 0 ? (3 * lv + 5) * age / max : 1;
    cost.materials.emplace_back(std::string(kZodiacAgeMaterial[static_cast<std::size_t>(t - 1)]), std::max(1, soul));
    if (t >= 2) {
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
    if (gold < std::max(cost.gold, cost.goldNeeded)) return "金币不足";
    for (const auto& [name, count] : cost.materials) {
        if (!hasStack(name, count)) return name + "不足";
    }
    if (cost.yuanbao > 0 && !CanPay(yuanbao, silver, cost.yuanbao)) return "元宝不足";
    return {};
}

int Effectiveness(const Animal_Ring_VO& ring) {
    const int max = MaxAge(ring);
    if (max <= 0) return 20;
    if (ring.InitialGrow == max) return 150;
    return ring.InitialGrow * 100 / max + 20;
}

int AgeClass(int age) {
    int bound = 100;
    for (int cls = 1; cls <= 5; ++cls, bound *= 10) {
        if (age <= bound) return cls;
    }
    return 6;
}

std::string AgeClassName(int age) { return std::string(kZodiacAge[static_cast<std::size_t>(AgeClass(age) - 1)]); }

int RollEntryCount(int lv, int mode) {
    int a = lv / 2 + 1;
    if (mode == kRefineYuanbao && engine::Random::Range(0, 100) <= 9) a = lv / 2 + 2;
    const int r1 = engine::Random::Range(0, 100);
    if (a < 2 || r1 >= 90) return 1;
    const int r2 = engine::Random::Range(0, 100);
    if (a < 3 || r2 >= 80) return 2;
    const int r3 = engine::Random::Range(0, 100);
    if (a < 4 || r3 >= 80) return 3;
    const int r4 = engine::Random::Range(0, 100);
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

std::string OneValueText(const Animal_Ring_VO& ring) {
    const std::string p = std::to_string(ring.OneValue * Effectiveness(ring) / 100);
    switch (ring.type) {
        case 1: return "获取经验 + " + p + "%\n获取金币 + " + p + "%\n(唯一)";
        case 2: return "生命 + " + p;
        case 3: return "攻击上限 + " + p;
        case 4: return "攻击下限 + " + p;
        case 5: return "爆率 + " + p + " %(唯一)";
        case 6: return "魔攻上限 + " + p;
        case 7: return "魔攻下限 + " + p;
        case 8: return "魔防 + " + p;
        case 9: return "道术上限 + " + p;
        case 10: return "道术下限 + " + p;
        case 11: return "魔法 + " + p;
        case 12: return "物防 + " + p;
        default: return {};
    }
}

std::string TwoValueText(const Animal_Ring_VO& ring) {
    const int q = ring.TwoValue * Effectiveness(ring) / 100;
    const std::string qs = std::to_string(q);
    const auto percent = [&](const char* text) { return text + qs + "%"; };
    const auto cd = [&](const char* text) { return text + OneDecimal(q) + "s"; };
    // Columns: level 1, 2, 3, 4, and 5 to 10.
    const int lv = ring.lv;
    const int column = lv >= 5 ? 4 : lv - 1;
    const bool levelled = lv >= 1 && lv <= 10;
    switch (ring.type) {
        case 1: return "获取经验 + " + qs + "%\n获取金币 + " + qs + "%";
        case 2: return "生命自动回复 + " + qs;
        case 5: return "爆率 + " + qs + " %";
        case 8: return "魔防 + " + qs;
        case 11: return "魔法自动回复 + " + qs;
        case 12: return "物防 + " + qs;
        default: break;
    }
    if (!levelled) return {};
    switch (ring.type) {
        case 3: {
            static const char* const t[] = {"基础战技 伤害 + ", "杀伐战技 伤害 + ", "刺杀战技 伤害 + ", "半月斩 伤害 + ", "火烈战法 伤害 + "};
            return percent(t[column]);
        }
        case 4:
            switch (column) {
                case 0: return percent("基础战技 伤害 + ");
                case 1: return cd("杀伐战技 CD - ");
                case 2: return percent("刺杀战技 伤害 + ");
                case 3: return cd("半月斩 CD - ");
                default: return cd("火烈战法 CD - ");
            }
        case 6: {
            static const char* const t[] = {"火球 伤害 + ", "雷术 伤害 + ", "火海 伤害 + ", "雷光地狱 伤害 + ", "冰咆哮 伤害 + "};
            return percent(t[column]);
        }
        case 7: {
            if (column == 0) return percent("火球 伤害 + ");
            static const char* const t[] = {"", "雷术 CD - ", "火海 CD - ", "地狱雷光 CD - ", "冰咆哮 CD - "};
            return cd(t[column]);
        }
        case 9: {
            static const char* const t[] = {"治疗 治疗效果 + ", "释毒 效果 + ", "火符 伤害 + ", "群疗咒 治疗效果 + ", "召唤系 伤害 + "};
            return percent(t[column]);
        }
        case 10: {
            static const char* const t[] = {"治疗 CD - ", "释毒 CD -  ", "火符 CD -  ", "群疗咒 CD - ", "召唤系 CD - "};
            return cd(t[column]);
        }
        default: return {};
    }
}

std::string AttributesText(const std::string& attribute, int effectiveness) {
    if (attribute.empty()) return {};
    std::string text;
    for (const std::string& entry : model::Split(attribute, '+')) {
        if (!text.empty()) text += "\n";
        text += Common::Addition::Show(entry, effectiveness);
    }
    return ShowColor::Orange(text);
}

std::string RingDescription(const Animal_Ring_VO& ring, const std::string& attribute, bool current) {
    const int effectiveness = Effectiveness(ring);
    return AgeClassName(ring.InitialGrow) + " - " + Common::ZodiacInfoName(ring.type) + "\n魂龄" +
           std::to_string(ring.InitialGrow) + "(Max" + ShowColor::Red(MaxAge(ring)) + ")\n属性发挥度( " +
           std::to_string(effectiveness) + " %)\n基础属性\n神环伤害 " + ShowColor::White(ring.Damage) + "\n" +
           ShowColor::White(OneValueText(ring)) + "\n神环属性\n" + ShowColor::Blue(TwoValueText(ring)) + "\n" +
           AttributesText(attribute, effectiveness) + (current ? "\n\n当前属性" : "\n\n替换属性");
}

}  // namespace maps::rules
