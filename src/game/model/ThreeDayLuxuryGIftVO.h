#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The three-day gift row of `threedayluxurygift`.
class ThreeDayLuxuryGIftVO : public BaseVO {
public:
    std::string useruid;
    int Stage = 0;  // gifts already taken
    std::string LastTime;

    std::vector<std::string> InitDefaultValue() const;
    std::vector<std::string> UpdateKey() const;
    std::vector<std::string> UpdateValue() const;
};
