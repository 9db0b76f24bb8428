#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// A named requirement and cost row of `reincarnation`.
class Condition_VO : public BaseVO {
public:
    std::string name;
    int Level = 0;
    int stone = 0;
    int money = 0;
    int Silver = 0;
    int BossPoint = 0;
    int MaxCount = 0;
};
