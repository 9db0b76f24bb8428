#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// One welfare task of `welfareactivity_tasklist`.
class WelfareActivityTaskVO_Info : public BaseVO {
public:
    int Taskid = 0;  // 2001 to 2012
    int TaskProgress = 0;  // count that completes the task
    int Vitality = 0;
};
