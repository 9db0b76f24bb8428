/*
 * Builds the starting row of welfare progress and the update of an existing one, its names and
 * values paired by position.
 */
#include "game/model/WelfareActivityTaskVO.h"

#include "game/model/SumSave.h"
#include "game/model/ValueText.h"

std::vector<std::string> WelfareActivityTaskVO::defaultValue() const {
    // The start values are literals; of the members only lasttime is used, so it must be set
    // beforehand.
    return model::ValueList(
        "0", Common::SumSave::AccountUid(), "0", "0", "0", "0", "0;0;0;0;0;0;0;0;0;0;0;0", lasttime);
}

std::vector<std::string> WelfareActivityTaskVO::UpdateKey() const {
    return {"Vitality_Day", "Vitality_Week", "DayStage", "WeekStage", "TaskProgress", "lasttime"};
}

std::vector<std::string> WelfareActivityTaskVO::UpdateValue() const {
    return model::ValueList(Vitality_Day, Vitality_Week, DayStage, WeekStage, TaskProgress, lasttime);
}
