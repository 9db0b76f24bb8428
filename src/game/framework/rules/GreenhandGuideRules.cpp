/*
 * Decides whether a reported action counts for the player's current guide task and how the count
 * moves the record. The step functions only map a task id and the action's details to a Step and
 * change nothing. The caller turns that Step into a count for UpdateTaskProgress, which alters the
 * record and reports what has to be sent. After a claim, Advance picks the next task by its order,
 * not by its id. Nothing is kept between calls, since the record and the catalogue are passed in.
 */
#include "game/framework/rules/GreenhandGuideRules.h"

#include <algorithm>
#include <array>

#include "game/model/GreenhandGuide_TotalTaskVO.h"
#include "game/model/GreenhandGuide_UserVO.h"

namespace framework::rules {

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// N is deduced from the array literal at the call, so id lists of different lengths need no size
// written out.
template <std::size_t N>
bool OneOf(int taskid, const std::array<int, N>& ids) {
    return std::find(ids.begin(), ids.end(), taskid) != ids.end();
}

using Step = GreenhandGuideRules::Step;

} // namespace

// The task id chooses which fields of the kill matter. For 1005 and 1035 a kill that does not
// match still gives Check, while the other listed tasks give None. 1005 needs the whole name to be
// equal; 1040 and 1043 accept the word anywhere in the name.
Step GreenhandGuideRules::KillStep(int taskid, const Kill& kill) {
    switch (taskid) {
    case 1005: return kill.show_name == "鸡" ? Step::InMemory : Step::Check;
    case 1030: return kill.loadScene == 6 && kill.kind == MonsterTypes::Boss ? Step::Add : Step::None;
    case 1035: return kill.loadScene == 1 ? Step::InMemory : Step::Check;
    case 1040:
    case 1043: return Contains(kill.show_name, "骷髅") ? Step::Add : Step::None;
    case 1045: return kill.loadScene == 88 && kill.kind == MonsterTypes::Zodiac ? Step::Add : Step::None;
    case 1050:
        // Stricter than 1045 by the map position. A kill without a hidden-map setting carries
        // position 0 and so does not count.
        return kill.loadScene == 88 && kill.hideMapPos == 2 && kill.kind == MonsterTypes::Zodiac ? Step::Add : Step::None;
    case 1052: return kill.loadScene == 5 && kill.kind == MonsterTypes::Boss ? Step::Add : Step::None;
    default: return Step::None;
    }
}

Step GreenhandGuideRules::EquipStep(int taskid, const std::string& itemName) {
    if (taskid == 1002) return Contains(itemName, "剑") ? Step::Add : Step::None;
    return OneOf(taskid, std::array{1007, 1014, 1036, 1041}) ? Step::Add : Step::None;
}

Step GreenhandGuideRules::ConsumableStep(int taskid, const std::string& stackName) {
    // The inner parentheses matter: && binds tighter than ||, so without them a blue potion would
    // count for any task id.
    return taskid == 1010 && (Contains(stackName, "血药") || Contains(stackName, "蓝药")) ? Step::Add : Step::None;
}

Step GreenhandGuideRules::SkillStep(int taskid) { return taskid == 1016 ? Step::Add : Step::None; }

Step GreenhandGuideRules::ExploitTaskStep(int taskid) { return taskid == 1017 ? Step::Add : Step::None; }

Step GreenhandGuideRules::AnimalRingsStep(int taskid) {
    return OneOf(taskid, std::array{1003, 1039}) ? Step::Add : Step::None;
}

// Total power is a level to reach, not an amount to collect, so a report at or above the threshold
// gives one step however far above it is. For task 1044, 4600 gives Add and 4599 gives None.
Step GreenhandGuideRules::PowerStep(int taskid, float totalPower) {
    float need = 0;
    switch (taskid) {
    case 1038: need = 4000; break;
    case 1044: need = 4600; break;
    case 1046: need = 4800; break;
    case 1051: need = 5000; break;
    // Must return here: falling through with need still 0 would let any power of zero or more
    // count for an unlisted task.
    default: return Step::None;
    }
    return totalPower >= need ? Step::Add : Step::None;
}

