#pragma once

#include <functional>
#include <memory>

#include "game/framework/BaseMono.h"
#include "game/framework/rules/WelfareTaskRules.h"

class WelfareActivityTaskVO;
class WelfareActivityTaskVO_Info;

// The welfare-task tracker. The main menu creates it when the player reaches it, so that tasks
// count from the sign-in on (the welfare-task tab takes the registered tracker,
// SumSave::WelfareActivityTaskControl). It keeps the twelve counters of the day, counts reported
// actions, adds a task's vitality when it completes, starts a new day or week from zero when the
// network date moves on. A step that only counts stays in memory (a kill counts, and a fight
// kills every few seconds); the player's record is written when a task completes, a day or week
// starts, a fight settles its gains (ProgressHooks::Save) or the game quits; until then the
// player's record in memory (SumSave) holds them, also for the next tracker of the same player.
class WelfareActivityTaskControl : public MVC::BaseMono {
public:
    // Every so many seconds of play the network time is read again, so that a session that runs
    // past midnight starts the new day.
    static constexpr float kTimeRefreshSeconds = 600;

    const framework::rules::WelfareTaskRules::Catalogue* taskInfos = nullptr;  // SumSave::welfareActivityTaskInfos
    std::shared_ptr<WelfareActivityTaskVO> data;            // the record last loaded into the counters
    framework::rules::WelfareTaskRules::Counters CurTaskProgress{};
    // WelfareActivityTaskWideget.UpdateTaskState(): the tab redraws, when it exists.
    std::function<void()> wideget;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnAppQuit() override;

    bool Loaded() const { return taskInfos && data; }

    // The report of an action (ProgressHooks): false while no tracker is registered or loaded.
    static bool Apply(int taskid);
    void CheckTask(int taskid);
    bool TaskisComplete(int taskid) const;
    std::shared_ptr<WelfareActivityTaskVO_Info> GetTaskVOInfo(int taskid) const;
    // Loads the counters from a record read again (tempbool set).
    void TestRefresh();
    // Starts the new day or week when the network date has moved past the record's day.
    void CheckDay();
    // Writes the counters not yet written (ProgressHooks::Save).
    static void SaveCounted();
    bool unsaved() const { return unsaved_; }

private:
    void Write();
    void WriteIfUnsaved();
    float sinceTimeRead_ = 0;
    bool unsaved_ = false;  // counted steps the stored record does not hold yet
};
