#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The player's welfare-task progress, table `welfareactivitytask`.
class WelfareActivityTaskVO : public BaseVO {
public:
    std::string useruid;
    int Vitality_Day = 0;  // from 120 on no task progress counts that day
    int Vitality_Week = 0;
    int DayStage = 0;
    int WeekStage = 0;
    std::string TaskProgress;  // twelve values joined by ";", tasks 2001 to 2012
    std::string lasttime;      // server date ("yyyy-MM-dd") the day's values belong to
    bool tempbool = true;  // the day's refresh is still due

    std::vector<std::string> defaultValue() const;
    std::vector<std::string> UpdateKey() const;
    std::vector<std::string> UpdateValue() const;
};
