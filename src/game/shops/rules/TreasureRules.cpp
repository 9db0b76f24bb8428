/*
 * Works out treasure slots, display texts and the effect of a level-up click from the values
 * handed in. PlanUpLv returns the new level, experience and fragments spent but changes nothing
 * itself, so the caller has to write the plan back and take the fragments. LevelCost serves the
 * plan, the level-up mark and the popup alike, which keeps the three in agreement on when a level
 * is due.
 */
#include "game/shops/rules/TreasureRules.h"

#include <algorithm>
#include <array>

#include "game/framework/ShowColor.h"
#include "game/model/SumSave.h"
#include "game/model/UserExtractVO.h"

namespace shops::rules {

using MVC::ShowColor;

namespace {
std::string Num(int value) { return std::to_string(value); }
// The yellow extra of a level above 1; empty at level 1.
std::string Extra(int lv, const std::string& text) { return lv > 1 ? ShowColor::Yellow(text) : std::string(); }
}  // namespace

// VIP level 3 with rank 12 gives 3 + 12 / 5 = 5 slots. A VIP level above 7 goes through the
// formula, not the fixed 6.
int TreasureSlots(int vipLevel, int rank) {
    if (vipLevel == 7) return 6;
    return std::min(6, (vipLevel >= 3 ? 3 : 2) + rank / 5);
}

std::string ProfessionSign(int heroType) {
    switch (heroType) {
        case 1: return "战";
        case 2: return "法";
        case 3: return "道";
        default: return "";
    }
}

std::string HeroRowText(const std::string& heroName, int worn, int slots) {
    return heroName + "(" + Num(worn) + "/" + Num(slots) + ")";
}

std::string CellText(const UserExtractVO& treasure) { return treasure.name + "Lv." + Num(treasure.lv); }

std::string CellFrame(const UserExtractVO& treasure) { return "Show_Icon/frame/frame_" + Num(treasure.needLv + 2); }

int LevelCost(int lv) {
    const auto& costs = Common::SumSave::BaseMilitaryExtract;
    // The range test guards the index, so the table needs at least five entries; entry 0 is not
    // read here.
    return lv >= 1 && lv <= 4 ? costs[static_cast<std::size_t>(lv)] : 0;
}

// The level test is needed because LevelCost is 0 at level 5, which any experience from 0 up would
// meet.
bool ShowsUpLv(const UserExtractVO& treasure) { return treasure.lv <= 4 && treasure.exp >= LevelCost(treasure.lv); }

int FragmentsPerExp(int grade) {
    // Entry 0 only fills its place, so that a grade can index the table directly.
    static constexpr std::array<int, 5> kNeeds{10, 10, 20, 50, 100};
    return grade >= 1 && grade <= 4 ? kNeeds[static_cast<std::size_t>(grade)] : 0;
}

// Grade 2 at level 3 shows 神魂伤害 5 * 2 = 10 with the extra 3 * 3 * 2 = 18, and an attribute of 30
// with the extra 30. A type outside 1 to 6 gets no attribute line.
std::string InfoText(const UserExtractVO& t) {
    const int g = t.needLv, n = t.lv;
    std::string text = t.name + "(" + Num(g) + "阶)\nLv." + Num(n) + "(" +
                       (n < 5 ? Num(t.exp) + "/" + Num(LevelCost(n)) : std::string("Max")) + ")";
    text += "\n神魂伤害" + Num(5 * g) + Extra(n, "(+" + Num(3 * n * g) + ")");
    const int base = 15 * g, extra = 5 * n * g;
    const char* attribute = nullptr;
    switch (t.type) {
        case 1: case 2: attribute = "\n攻击 + （"; break;
        case 3: case 4: attribute = "\n魔攻 + （"; break;
        case 5: case 6: attribute = "\n道术 + （"; break;
        default: break;
    }
    if (attribute) {
        // The odd kinds show their number second, the even kinds first.
        const bool second = t.type % 2 == 1;
        text += attribute + (second ? "0 + " + Num(base) : Num(base) + " + 0") + ")";
        text += Extra(n, second ? "(0 + " + Num(extra) + ")" : "(" + Num(extra) + " + 0)");
    }
    if (g > 1) text += "\n暴击伤害 + " + Num(20 * g - 20) + "%" + Extra(n, "(+" + Num((10 * g - 10) * n) + ")");
    if (g > 2) text += "\n技能伤害 + " + Num(20 * g - 20) + "%" + Extra(n, "(+" + Num(n * (15 * g - 15)) + ")");
    if (g > 3) text += "\n伤害 + " + Num(20 * g - 20) + "%" + Extra(n, "(+" + Num((20 * g - 20) * n) + ")");
    return text + "\n困魔塔战斗生效";
}

UpLvPlan PlanUpLv(const UserExtractVO& treasure, int fragmentsHeld) {
    using O = UpLvPlan::Outcome;
    UpLvPlan plan{O::Max, treasure.lv, treasure.exp, 0};
    if (treasure.lv > 4) return plan;
    const int cost = LevelCost(treasure.lv);
    if (treasure.exp >= cost) {
        // One click raises one level and keeps the surplus: level 2 with 35 experience against a
        // cost of 30 becomes level 3 with 5.
        plan.outcome = O::LevelUp;
        plan.exp -= cost;
        plan.lv += 1;
        return plan;
    }
    const int per = FragmentsPerExp(treasure.needLv);
    // Only whole portions are fed: grade 3 with 120 fragments gains 120 / 50 = 2 and spends 100.
    // Testing `per` avoids a division by zero for other grades, and a negative count feeds
    // nothing.
    const int gain = per > 0 ? std::max(0, fragmentsHeld) / per : 0;
    if (gain == 0) {
        plan.outcome = O::NoFragments;
        return plan;
    }
    plan.outcome = O::Feed;
    plan.exp += gain;
    plan.spent = gain * per;
    return plan;
}

std::string UpLvText(const UpLvPlan& plan) {
    using O = UpLvPlan::Outcome;
    switch (plan.outcome) {
        case O::Max: return "已满级";
        case O::LevelUp: return "升级秘宝成功";
        case O::Feed: return "提升秘宝经验成功,消耗秘宝碎片 * " + Num(plan.spent);
        case O::NoFragments: return "秘宝碎片不足";
    }
    return "";
}

int WornBy(const std::vector<std::shared_ptr<UserExtractVO>>& treasures, const std::string& holder) {
    return static_cast<int>(
        std::count_if(treasures.begin(), treasures.end(), [&](const auto& t) { return t && t->herouid == holder; }));
}

}  // namespace shops::rules
