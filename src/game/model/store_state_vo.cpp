/*
 * Supplies the VIP store's update as two lists, column names and values, matched by position.
 */
#include "game/model/store_state_vo.h"

#include "game/model/ValueText.h"

std::vector<std::string> store_state_vo::GetUpdateCharacter() const {
    return {"store_value", "store_crt_state"};
}

std::vector<std::string> store_state_vo::SetUptadeString() const {
    return model::ValueList(store_value, store_crt_state);
}
