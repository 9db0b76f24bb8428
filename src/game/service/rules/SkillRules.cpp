/*
 * Works out how a learned skill grows, what its growth costs and how it is described, from the
 * records passed in and without state of its own. NeedExp is the centre: both feeding methods
 * level against it, and BookWorth sets how much experience a book brings. FeedingStack picks the
 * stack whose count can go to Feed or FeedOneLevel, which change the skill in place but leave the
 * bag to the caller. For a cap raise, CapRaiseCost gives the amounts, CapRaiseText prints them,
 * and Covers tests a list of negative changes, such as those BookChange builds, against the bag.
 */
#include "game/service/rules/SkillRules.h"

#include <algorithm>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "engine/Guid.h"
#include "engine/TextFormat.h"
#include "game/framework/ShowColor.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SkillVO.h"

namespace service::rules {

using MVC::ShowColor;

namespace {

constexpr int kHighSkillTrain = 5000;

// Saturates at the int limits, so a huge 64-bit amount ends as the largest int instead of wrapping
// to a negative one.
int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// L1Train .. L10Train by number; 0 outside.
int Train(const SkillVO& s, int n) {
    switch (n) {
        case 1: return s.L1Train;
        case 2: return s.L2Train;
        case 3: return s.L3Train;
        case 4: return s.L4Train;
        case 5: return s.L5Train;
        case 6: return s.L6Train;
        case 7: return s.L7Train;
        case 8: return s.L8Train;
        case 9: return s.L9Train;
        case 10: return s.L10Train;
        default: return 0;
    }
}

std::string Pattern(int job) {
    switch (job) {
        case 0: return ShowColor::Red("物理");
        case 1: return ShowColor::Yellow("魔法");
        case 2: return ShowColor::Orange("道术");
        default: return "";
    }
}

// The unit printed after the range of an EffectType 5 skill; an unlisted effect adds nothing, so
// the bare numbers remain.
std::string BuffSuffix(int effect) {
    switch (effect) {
        case 3: return " 点物御";
        case 4: return " 点魔防";
        case 5: return " %的道术总和的物理和魔法防御";
        case 6: return " 点命中";
        case 7: return " 点闪避";
        case 8: return " 点魔攻";
        case 9: return " %物理魔法伤害免疫";
        case 10: return " %攻击伤害，同时50%概率麻痹对方1s";
        case 11: return " 点免伤";
        case 12: return " %召唤兽全属性";
        default: return "";
    }
}

} // namespace

// The table is shifted by one: level 0 needs L1Train and level 8 needs L9Train. From level 9 the
// constant takes over, so L10Train is never a need here and counts only in CapRaiseCost.
int SkillRules::NeedExp(const SkillVO& skill) {
    if (skill.expLv < 0) return 0;
    if (skill.expLv <= 8) return Train(skill, skill.expLv + 1);
    return kMaxNeed;
}

std::string SkillRules::NeedExpText(const SkillVO& skill) {
    if (skill.expLv < 0) return "0";
    if (skill.expLv <= 8) return std::to_string(Train(skill, skill.expLv + 1));
    return "Max";
}

bool SkillRules::IsHighSkill(const SkillVO& skill) { return skill.L1Train >= kHighSkillTrain; }

// The grade must match exactly from level 4 on, so a boss book does not feed an elite-level skill.
// At levels up to 3 both grades 0 and 1 pass as ordinary.
bool SkillRules::GradeFits(int expLv, int antoUse) {
    if (expLv <= 3) return antoUse <= 1;
    if (expLv <= 7) return antoUse == 2;
    return antoUse == 3;
}

std::shared_ptr<Bag_Consumables_VO> SkillRules::BookChange(const std::string& name, int number, int grade) {
    auto change = std::make_shared<Bag_Consumables_VO>();
    change->name = name;
    // Covers compares grades only for entries with this mode; without it a stack of another grade
    // could pay for the books.
    change->stdMode = "Skill";
    change->number = number;
    change->antoUse = grade;
    return change;
}

// The grade is tested against the present level only, although Feed may carry the skill past level
// 3 or 7 with the same stack.
std::shared_ptr<Bag_Consumables_VO> SkillRules::FeedingStack(const SkillVO& skill, const Stacks& bag) {
    for (const auto& stack : bag) {
        if (stack && stack->name == skill.magName && stack->number >= 1 && GradeFits(skill.expLv, stack->antoUse)) {
            return stack;
        }
    }
    return nullptr;
}

// With 50 books worth 1 each, level 1, exp 10, cap 3 and needs of 30 and then 100: 20 points
// finish the level, the other 30 do not reach 100, so the skill ends at level 2 with exp 30 and 0
// books are left.
int SkillRules::Feed(SkillVO& skill, int books) {
    if (books <= 0) return std::max(books, 0);
    std::int64_t gain = static_cast<std::int64_t>(books) * BookWorth(skill);
    if (skill.exp + gain >= NeedExp(skill)) {
        do {
            // Tested before each level, this also ends the loop when a table entry is 0, since any
            // gain would cover such a need.
            if (skill.expLv >= skill.maxUpgradeLv) break;
            const int need = NeedExp(skill);
            // Experience already stored pays first, so only the missing part is taken from the
            // gain.
            if (skill.exp < need) gain -= need - skill.exp;
            skill.exp = 0;
            skill.expLv += 1;
        } while (gain >= NeedExp(skill));
    }
    if (gain > 0) {
        // Below the cap the rest is stored and the stack is used up; at the cap the gain stays and
        // becomes the returned books.
        if (skill.expLv < skill.maxUpgradeLv) {
            skill.exp = ClampToInt(skill.exp + gain);
            gain = 0;
        } else if (IsHighSkill(skill)) {
            // Turns experience back into books at the BookWorth rate of 10; the division rounds
            // down, so 25 points return 2 books.
            gain /= 10;
        }
    }
    // The result can never exceed the books put in, which keeps a caller from writing back a
    // larger stack than it had.
    return static_cast<int>(std::clamp<std::int64_t>(gain, 0, books));
}

// With exp 90, a need of 100 and 60 books worth 1 each, exp reaches 150, one level is gained and
// 50 stays. The surplus is kept even if it covers the next need as well.
void SkillRules::FeedOneLevel(SkillVO& skill, int books) {
    skill.exp = ClampToInt(skill.exp + static_cast<std::int64_t>(std::max(books, 0)) * BookWorth(skill));
    const int need = NeedExp(skill);
    if (skill.expLv < skill.maxUpgradeLv && skill.exp >= need) {
        skill.exp -= need;
        skill.expLv += 1;
    }
}

// The base is (cap - 2) times the mean of Power and MaxPower, divided by 5, with each division
// rounding down. An ordinary skill with powers 100 and 300 costs 1 * 200 / 5 = 40 at cap 3, lifted
// to the minimum of 50, and 5 * 200 / 5 = 200 at cap 7.
SkillRules::CapRaise SkillRules::CapRaiseCost(const SkillVO& skill) {
    std::int64_t need = static_cast<std::int64_t>(skill.maxUpgradeLv - 2) *
                        ((static_cast<std::int64_t>(skill.Power) + skill.MaxPower) / 2) / 5;
    if (IsHighSkill(skill) && skill.expLv >= 0 && skill.expLv <= 15) {
        // Levels 0 and 1 share L1Train, levels 2 to 9 use the entry of their own number and 10 to
        // 15 use L10Train. This is not the shifted lookup of NeedExp. An L1Train of 5000 adds 1250
        // pages at level 1.
        const int t = skill.expLv <= 1 ? skill.L1Train : skill.expLv <= 9 ? Train(skill, skill.expLv) : skill.L10Train;
        need += t / 4;
    }
    need = std::max<std::int64_t>(need, 50);
    CapRaise cost;
    cost.pages = ClampToInt(need);
    // The books follow from the pages after the minimum, so 50 pages at cap 3 mean 200 elite
    // books. They multiply the 64-bit need, not the clamped page count.
    if (skill.maxUpgradeLv == 3) cost.eliteBooks = ClampToInt(4 * need);
    if (skill.maxUpgradeLv == 7) cost.bossBooks = ClampToInt(3 * need);
    return cost;
}

std::string SkillRules::CapRaiseText(const SkillVO& skill, const CapRaise& cost) {
    std::string text = "突破等级上限\n基础消耗 书页 * " + std::to_string(cost.pages);
    if (skill.maxUpgradeLv == 3) {
        text += "\n进阶消耗 精英级 " + ShowColor::Yellow(skill.magName) + " 技能书 * " + std::to_string(cost.eliteBooks);
    } else if (skill.maxUpgradeLv == 7) {
        text += "\n进阶消耗 boss " + ShowColor::Red(skill.magName) + " 技能书 * " + std::to_string(cost.bossBooks);
    }
    return text;
}

bool SkillRules::Covers(const Stacks& costs, const Stacks& bag) {
    return std::all_of(costs.begin(), costs.end(), [&](const auto& cost) {
        if (!cost) return true;
        // Costs are stored as negative changes; widening before the sign flips keeps the lowest
        // int from overflowing.
        const std::int64_t needed = -static_cast<std::int64_t>(cost->number);
        // One stack must hold the whole amount: two stacks of 30 do not cover a cost of 50.
        return std::any_of(bag.begin(), bag.end(), [&](const auto& stack) {
            return stack && stack->name == cost->name && stack->number >= needed &&
                   (cost->stdMode != "Skill" || stack->antoUse == cost->antoUse);
        });
    });
}

// Slots 1, 2 and 4 in use give 3. An isselet of 0 or less means the skill sits in no slot, and the
// set absorbs two skills that claim the same one.
int SkillRules::FirstFreeSlot(const Skills& skills, int slots) {
    std::set<int> taken;
    for (const auto& s : skills) {
        if (s && s->isselet > 0) taken.insert(s->isselet);
    }
    for (int slot = 1; slot <= slots; ++slot) {
        if (!taken.count(slot)) return slot;
    }
    return 0;
}

std::shared_ptr<HeroVO> SkillRules::NextHero(const std::vector<std::shared_ptr<HeroVO>>& heroes, const std::string& current) {
    if (heroes.empty()) return nullptr;
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        // The modulo leads from the last hero back to the first, and a list of one returns that
        // same hero. An empty id is never matched, even against a hero whose own id is empty.
        if (heroes[i] && heroes[i]->HeroID == current && !current.empty()) return heroes[(i + 1) % heroes.size()];
    }
    return heroes.front();
}