// With a target of 5 and a record at 3, progress 1 and commit false stores and sends 4. The same
// call with commit true changes nothing, because 4 is below the target. Progress 2 completes the
// task under either flag. On completion send stays false and saved stays 0, so the caller takes
// the count from the record.
GreenhandGuideRules::Progress GreenhandGuideRules::UpdateTaskProgress(GreenhandGuide_UserVO& user,
                                                                      const GreenhandGuide_TotalTaskVO& task,
                                                                      int progress, bool commit) {
    Progress result;
    const int total = user.progress + progress;
    if (task.progress <= total) {
        // Stores the target and not the total, so an overshoot is cut off: 4 plus 3 against a
        // target of 5 leaves 5.
        user.progress = task.progress;
        result.complete = true;
    } else if (!commit) {
        user.progress = total;
        result.send = true;
        result.saved = total;
    }
    return result;
}

int GreenhandGuideRules::FindTaskIdByOrder(const Catalogue& catalogue, int order) {
    for (const auto& [id, task] : catalogue) {
        // Empty catalogue entries are skipped, and the id comes from the task itself, not from the
        // map key.
        if (task && task->taskorder == order) return task->taskid;
    }
    return -1;
}

// The order is raised before the lookup, which reads the new value. Past the last order the lookup
// finds nothing and taskid becomes -1.
void GreenhandGuideRules::Advance(GreenhandGuide_UserVO& user, const Catalogue& catalogue) {
    ++user.taskorder;
    user.taskid = FindTaskIdByOrder(catalogue, user.taskorder);
    user.progress = 0;
}

bool GreenhandGuideRules::Finished(const GreenhandGuide_UserVO& user, const Catalogue& catalogue) {
    return user.taskorder >= static_cast<int>(catalogue.size());
}

bool GreenhandGuideRules::HasAwards(const GreenhandGuide_TotalTaskVO& task) {
    // The empty test has to come first, as reading element 0 of an empty list is undefined.
    return !task.AwardType.empty() && task.AwardType[0] != "null";
}

std::string GreenhandGuideRules::AwardText(const GreenhandGuide_TotalTaskVO& task) {
    if (!HasAwards(task)) return {};
    std::string text = "获得：\n";
    // The three award lists run in parallel by index, and AwardType sets the number of lines. A
    // shorter Award or AwardNumber list gives an empty name or a 0 instead of a read past its end.
    for (std::size_t i = 0; i < task.AwardType.size(); ++i) {
        const std::string name = i < task.Award.size() ? task.Award[i] : std::string();
        const int number = i < task.AwardNumber.size() ? task.AwardNumber[i] : 0;
        text += name + "*" + std::to_string(number) + "\n";
    }
    return text;
}

std::string GreenhandGuideRules::GemName(int type) {
    static constexpr std::array<const char*, 8> kNames{"白晶", "红宝石", "蓝宝石", "祖母绿", "海蓝宝", "碧玺", "猫眼", "粉晶"};
    // Gem types count from 1 and the table from 0, so type 1 reads entry 0 and type 8 entry 7. The
    // range is tested before the index is formed.
    return type >= 1 && type <= 8 ? kNames[static_cast<std::size_t>(type - 1)] : "";
}

std::string GreenhandGuideRules::ClassSkillBook(int heroType) {
    switch (heroType) {
    case 1: return "刺杀剑术";
    case 2: return "雷电术";
    case 3: return "灵魂火符";
    default: return "";
    }
}

// The shown count is capped at the target, so 7 against a target of 5 reads (5/5).
std::string GreenhandGuideRules::Describe(const GreenhandGuide_TotalTaskVO& task, int progress) {
    return task.TaskDesc + "：" + task.task_dec_value + " (" + std::to_string(std::min(progress, task.progress)) + "/" +
           std::to_string(task.progress) + ")";
}

}  // namespace framework::rules
