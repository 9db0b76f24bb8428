#pragma once

#include <memory>

#include "engine/Object.h"
#include "game/framework/BaseMono.h"
#include "game/framework/ProgressHooks.h"

class GreenhandGuidePanel;
class GreenhandGuide_TotalTaskVO;
class GreenhandGuide_UserVO;
namespace cloud {
class PlayerAction;
}

// The novice guide's tracker, on the main menu's "GreenhandGuide" object beside the guide bar. It
// loads the guide catalogue and the player's guide record when it is created (reading them when
// the sign-in has not), registers itself as SumSave::GreenhandGuideControl, counts the reported
// actions against the current task and grants the awards of a claimed task.
class GreenhandGuideControl : public MVC::BaseMono {
public:
    std::shared_ptr<GreenhandGuide_TotalTaskVO> crtTask;
    engine::Ref<GreenhandGuidePanel> panels;
    std::shared_ptr<GreenhandGuide_UserVO> userTask;  // the same object as SumSave::GreenhandGuide_User
    // The count of tasks 1005 and 1035, which are not saved while under way.
    int curTaskProgress = 0;

    void OnCreated() override;
    void OnDestroyed() override;

    // Whether the catalogue and the record are loaded and the tracker is registered.
    bool Loaded() const { return loaded_; }

    // The report of any action (ProgressHooks): counts it against the current task. False while
    // no tracker is registered or loaded, so that the report waits.
    static bool Apply(const framework::GuideReport& report);
    void CheckTask(const framework::GuideReport& report);

    std::shared_ptr<GreenhandGuide_TotalTaskVO> FindTaskByTaskid(int taskid) const;
    int FindTaskIdByOrder(int order) const;
    // Takes the step into the record and writes it through `step`, which holds what a failed write
    // takes back.
    void UpdateTaskProgress(int progress, bool commit, cloud::PlayerAction& step);

    // The claim of the completed current task, one operation: the record moves to the next task
    // with its row, the completed task's awards are granted (SendAward) and crtTask follows the
    // record. False when anything of it did not land: nothing is granted and the task stays complete.
    bool Claim();
    void SendAward();
    void SendCurrey(const std::string& name, int num);
    void SendGem(int count);

    // Whether the current task has reached its target and waits for its claim.
    bool TaskComplete() const;

private:
    void Load();
    bool loaded_ = false;
};
