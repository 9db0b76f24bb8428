#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// One map of the catalogue `db_map_base_list`.
class db_map_lists : public BaseVO {
public:
    int map_index = 0;
    std::string map_name;
    std::string map_need;  // up to three values joined by "|"
    std::array<int, 3> map_needs = {};  // minimum level, reincarnations, entry gold
};
