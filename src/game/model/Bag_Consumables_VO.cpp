/*
 * Maps a consumable stack to record text through one property table and to value lists for its
 * storing statements, and changes its count without wrapping. The update column list and value
 * list are matched by position, so both must change together.
 */
#include "game/model/Bag_Consumables_VO.h"

#include <algorithm>
#include <limits>

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

namespace {
// The order here is the order of the parts in the record text; moving an entry would make existing
// texts load into the wrong fields.
const RecordProperty kBag_Consumables_VOProperties[] = {
    model::Property<&Bag_Consumables_VO::name>("Name"),
    model::Property<&Bag_Consumables_VO::stdMode>("StdMode"),
    model::Property<&Bag_Consumables_VO::number>("Number"),
    model::Property<&Bag_Consumables_VO::antoUse>("AntoUse"),
};
} // namespace

std::span<const RecordProperty> Bag_Consumables_VO::Properties() { return kBag_Consumables_VOProperties; }
std::span<const RecordProperty> Bag_Consumables_VO::RecordProperties() const { return Properties(); }

void Bag_Consumables_VO::AddNumber(std::int64_t amount) {
    // Widening before the addition keeps the sum exact for the clamp: 2147483647 plus 5 becomes
    // 2147483652 and is stored as 2147483647.
    number = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{number} + amount, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max()));
}

std::vector<std::string> Bag_Consumables_VO::SetInstaceString() const {
    return model::ValueList("0", uid, name, stdMode, number, antoUse);
}

std::vector<std::string> Bag_Consumables_VO::GetUpdateCharacter() const {
    return {"Number"};
}

std::vector<std::string> Bag_Consumables_VO::SetUptadeString() const {
    return model::ValueList(number);
}

std::vector<std::string> Bag_Consumables_VO::FillMySqlite() const {
    return model::ValueList("0", Common::SumSave::AccountUid(), uid, name, stdMode, number, antoUse);
}
