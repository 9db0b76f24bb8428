#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// One achievement of the catalogue `db_achieve`.
class db_achieve_VO : public BaseVO {
public:
    int achieve_type = 0;  // tab of the achievement screen
    std::string achieve_value;  // name, the key of the player's texts
    std::string achieve_need;  // thresholds joined by "|"
    std::vector<int> achieve_needs;  // count that reaches level i + 1
    std::string achieve_reward;
    std::vector<std::string> achieve_rewards;
    std::vector<std::string> achieve_show_lv;
    std::string achieve_exchange_offect;
};
