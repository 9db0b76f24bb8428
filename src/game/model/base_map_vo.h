#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// One monster of a map, a row of `db_map_monster_time`.
class base_map_vo : public BaseVO {
public:
    int base_index = 0;  // the map (column `map_index`)
    std::string monster_name;
    int monster_type = 0;
    int monster_number = 0;  // the map's quota
    int monster_time = 0;  // minutes
    std::string monster_dorp;  // drops joined by "|"
    std::string monster_sole;
    std::vector<std::string> monster_dorps;
};
