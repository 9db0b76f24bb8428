#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The player's state on one map; all maps are kept together in the `value` of `user_map_time`.
class user_map_setting_state_vo : public BaseVO {
public:
    int index = 0;  // property Index
    std::string map_name;
    std::string map_time;  // last refresh, date-time text (property Map_time)
    std::string basevalue;  // kills: entries "name count" joined by "&" (property ValueS)
    std::vector<int> monster_times;  // seconds
    std::vector<std::string> monster_names;
    std::vector<int> monster_numbers;
    std::vector<int> monster_types;
    std::vector<int> crt_numbers;
    std::array<int, 3> crt_needs = {};
    bool open_maxmap = true;
    int antomap = 1;  // automatic battle on this map

    // The ordered record properties of the class.
    static std::span<const RecordProperty> Properties();
    std::span<const RecordProperty> RecordProperties() const override;
};
