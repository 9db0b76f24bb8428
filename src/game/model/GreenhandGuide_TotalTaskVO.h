/*
 * Holds one guide task as plain data; it overrides no builder, so the inherited ones return empty
 * lists for it.
 */
#pragma once

#include <string>
#include <vector>

#include "game/model/BaseVO.h"
#include "game/model/GreenhandGuideTaskType.h"

// A novice-guide task of `totalgreentaskbase`.
class GreenhandGuide_TotalTaskVO : public BaseVO {
public:
    int id = 0;
    std::string tableName = "totalgreentask";
    std::string TaskDesc;
    std::vector<std::string> Award;
    std::vector<int> AwardNumber;
    // A new task counts as a collecting task, the enumerator with value 0, until its kind is set.
    GreenhandGuideTaskType tasktype = GreenhandGuideTaskType::收集任务;
    std::string task_dec_type;
    std::string task_dec_value;
    std::vector<std::string> AwardType;
    int progress = 0;
    int taskorder = 0;
    int taskid = 0;
};
