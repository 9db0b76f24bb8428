#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The shared special-goods settings, row 1 of `specialgoods_info`.
class SpecialGoods_InfoVO : public BaseVO {
public:
    int id = 0;
    int baseQuality = 0;
    int baseLv = 0;
    int basePoolCount = 0;
    int poolCount = 0;  // goods left in the shared pool
};
