#pragma once

#include <string>

#include "engine/DateTime.h"

// One server zone of `user_par_test`.
class BasePar {
public:
    int index = 0;  // zone number (column `par`)
    engine::DateTime opentime;  // column `time`
    int openstate = 0;  // 1: open
};
