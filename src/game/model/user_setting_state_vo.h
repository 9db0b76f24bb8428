#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// A settings record that nothing creates or reads.
class user_setting_state_vo : public BaseVO {
public:
    std::string uid;
    std::string value = "0 0 0 0";
    std::vector<int> lists;
};
