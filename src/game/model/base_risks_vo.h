#pragma once

#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "game/model/BaseVO.h"

// One wild map of `db_base_risks`.
class base_risks_vo : public BaseVO {
public:
    int risks_type = 0;
    int risks_open_time = 0;
    int risks_time_duration = 0;  // minutes
    engine::DateTime risks_close_time;  // column `time`; the minimum date by default
    int risks_battle_type = 0;  // 1 peace zone, otherwise battle zone
    std::string risks_boss;
};
