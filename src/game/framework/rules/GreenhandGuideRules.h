#pragma once

#include <memory>
#include <string>

#include "game/model/MonsterTypes.h"
#include "game/model/OrderedMap.h"

class GreenhandGuide_TotalTaskVO;
class GreenhandGuide_UserVO;

namespace framework::rules {

// The rules of the novice guide: which reported action counts for which task (by task id), how a
// count moves the player's record, and the step from a claimed task to the next.
class GreenhandGuideRules {
public:
    using Catalogue = model::OrderedMap<int, std::shared_ptr<GreenhandGuide_TotalTaskVO>>;

    // A killed unit as the guide needs it, taken when the kill happened.
    struct Kill {
        std::string show_name;
        MonsterTypes kind = MonsterTypes::Nothing;
        int loadScene = 0;   // SumSave::LoadScene
        int hideMapPos = 0;  // SumSave::CrtHideMapSetting->pos (0 without the setting)
    };

    enum class Step {
        None,      // the action does not count for the task
        Add,       // one step, saved: UpdateTaskProgress(1, false)
        InMemory,  // one step kept in memory only, compared with the saved count
        Check,     // no step, but the in-memory count is compared again (the unchanged count)
    };

    static Step KillStep(int taskid, const Kill& kill);
    // An equipment item (CheckTask of an item), a consumable stack that grew or was made, a
    // learned skill, an accepted exploit task, a worn soul ring, the total power.
    static Step EquipStep(int taskid, const std::string& itemName);
    static Step ConsumableStep(int taskid, const std::string& stackName);
    static Step SkillStep(int taskid);
    static Step ExploitTaskStep(int taskid);
    static Step AnimalRingsStep(int taskid);
    static Step PowerStep(int taskid, float totalPower);

    // What a count did to the record.
    struct Progress {
        bool complete = false;  // the target is reached (the record holds the target)
        bool send = false;      // the saved count changed: "更新任务进度" with `saved`
        int saved = 0;
    };
    // UpdateTaskProgress(progress, commit): the record's count plus `progress` against the task's
    // target. A reached target stores the target; below it, a step that is not only compared
    // (commit false) is stored and sent.
    static Progress UpdateTaskProgress(GreenhandGuide_UserVO& user, const GreenhandGuide_TotalTaskVO& task,
                                       int progress, bool commit);

    // The id of the first task (in catalogue order) whose order is `order`; -1 when none is.
    static int FindTaskIdByOrder(const Catalogue& catalogue, int order);
    // Moves the record to the next order, its task and count 0 (claiming the current task).
    static void Advance(GreenhandGuide_UserVO& user, const Catalogue& catalogue);
    // Every task has been claimed.
    static bool Finished(const GreenhandGuide_UserVO& user, const Catalogue& catalogue);

    // The toast of a claim: "获得：\n" and one "name*number\n" line per award; empty for a task
    // without awards (first award kind "null").
    static std::string AwardText(const GreenhandGuide_TotalTaskVO& task);
    static bool HasAwards(const GreenhandGuide_TotalTaskVO& task);
    // The gem name of a gem type 1-8; empty for another type.
    static std::string GemName(int type);
    // The class skill book of a hero type (1 warrior, 2 mage, 3 Taoist); empty for another type.
    static std::string ClassSkillBook(int heroType);

    // The bar's line for the current task: its title, its text and the count against the target.
    static std::string Describe(const GreenhandGuide_TotalTaskVO& task, int progress);
};

}  // namespace framework::rules
