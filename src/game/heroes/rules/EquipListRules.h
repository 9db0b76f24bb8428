#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Bag_Base_VO;

// The main menu's worn-equipment list: nineteen fixed slots and which worn piece each shows.
namespace heroes::rules {

// One slot: its name (also the name of its frame picture) and the item kind (`StdMode`) it shows.
struct EquipSlot {
    std::string_view name;
    std::string_view kind;
};

inline constexpr std::size_t kEquipSlotCount = 19;

// The slots in order (`equip_type_list`); bracelets ("Pants") and rings have two slots each.
const std::array<EquipSlot, kEquipSlotCount>& equip_type_list();

using WornSlots = std::array<std::shared_ptr<Bag_Base_VO>, kEquipSlotCount>;

// The piece each slot shows, from the worn list in its order: the first and second bracelet go to
// slots 5 and 7, the first and second ring to 6 and 8, any other piece to the slot of its kind;
// further bracelets or rings and kinds without a slot are not shown. Only the pieces of `wearer`
// (a hero id) count, since the worn list holds every hero's pieces.
WornSlots SlotsOf(const std::vector<std::shared_ptr<Bag_Base_VO>>& worn, const std::string& wearer);

}  // namespace heroes::rules
