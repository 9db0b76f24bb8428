/*
 * Adds the attributes of the worn items to a hero record. TakeWorn first classifies the items into
 * pieces, so that the name and kind comparisons are done once and a caller can reuse the result.
 * WornEquipment then adds the flat values piece by piece while collecting suit percentages on the
 * side, and applies those after the last piece. The MP percentage is handed back to the caller
 * instead of being applied. Worn fashions also rewrite the zodiac bonuses of the learned skills.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SumSave.h"
#include "game/model/crtMaxHeroVO.h"

namespace Common {

namespace {

int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Sums over stored levels stay inside int: a damaged row must not wrap a bonus negative.
void AddSaturated(int& to, std::int64_t value) { to = Saturated(static_cast<std::int64_t>(to) + value); }

// Adds percent to value, dropping the fraction: 200 with 15 gives 200 × 115 / 100 = 230. A
// percentage of -100 gives 0.
int ScalePercent(int value, int percent) {
    return Saturated(static_cast<std::int64_t>(value) * (100 + static_cast<std::int64_t>(percent)) / 100);
}

// The suit sums of one pass: percentages of attack, defence and MP, flat regeneration and HP.
struct SuitSums {
    int Ac = 0;
    int Mac = 0;
    int Dc = 0;
    int Mc = 0;
    int Sc = 0;
    // The one sum that is not applied to the record here; WornEquipment returns it.
    int Mp = 0;
    int Heal = 0;
    int Meal = 0;
    int MaxHP = 0;
};

// The bonus that strengthening adds to an item's upper bounds.
int StrengthenBonus(const Bag_Base_VO& item, bool weapon, bool clothes) {
    const int level = item.strengthenLv;
    if (level < 1) return 0;
    // Uses the item's own attributes without the base values, and both bounds for the two defence
    // kinds but just the upper one for the attacks.
    const int largest = std::max({item.ac, item.ac2, item.mac, item.mac2, item.mc2, item.dc2, item.sc2});
    int step = 1;
    if (weapon) {
        // With a largest attribute of 20, a weapon gains 11 per level, clothes gain 7 and other
        // items 1.
        step = largest / 2 + 1;
    } else if (clothes) {
        step = 1 + largest / 3;
    }
    int extra = -5;
    // Higher shapes of high quality raise both terms: Shape 5 makes step 2 larger and extra -3
    // instead of -5.
    if (item.Shape >= 4 && item.quality >= 7) {
        step = step + item.Shape - 3;
        extra = item.Shape - 8;
    }
    // level × step, plus (n − 1 + extra) for every n from 11 to level, in closed form: the stored
    // level is any int, so no loop may run to it.
    const std::int64_t lv = level;
    std::int64_t bonus = lv * step;
    // Level 12 with step 1 and extra -5 gives 12 + (66 - 45) - 10 = 23, the same as 12 plus 5 for
    // level 11 and 6 for level 12.
    if (lv >= 11) bonus += (lv - 1) * lv / 2 - 45 + (lv - 10) * extra;
    return Saturated(bonus);
}

bool IsDragonPearl(std::string_view name) {
    static constexpr std::array<std::string_view, 5> names{"龍珠", "龍珠[人]", "龍珠[鬼]", "龍珠[魔]", "龍珠[神]"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The named items with a rule of their own, in the order of WornPiece::named (from 1).
constexpr std::array<std::string_view, 8> kNamedItems{
    "Tarvesh腰牌[人]",        "Tarvesh腰牌[鬼]",        "Tarvesh腰牌[魔]",        "Tarvesh腰牌[神]",
    "kestrunvale斗笠[封神]", "kestrunvale盾牌[封神]", "kestrunvale战鼓[封神]", "kestrunvale玫瑰[封神]",
};

// Has to run before the percentages are applied, because cases 5 to 7 add the item's strengthening
// level to the suit sums.
void NamedItem(crtMaxHeroVO& record, SuitSums& sums, const Bag_Base_VO& item, int named) {
    // Held in 64 bits so that 10 × level cannot overflow before AddSaturated limits it.
    const std::int64_t level = item.strengthenLv;
    bool sealed = false;
    switch (named) {
        case 1: record.Drop += 1; break;
        case 2: record.Drop += 3; break;
        case 3: record.Drop += 5; break;
        case 4: record.Drop += 10; break;
        case 5:
            AddSaturated(sums.Dc, level);
            AddSaturated(sums.Mc, level);
            AddSaturated(sums.Sc, level);
            sealed = true;
            break;
        case 6:
            AddSaturated(sums.Ac, level);
            AddSaturated(sums.Mac, level);
            sealed = true;
            break;
        case 7:
            AddSaturated(sums.Heal, 10 * level);
            AddSaturated(sums.Meal, 10 * level);
            sealed = true;
            break;
        case 8:
            AddSaturated(record.ysHP, level);
            sealed = true;
            break;
        default: break;
    }
    // One point of attack speed per full ten levels: level 9 gives none, level 10 gives 1 and
    // level 25 gives 2.
    if (sealed && level >= 10) AddSaturated(record.AttackSpeed, level / 10);
}

} // namespace

// Replaces the content of pieces. Empty slots are skipped, so an index in pieces need not be the
// slot's index in CrtAllEquip.
void Addition::TakeWorn(std::vector<WornPiece>& pieces) {
    pieces.clear();
    pieces.reserve(SumSave::CrtAllEquip.size());
    for (const auto& entry : SumSave::CrtAllEquip) {
        if (!entry) continue;
        const Bag_Base_VO& item = *entry;
        WornPiece& piece = pieces.emplace_back();
        // A plain pointer without ownership: the pieces may be used just as long as the worn items
        // exist.
        piece.item = &item;
        piece.weapon = item.StdMode == "Weapon";
        piece.clothes = item.StdMode == "Clothes";
        piece.fashion = item.StdMode == "fashion";
        piece.necklace = item.StdMode == "Necklace";
        piece.medal = item.StdMode == "Medal";
        piece.dragonPearl = IsDragonPearl(item.Name);
        const auto named = std::find(kNamedItems.begin(), kNamedItems.end(), item.Name);
        // Zero means no special rule; otherwise it is the case number in NamedItem, so the order
        // of kNamedItems and that switch have to change together.
        piece.named = named == kNamedItems.end() ? 0 : static_cast<int>(named - kNamedItems.begin()) + 1;
    }
}

int Addition::WornEquipment(crtMaxHeroVO& record) {
    std::vector<WornPiece> worn;
    TakeWorn(worn);
    return WornEquipment(record, worn);
}

int Addition::WornEquipment(crtMaxHeroVO& record, const std::vector<WornPiece>& worn) {
    SuitSums sums;
    for (const WornPiece& piece : worn) {
        const Bag_Base_VO& item = *piece.item;
        const bool weapon = piece.weapon;
        const bool clothes = piece.clothes;
        const bool fashion = piece.fashion;
        // Computed once and added to several upper bounds below.
        const int sb = StrengthenBonus(item, weapon, clothes);

        // Stored attributes may be anything a damaged row holds: the sums run in 64 bits.
        const std::int64_t dc2 = std::int64_t{item.dc2} + item.baseDc2;
        const std::int64_t mc2 = std::int64_t{item.mc2} + item.baseMc2;
        const std::int64_t sc2 = std::int64_t{item.sc2} + item.baseSc2;
        const std::int64_t ac2 = std::int64_t{item.ac2} + item.baseAc2;
        const std::int64_t mac2 = std::int64_t{item.mac2} + item.baseMac2;
        AddSaturated(record.DamageMin, std::int64_t{item.dc} + item.baseDc);
        // Strengthening raises an attribute the item already has and does not create one: with dc2
        // at 0 nothing is added. Clothes gain no attack from it, and weapons gain no defence.
        AddSaturated(record.Damage, dc2 + (dc2 >= 1 && !clothes ? sb : 0));
        AddSaturated(record.MagicAttackMin, std::int64_t{item.mc} + item.baseMc);
        AddSaturated(record.MagicAttack, mc2 + (mc2 >= 1 && !clothes ? sb : 0));
        AddSaturated(record.TaoismMin, std::int64_t{item.sc} + item.baseSc);
        AddSaturated(record.Taoism, sc2 + (sc2 >= 1 && !clothes ? sb : 0));
        AddSaturated(record.DefMin, std::int64_t{item.ac} + item.baseAc);
        AddSaturated(record.Def, ac2 + (ac2 >= 1 && !weapon ? sb : 0));
        AddSaturated(record.MagicDefMin, std::int64_t{item.mac} + item.baseMac);
        AddSaturated(record.MagicDef, mac2 + (mac2 >= 1 && !weapon ? sb : 0));

        // A larger Anicount is ignored altogether, not cut to the limit.
        if (weapon && item.Anicount <= 7) record.Lucky += item.Anicount;
        if (piece.necklace && item.Anicount <= 3) record.Lucky += item.Anicount;
        if (piece.medal && item.quality >= 7) record.Hit += 3 * item.Shape;

        // The best piece decides; protection levels do not add up.
        record.protectionLv = std::max(record.protectionLv, item.ProtectionLv);

        // A fashion gives its plain attributes above and its skill bonuses below, but takes no
        // part in the suit sums.
        if (!fashion) {
            record.paralysis += item.paralysis;
            sums.Ac += item.tzAc;
            sums.Mac += item.tzMac;
            sums.Dc += item.tzDc;
            sums.Mc += item.tzMc;
            sums.Sc += item.tzSc;
            sums.Mp += item.tzMp;
            sums.Heal += item.tzHeal;
            sums.Meal += item.tzmeal;
            sums.MaxHP += item.tzmaxhp;
            record.ysHP += item.tzhp + item.addHealth;
            record.CritRate += item.baoji;
            record.Double += item.addAttack;
            record.ysImmune += item.attackReduction;
            record.ysResistance += item.magicReduction;
        }

        if (piece.dragonPearl) record.Hit += 3 * item.tzDc;
        NamedItem(record, sums, item, piece.named);
        // Overwrites the zodiac fields of the learned skills, so with several worn fashions the
        // later one replaces the result of the earlier.
        if (fashion) FashionCollection(item);
    }

    // Only the upper bounds of the attack pairs scale; both bounds of the defence pairs do.
    record.Damage = ScalePercent(record.Damage, sums.Dc);
    record.Taoism = ScalePercent(record.Taoism, sums.Sc);
    record.MagicAttack = ScalePercent(record.MagicAttack, sums.Mc);
    record.MaxHP += sums.MaxHP;
    record.HPHeal += sums.Heal;
    record.MPHeal += sums.Meal;
    record.DefMin = ScalePercent(record.DefMin, sums.Ac);
    record.Def = ScalePercent(record.Def, sums.Ac);
    record.MagicDefMin = ScalePercent(record.MagicDefMin, sums.Mac);
    record.MagicDef = ScalePercent(record.MagicDef, sums.Mac);
    return sums.Mp;
}

} // namespace Common