std::shared_ptr<SkillVO> SkillRules::LearnedBy(const Skills& skills, const std::string& heroId, const std::string& name) {
    for (const auto& s : skills) {
        if (s && s->HeroUid == heroId && s->magName == name) return s;
    }
    return nullptr;
}

std::shared_ptr<SkillVO> SkillRules::CatalogueSkill(const Skills& catalogue, const std::string& name, int type, bool anyJob) {
    std::shared_ptr<SkillVO> found;
    for (const auto& s : catalogue) {
        // No break here: a later match replaces an earlier one, so the order of the catalogue
        // decides between entries of the same name.
        if (s && s->magName == name && (anyJob || JobFits(s->Job, type))) found = s;
    }
    return found;
}

// Copies the whole catalogue record and then overwrites what belongs to the learner, so any
// further progress field added to SkillVO needs its reset here. The starting cap of 3 is the one
// at which CapRaiseCost asks for elite books.
std::shared_ptr<SkillVO> SkillRules::NewLearned(const SkillVO& catalogue, const std::string& heroId) {
    auto skill = std::make_shared<SkillVO>(catalogue);
    skill->exp = 0;
    skill->expLv = 0;
    skill->isselet = 0;
    skill->maxUpgradeLv = 3;
    skill->uid = engine::Guid::NewText();
    skill->HeroUid = heroId;
    return skill;
}

