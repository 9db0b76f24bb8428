/*
 * Assigns worn pieces to display slots by position in one fixed table. SlotsOf walks the worn list
 * once, counting bracelets and rings as it meets them, and finds the slot of other kinds by a
 * table search.
 */
#include "game/heroes/rules/EquipListRules.h"

#include "game/model/Bag_Base_VO.h"

namespace heroes::rules {

const std::array<EquipSlot, kEquipSlotCount>& equip_type_list() {
    static constexpr std::array<EquipSlot, kEquipSlotCount> slots{{
        {"武器", "Weapon"}, {"头盔", "Helmet"}, {"衣服", "Clothes"}, {"项链", "Necklace"}, {"勋章", "Medal"},
        {"左手", "Pants"},  {"左戒", "Ring"},   {"右手", "Pants"},   {"右戒", "Ring"},     {"靴子", "Shoes"},
        {"腰带", "Belt"},   {"斗笠", "hat"},    {"盾牌", "shield"},  {"玫瑰", "rose"},     {"战鼓", "war"},
        {"时装", "fashion"}, {"生肖", "animal"}, {"龙珠", "Dragon"},  {"腰牌", "waist"},
    }};
    return slots;
}

WornSlots SlotsOf(const std::vector<std::shared_ptr<Bag_Base_VO>>& worn, const std::string& wearer) {
    // Positions of the two "Pants" and two "Ring" rows in equip_type_list; reordering that table
    // means changing these too.
    constexpr std::array<std::size_t, 2> kPantsSlots{5, 7};
    constexpr std::array<std::size_t, 2> kRingSlots{6, 8};
    WornSlots slots{};
    std::size_t pants = 0, rings = 0;
    const auto& table = equip_type_list();
    for (const auto& piece : worn) {
        if (!piece || piece->HeroUid != wearer) continue;
        // Paired kinds are handled before the search, which stops at the first matching row and
        // would never fill the second slot.
        if (piece->StdMode == "Pants") {
            if (pants < kPantsSlots.size()) slots[kPantsSlots[pants]] = piece;
            ++pants;
        } else if (piece->StdMode == "Ring") {
            if (rings < kRingSlots.size()) slots[kRingSlots[rings]] = piece;
            ++rings;
        } else {
            for (std::size_t i = 0; i < table.size(); ++i) {
                if (table[i].kind == piece->StdMode) {
                    // A later piece of the same kind replaces an earlier one.
                    slots[i] = piece;
                    break;
                }
            }
        }
    }
    return slots;
}

}  // namespace heroes::rules
