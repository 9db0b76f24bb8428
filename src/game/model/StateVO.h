#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The battle reward rates; never stored.
class StateVO : public BaseVO {
public:
    int exp = 0;  // experience rate in per cent
    int moeny = 0;  // gold rate in per cent
    int drop = 0;
    int Number = 0;  // kills credited at the start of each map of a stage
};
