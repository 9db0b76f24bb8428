/*
 * Works out the costs, conditions and texts of the skill cap, special rings, pet upgrades and
 * class transfer. The pet functions reach a record's fields through Attribute, with indexes 1 to 5
 * shared by labels, costs and display. CapListed builds on CapNeedExp, while CapCost prices the
 * raise separately. Results depend on the arguments and constant tables alone, and only the
 * non-const Attribute gives the caller a way to change a record.
 */
#include "game/service/rules/OfficeHallRules.h"

#include <algorithm>

#include "game/framework/ShowColor.h"
#include "game/model/PetLvVO.h"
#include "game/model/SkillVO.h"

namespace service::rules::office {

namespace {

// Maps the 1-based level n to its L..Train field and gives 0 outside 1 to 10, so callers need no
// range check.
int Train(const SkillVO& s, int n) {
    const int table[10] = {s.L1Train, s.L2Train, s.L3Train, s.L4Train, s.L5Train,
                           s.L6Train, s.L7Train, s.L8Train, s.L9Train, s.L10Train};
    return n >= 1 && n <= 10 ? table[n - 1] : 0;
}

// Sum of n rising prices starting at c, in closed form: 3 points from 10 cost 10 + 11 + 12 = 3 *
// 10 + 3 = 33.
std::int64_t Series(std::int64_t c, std::int64_t n) { return n * c + n * (n - 1) / 2; }

}  // namespace

int CapNeedExp(const SkillVO& s) {
    if (s.expLv < 0) return 0;
    if (s.expLv <= 8) return Train(s, s.expLv + 1);
    // Levels 8 and 9 both ask for L9Train, since the line above reads entry expLv + 1 and this one
    // does not.
    if (s.expLv == 9) return s.L9Train;
    if (s.expLv == 10) return 0;
    return 99999999;
}

bool CapListed(const SkillVO& s) {
    return (s.expLv >= 3 || s.L1Train >= 5000) && s.expLv == s.maxUpgradeLv && s.exp >= CapNeedExp(s);
}

int CapCost(const SkillVO& s) {
    // A cap of 5 with powers 100 and 140 needs 3 * 120 = 360 pages. A cap of 2 gives 0, which the
    // clamp below lifts to 50.
    std::int64_t need = static_cast<std::int64_t>(s.maxUpgradeLv - 2) * ((s.Power + s.MaxPower) / 2);
    if (s.L1Train >= 5000 && s.expLv >= 0 && s.expLv <= 15) {
        // Levels 0 and 1 use L1Train, 2 to 9 their own entry and 10 to 15 L10Train; a quarter of
        // that replaces the power-based cost, so 5000 becomes 1250.
        const int t = s.expLv <= 1 ? s.L1Train : s.expLv <= 9 ? Train(s, s.expLv) : s.L10Train;
        need = t / 4;
    }
    // The upper bound also keeps the 64-bit cost within int for the cast.
    return static_cast<int>(std::clamp<std::int64_t>(need, 50, 2'000'000'000));
}

std::string RingFragment(const std::string& looks) {
    if (looks == "麻痹戒指") return "麻痹碎片";
    if (looks == "护身戒指") return "护身碎片";
    if (looks == "传送戒指") return "传送碎片";
    return "";
}

std::string RingInfo(int level, const std::string& looks) {
    if (level > 8) return "已满级";
    // The level is at most 8 here and a negative one counts as 0, so the index stays inside
    // kRingNeeds; level 3 asks for 280.
    return "升级需要" + std::to_string(kRingNeeds[static_cast<std::size_t>(std::max(level, 0))]) + " " + RingFragment(looks);
}

std::string PetFragment(int type) {
    const std::string kind = PetKind(type);
    // PetKind returns the number as text for an unknown type, so the range test is what keeps
    // "7碎片" from being returned.
    return kind.empty() || type < 1 || type > 4 ? "" : kind + "碎片";
}

std::string PetKind(int type) {
    switch (type) {
    case 1: return "九尾狐";
    case 2: return "白虎";
    case 3: return "青龙";
    case 4: return "玄武";
    default: return std::to_string(type);
    }
}

std::string AttributeLabel(int index) {
    switch (index) {
    case 1: return "生命";
    case 2: return "物防";
    case 3: return "魔防";
    case 4: return "伤害";
    case 5: return "回复";
    default: return "";
    }
}

int& Attribute(PetLvVO& r, int index) {
    switch (index) {
    case 2: return r.def;
    case 3: return r.magicdef;
    case 4: return r.damage;
    case 5: return r.healHp;
    // Any index outside 2 to 5 lands on hp, so callers must keep to 1 to 5 or they will read or
    // change life.
    default: return r.hp;
    }
}

// The const_cast only reuses the switch above; the value is read and returned by copy.
int Attribute(const PetLvVO& r, int index) { return Attribute(const_cast<PetLvVO&>(r), index); }

// Dividing first makes the limit rise in steps: level 23 gives 4 * 100 = 400, and levels below 5
// give 0.
int PetLimit(int level) { return level / 5 * 100; }

std::int64_t PetCost(const PetLvVO& c, const PetLvVO& p) {
    std::int64_t cost = 0;
    for (int i = 1; i <= 4; ++i) cost += Series(Attribute(c, i), Attribute(p, i));
    return cost + 2 * Series(c.healHp, p.healHp);
}

std::string PetInfo(int type, const PetLvVO& c, const PetLvVO& p) {
    using MVC::ShowColor;
    auto pending = [](std::int64_t v) { return ShowColor::Yellow("(" + std::to_string(v) + ")"); };
    // Life is displayed at ten times its stored points, widened first so the product cannot
    // overflow; PetCost uses the stored points.
    return PetKind(type) + "\n生命 " + std::to_string(static_cast<std::int64_t>(c.hp) * 10) + "+" +
           pending(static_cast<std::int64_t>(p.hp) * 10) + "\n物防 " + std::to_string(c.def) + "+" + pending(p.def) +
           "\n魔防 " + std::to_string(c.magicdef) + "+" + pending(p.magicdef) + "\n伤害 " + std::to_string(c.damage) + "+" +
           pending(p.damage) + "\n生命回复 " + std::to_string(c.healHp) + "+" + pending(p.healHp);
}

std::string AttributeRow(int index, int value, int limit) {
    return AttributeLabel(index) + "\n" + std::to_string(value) + "/" + std::to_string(limit);
}

// Level 7 is an exception to the sliding price: 6 pays 40, 7 pays 0, 8 pays 20, and from 10 on the
// price is 0.
int TransferPrice(int vip) { return vip == 7 ? 0 : std::max(0, 100 - 10 * vip); }

std::string ClassLabel(int type) {
    if (type == 2) return "远程法术";
    if (type == 3) return "辅助召唤";
    return "物理近战";
}

}  // namespace service::rules::office
