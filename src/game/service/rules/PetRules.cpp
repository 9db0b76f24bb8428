/*
 * Holds the rules for a pet's attribute points, special effects, devouring and renaming. Effect
 * numbers run from 1 to 7 and are shifted by one to index kEffects and the pet's lists, while
 * attribute indexes start at 0. The lists may be shorter than the tables, so they are read through
 * At or lengthened before use. Effect levels come from points granted by pet level, effect values
 * from devoured items, and the effect text combines both.
 */
#include "game/service/rules/PetRules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/framework/ShowColor.h"
#include "game/framework/StringHelper.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SumSave.h"
#include "game/model/user_pet_vo.h"

using Common::SumSave;
using MVC::ShowColor;

namespace service::rules {
namespace {

struct Effect {
    std::string_view name;
    std::string_view trigger;
    int perLevel2;  // twice the chance gained per level (0.5 steps)
    int base2;      // twice the chance at level 0
    std::string_view middle;
    // The stored value is divided by this for display only; the stored number stays whole, so
    // small gains still add up.
    int shownDivisor;
    std::string_view suffix;
};

// The order is the effect number: entry 0 is effect 1. DevourGain's cases follow the same
// numbering, so the two must be changed together.
constexpr std::array<Effect, kPetEffectCount> kEffects{{
    {"雷霆万钧", "每回合攻击", 10, 20, "%概率\n附带", 1, "真实伤害"},
    {"烈火燎原", "每回合攻击", 4, 10, "%概率\n对全体目标造成", 1, "溅射伤害"},
    {"润雨无声", "每回合攻击", 10, 20, "%概率\n额外回复自身", 1, "生命"},
    {"御树之威", "每回合攻击", 10, 20, "%概率\n生成生命值为", 1, "的护盾"},
    {"大地拥簇", "受到攻击", 6, 10, "%概率\n反弹", 1, "伤害"},
    {"神秘之力", "每回合攻击", 1, 2, "%概率\n吞噬效果概率", 100, "%触发清空当前技能cd"},
    {"神秘之箭", "每回合攻击", 1, 2, "%概率\n吞噬效果概率", 150, "%触发再次伤害"},
}};

const Effect* EffectAt(int k) { return k >= 1 && k <= kPetEffectCount ? &kEffects[k - 1] : nullptr; }

// Reads a missing entry as 0, which lets short or empty lists stand for nothing spent or gained.
int At(const std::vector<int>& list, int i) { return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : 0; }

std::string Head(const Effect& e, int level) {
    return "\n" + std::string(e.name) + "Lv." + std::to_string(level) + "级\n技能效果 ";
}

}  // namespace

int PetAttributeBonus(int index, int points) {
    if (index < 0 || index >= static_cast<int>(SumSave::PetName.size())) return 0;
    // Only full steps count, because the division comes first: with a need of 3 and an effect of
    // 2, 7 points give 2 * 2 = 4.
    return points / SumSave::needs[index] * SumSave::effects[index];
}

void PadAttributes(std::vector<int>& addlittles) {
    // Lengthens only; a list that is already long enough keeps its size and values.
    if (addlittles.size() < SumSave::PetName.size()) addlittles.resize(SumSave::PetName.size(), 0);
}

std::string PetAttributeText(user_pet_vo& pet) {
    PadAttributes(pet.addlittles);
    std::string text;
    for (std::size_t i = 0; i < SumSave::PetName.size(); ++i) {
        text += std::string(SumSave::PetName[i]) + " " + std::to_string(PetAttributeBonus(static_cast<int>(i), pet.addlittles[i])) + "\n";
    }
    return text;
}

std::string PetAttributeButton(int index, int points) {
    if (index < 0 || index >= static_cast<int>(SumSave::PetName.size())) return {};
    return ShowColor::Yellow(std::string(SumSave::PetName[index]) + "(" + std::to_string(points) + ")\n" +
                             std::to_string(PetAttributeBonus(index, points)) + "(" +
                             std::to_string(SumSave::needs[index]) + ":" + std::to_string(SumSave::effects[index]) + ")");
}

int UnspentAttributePoints(const user_pet_vo& pet) { return At(pet.pet_needs_state, 0); }

PetPointRefusal AddAttributePoint(user_pet_vo& pet, int index, int& exploits) {
    if (exploits < kPetPointExploits) return PetPointRefusal::Exploits;
    if (UnspentAttributePoints(pet) <= 0) return PetPointRefusal::NoPoint;
    // An index out of range is reported as NoPoint too, since there is no refusal of its own for
    // it.
    if (index < 0 || index >= static_cast<int>(SumSave::PetName.size())) return PetPointRefusal::NoPoint;
    PadAttributes(pet.addlittles);
    exploits -= kPetPointExploits;
    pet.addlittles[index] += 1;
    // Entry 0 exists here, because the check for unspent points above reads a missing entry as 0
    // and refuses.
    pet.pet_needs_state[0] -= 1;
    return PetPointRefusal::None;
}

void ResetAttributePoints(user_pet_vo& pet, int& exploits) {
    for (int& points : pet.addlittles) {
        // A point costs 20 exploits and returns 16, so resetting 10 points gives back 160 of the
        // 200 paid.
        exploits += kPetPointRefund * points;
        points = 0;
    }
    if (pet.pet_needs_state.empty()) pet.pet_needs_state.push_back(0);
    // The unspent count is set from the level, not raised by the points returned: level 1 gives 0
    // and level 10 gives 180.
    pet.pet_needs_state[0] = 20 * pet.pet_lv - 20;
}

std::string PetEffectName(int k) {
    const Effect* e = EffectAt(k);
    return e ? std::string(e->name) : std::string();
}

// One point from the start and one more every 5 levels: level 4 has 1, level 5 has 2 and level 23
// has 5.
int PetEffectPoints(int petLv) { return petLv / 5 + 1; }

int UnspentEffectPoints(const user_pet_vo& pet) {
    // The unspent count is derived from the pet level and the levels bought, so no separate
    // counter has to be kept in step.
    int left = PetEffectPoints(pet.pet_lv);
    for (int level : pet.pet_reserve_state) left -= level;
    return left;
}

std::string PetEffectChance(int k, int level) {
    const Effect* e = EffectAt(k);
    if (!e) return {};
    // Chances are kept doubled so that half percents stay in integers: effect 6 at level 3 gives 1
    // * 3 + 2 = 5, shown as 2.5.
    const int twice = e->perLevel2 * level + e->base2;
    return std::to_string(twice / 2) + (twice % 2 ? ".5" : "");
}

std::string PetEffectText(int k, int level, int value) {
    const Effect* e = EffectAt(k);
    if (!e) return {};
    // The value is cut to whole units of the divisor: effect 6 with 250 shows 2, and with 99 shows
    // 0.
    return std::string(e->trigger) + PetEffectChance(k, level) + std::string(e->middle) +
           std::to_string(value / e->shownDivisor) + std::string(e->suffix);
}

std::string PetEffectDescription(const user_pet_vo& pet, int k) {
    const int level = At(pet.pet_reserve_state, k - 1);
    const Effect* e = EffectAt(k);
    std::string text = "\n" + PetEffectName(k) + "Lv." + std::to_string(level) + "级\n技能效果 \n" +
                       (level > 0 ? ShowColor::Green("(已生效)") : ShowColor::Red("(未开启)")) + "\n";
    // For an unknown k the text ends after the status line, with an empty name and level.
    if (e) text += PetEffectText(k, level, At(pet.pet_skill_state, k - 1));
    return text;
}

bool AddEffectPoint(user_pet_vo& pet, int k) {
    // The bound is the list's current length, not the number of effects, so an effect without an
    // entry cannot be raised here.
    if (k < 1 || k > static_cast<int>(pet.pet_reserve_state.size())) return false;
    if (UnspentEffectPoints(pet) <= 0) return false;
    pet.pet_reserve_state[k - 1] += 1;
    return true;
}

bool Devourable(const Bag_Base_VO& item) { return item.overLap == 0 && item.quality > 1; }

int DevourStrength(const Bag_Base_VO& item) {
    // Only the single highest of these values counts, so an item with several good ones is worth
    // no more than its best.
    const int a = std::max({item.ac, item.ac2, item.mac, item.mac2, item.mc2, item.dc2, item.sc2});
    int b = 1;
    if (item.StdMode == "Weapon") {
        b = a / 2 + 1;
    } else if (item.StdMode == "Clothes") {
        b = 1 + a / 3;
    }
    // Adds to the weight of each strengthening level, so it changes nothing on an unstrengthened
    // item.
    if (item.Shape >= 4 && item.quality >= 7) b += item.Shape - 3;
    // A weapon with a = 20, Shape 5, quality 7 and strengthening 4 has b = 11 + 2 = 13 and gives
    // 20 + 52 / 2 = 46.
    return a + (item.strengthenLv * b) / 2;
}

int DevourGain(int k, int v) {
    switch (k) {
        case 1: return v;
        case 2: return v / 2;
        // Integer division: a strength below 10 adds nothing to effects 3 and 7, and 46 adds 4.
        case 3: return v / 10;
        case 4: return 2 * v;
        case 5: return 2 * v;
        case 6: return v / 5;
        case 7: return v / 10;
        default: return 0;
    }
}

int DevourCost(const Bag_Base_VO& item) {
    // Both limits are exclusive: quality 6 with strengthening 8 still costs 30, and going above
    // either makes it free.
    if (item.quality > 6 || item.strengthenLv > 8) return 0;
    return 5 * item.quality;
}

std::string Devour(std::vector<int>& values, std::vector<int>& levels, const Bag_Base_VO& item, int k) {
    const Effect* e = EffectAt(k);
    if (!e) return {};
    const int gain = DevourGain(k, DevourStrength(item));
    // A stored list of one value reads back as none, so the lists never hold fewer than two.
    const std::size_t length = static_cast<std::size_t>(std::max(k, 2));
    // Lengthening comes before the reads below, which index entry k - 1 directly.
    if (values.size() < length) values.resize(length, 0);
    if (levels.size() < length) levels.resize(length, 0);
    const int old = values[k - 1];
    const int level = levels[k - 1];
    std::string text = Head(*e, level) + std::string(e->trigger) + PetEffectChance(k, level) + std::string(e->middle);
    if (e->shownDivisor == 1) {
        // Effects with divisor 1 show the old value and the gain apart, such as 30+5; the others
        // show only the new total, so 250 and 60 with divisor 100 read 3.
        text += std::to_string(old) + "+" + std::to_string(gain) + std::string(e->suffix);
    } else {
        text += std::to_string((old + gain) / e->shownDivisor) + std::string(e->suffix);
    }
    // Only the value grows; the level list may get longer but no level is raised here.
    values[k - 1] = old + gain;
    return text;
}

std::optional<std::string> PetNameRefusal(const std::string& name, const std::string& current) {
    if (name.empty()) return std::string("请输入宠物名称");
    // An empty name would pass as digits only, but it has already been refused with its own
    // message.
    const bool digitsOnly = name.find_first_not_of("0123456789") == std::string::npos;
    if (!StringHelper::IsSafeSqlString(name) || StringHelper::CheckBadWord(name) ||
        name.find_first_of("<>") != std::string::npos || digitsOnly) {
        return std::string("宠物名称不能含有空格或特殊字符");
    }
    // Compared last, so an unchanged name that breaks the text rules gets the message about
    // characters.
    if (name == current) return std::string("新名称与原名称相同");
    return std::nullopt;
}

}  // namespace service::rules