// Each figure is a base plus the level times its growth: Power 100 with DefPower 10 shows 140 at
// level 4. ZodiacDamage raises only the upper figure. The level bonus is printed as a line of its
// own and is not worked into these numbers.
std::string SkillRules::Descr(const SkillVO& s, bool resonance) {
    const std::string P = std::to_string(s.Power + s.expLv * s.DefPower);
    const std::string D = engine::TextFormat::Float(s.ZodiacDamage + static_cast<float>(s.MaxPower + s.expLv * s.DefMaxPower));
    const std::string T = Pattern(s.Job);
    const std::string M = std::to_string(s.Spell + s.expLv * s.DefSpell);
    const std::string damage = P + "% - " + D + "% " + T + "伤害值; \n消耗 " + M + " 魔法。";
    std::string text;
    switch (s.EffectType) {
        case 1:
        case 2:
            text = "攻击 " + std::to_string(s.Effect) + "(+" + std::to_string(s.ZodiacNumber) + ") 个对象,造成 " + damage;
            break;
        case 3: text = "随机对目标攻击 " + std::to_string(s.Effect) + " 次,造成 " + damage; break;
        case 4:
            text = std::string(s.Effect == 2 ? "恢复全体战斗伙伴 " : "恢复自身 ") + P + "% - " + D + "% 道术值的生命; \n消耗 " + M +
                   " 魔法。";
            break;
        case 5:
            text = s.Effect == 1 || s.Effect == 2 ? s.magName : "开启效果\n增加自身 " + P + " - " + D + BuffSuffix(s.Effect);
            break;
        case 6: text = "降低怪物部分防御 持续减少血量\n消耗 " + M + " 魔法。"; break;
        case 7: text = "攻击敌方全体,造成 " + damage; break;
        default: text = "可能漏了点啥"; break;
    }
    if (s.expLv >= 4) {
        // Levels 4 to 6 give 20, 7 to 9 give 50 and from 10 on 100; the 开天斩 line divides the same
        // value by 10 into 2, 5 or 10 times.
        const int v = s.expLv < 7 ? 20 : s.expLv <= 9 ? 50 : 100;
        text += "\n等级加成 " + ShowColor::Red(std::to_string(v) + " %");
        if (s.show_name == "开天斩") {
            text += ShowColor::Red("5%") + "概率造成" + ShowColor::Red(std::to_string(v / 10) + "倍") + "伤害";
        } else if (s.show_name == "召唤月灵") {
            text += "攻击个数额外增加" + ShowColor::Red(std::to_string(v / 100) + "个");
        } else if (s.show_name == "流星火雨") {
            const int n = s.expLv < 7 ? 1 : s.expLv <= 9 ? 2 : 3;
            text += "攻击个数额外增加" + ShowColor::Red(std::to_string(n) + "个");
        }
    }
    if (resonance) text += "\n时装共鸣 " + ShowColor::Red("技能效果 +" + std::to_string(s.DefMaxPower) + "%");
    const float x = static_cast<float>(s.Delay) / 10.0f;
    // ZodiacCD is a percentage taken off the delay: a Delay of 50 is 5 seconds, and a ZodiacCD of
    // 20 makes it 5 - 1 = 4.0.
    const float c = x + s.ZodiacCD * x / -100.0f;
    text += "\nCD " + fmt::format("{:.1f}", c) + " s";
    if (s.show_name == "基本剑术") text += "\n额外增加人物" + std::to_string(s.expLv + 3) + "点准确";
    return text;
}

bool SkillRules::FashionResonance(const std::vector<std::shared_ptr<Bag_Base_VO>>& worn,
                                  const std::vector<std::shared_ptr<Bag_Base_VO>>& house) {
    bool result = false;
    for (const auto& piece : worn) {
        if (!piece || piece->StdMode != "fashion" || piece->reserved <= 0) continue;
        std::set<int> left;
        // Starts from all 13 numbers and strikes out those owned; an empty set means the
        // collection is complete. Duplicates and numbers above 13 strike nothing, so they do no
        // harm.
        for (int n = 1; n <= 13; ++n) left.insert(n);
        for (const auto& stored : house) {
            if (stored && stored->StdMode == "fashion" && stored->reserved > 0) left.erase(stored->reserved);
        }
        left.erase(piece->reserved);
        result = left.empty();
    }
    return result;
}

}  // namespace service::rules
