/*
 * Names three fields of a map's state as ordered record properties. The map name, the monster
 * lists, open_maxmap and antomap have no entry in the table.
 */
#include "game/model/user_map_setting_state_vo.h"

namespace {
const RecordProperty kuser_map_setting_state_voProperties[] = {
    model::Property<&user_map_setting_state_vo::index>("Index"),
    model::Property<&user_map_setting_state_vo::map_time>("Map_time"),
    model::Property<&user_map_setting_state_vo::basevalue>("ValueS"),
};
} // namespace

std::span<const RecordProperty> user_map_setting_state_vo::Properties() { return kuser_map_setting_state_voProperties; }
std::span<const RecordProperty> user_map_setting_state_vo::RecordProperties() const { return Properties(); }
