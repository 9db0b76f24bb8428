#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The seven-day sign-in row of `sevendaysignactivity`.
class SevenDaySignVO : public BaseVO {
public:
    int id = 0;
    std::string useruid;
    int progress = 0;  // days whose reward has been taken
    std::string lastTime;  // column `lasttime`
};
