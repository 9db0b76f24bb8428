/*
 * Counts the signed-in player's welfare steps in CurTaskProgress and decides when the record is
 * written. OnCreated obtains the catalogue and the record and then registers the tracker in
 * SumSave, where the static Apply and SaveCounted find it. A report passes through TestRefresh,
 * CheckDay and Count in that order, so a newly read record and a due reset are taken in before the
 * step counts. A completed task or a new day is written at once, while other steps just set
 * unsaved_.
 */
#include "game/framework/screens/WelfareActivityTaskControl.h"

#include "engine/Log.h"
#include "engine/Engine.h"
#include "game/framework/NotiList.h"
#include "game/framework/ProgressHooks.h"
#include "game/model/FormatError.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/WelfareActivityTaskVO.h"
#include "game/model/WelfareActivityTaskVO_Info.h"

using Common::SumSave;
using MVC::NotiList;

void WelfareActivityTaskControl::OnCreated() {
    if (!SumSave::UserBase) {
        engine::Log::Warning("welfare tasks: no player is signed in; nothing counts");
        return;
    }
    if (!SumSave::welfareActivityTaskInfos) SendNotification(NotiList::WelfareActivityTaskInfo_Read);
    if (!SumSave::WelfareActivityTask_User || SumSave::WelfareActivityTask_User->useruid != SumSave::UserBase->uid) {
        // Another player's record is dropped before the read, so if the read brings nothing, the
        // check below stops the tracker and nothing counts on the wrong record.
        SumSave::WelfareActivityTask_User.reset();
        SendNotification(NotiList::WelfareActivityTask_Read);
    }
    if (!SumSave::welfareActivityTaskInfos || !SumSave::WelfareActivityTask_User) {
        engine::Log::Warning("welfare tasks: the welfare records could not be read; reports wait");
        return;
    }
    // Points into the catalogue held by SumSave without copying it, so that catalogue must stay in
    // place while the tracker is used.
    taskInfos = &*SumSave::welfareActivityTaskInfos;
    CurTaskProgress.fill(0);
    TestRefresh();
    SumSave::WelfareActivityTaskControl = this;
    CheckDay();
    // Comes after the registration, since Apply answers false until a tracker is registered and
    // loaded.
    framework::ProgressHooks::FlushWelfare();
}

void WelfareActivityTaskControl::OnDestroyed() {
    // Another tracker may have registered itself since; its registration must not be cleared by
    // this one.
    if (SumSave::WelfareActivityTaskControl == this) SumSave::WelfareActivityTaskControl = nullptr;
}

void WelfareActivityTaskControl::OnAppQuit() { WriteIfUnsaved(); }

void WelfareActivityTaskControl::SaveCounted() {
    if (WelfareActivityTaskControl* tracker = SumSave::WelfareActivityTaskControl) tracker->WriteIfUnsaved();
}

void WelfareActivityTaskControl::WriteIfUnsaved() {
    // The uid check keeps counts made for one player from being written while another is signed
    // in.
    if (unsaved_ && data && SumSave::UserBase && data->useruid == SumSave::UserBase->uid) Write();
}

void WelfareActivityTaskControl::OnFrame() {
    if (SumSave::WelfareActivityTask_User && SumSave::WelfareActivityTask_User->tempbool) TestRefresh();
    sinceTimeRead_ += engine::Time::unscaledDeltaTime();
    if (sinceTimeRead_ >= kTimeRefreshSeconds) {
        sinceTimeRead_ = 0;
        SendNotification(NotiList::ObtianTime);
        CheckDay();
    }
}

bool WelfareActivityTaskControl::Apply(int taskid) {
    WelfareActivityTaskControl* tracker = SumSave::WelfareActivityTaskControl;
    if (!tracker || !tracker->Loaded()) return false;
    tracker->CheckTask(taskid);
    return true;
}

void WelfareActivityTaskControl::TestRefresh() {
    const auto& record = SumSave::WelfareActivityTask_User;
    // tempbool marks a record that was just read. It is cleared at the end, so later calls do not
    // parse the stored text over steps counted since.
    if (!record || !record->tempbool) return;
    data = record;
    try {
        CurTaskProgress = framework::rules::WelfareTaskRules::ParseProgress(record->TaskProgress);
    } catch (const model::FormatError& e) {
        // Kept as stored: the row is only rewritten once a task counts again.
        engine::Log::Warningf("welfareactivitytask: counters \"{}\" do not read ({}); the day starts from zero",
                              record->TaskProgress, e.what());
        CurTaskProgress.fill(0);
    }
    record->tempbool = false;
}

void WelfareActivityTaskControl::CheckDay() {
    if (!data || !SumSave::OpenDateTime) return;  // without network time the day is not known
    const auto reset = framework::rules::WelfareTaskRules::DueReset(data->lasttime, SumSave::nowTime);
    // Kept for the comparison below: a change of lasttime is written even when no reset was due.
    const std::string before = data->lasttime;
    framework::rules::WelfareTaskRules::Apply(reset, *data, CurTaskProgress, SumSave::nowTime);
    if (reset != framework::rules::WelfareTaskRules::Reset::None || before != data->lasttime) Write();
}

void WelfareActivityTaskControl::CheckTask(int taskid) {
    TestRefresh();
    if (!data || !taskInfos) return;
    CheckDay();
    const auto outcome = framework::rules::WelfareTaskRules::Count(*data, CurTaskProgress, *taskInfos, taskid);
    // The IndexOf test limits the warning to ids that have a counter but no catalogue entry; other
    // unknown ids pass without a line.
    if (outcome == framework::rules::WelfareTaskRules::Outcome::UnknownTask && framework::rules::WelfareTaskRules::IndexOf(taskid) >= 0) {
        engine::Log::Warningf("welfare tasks: task {} is not in the catalogue; it counts nothing", taskid);
    }
    if (outcome == framework::rules::WelfareTaskRules::Outcome::Completed) {
        Write();
    } else if (framework::rules::WelfareTaskRules::Changed(outcome)) {
        unsaved_ = true;
        if (wideget) wideget();
    }
}

void WelfareActivityTaskControl::Write() {
    SendNotification(NotiList::WelfareActivityTask_Update);
    // Cleared on each write, so steps counted earlier do not cause another write at quit.
    unsaved_ = false;
    if (wideget) wideget();
}

bool WelfareActivityTaskControl::TaskisComplete(int taskid) const {
    return taskInfos && framework::rules::WelfareTaskRules::TaskisComplete(CurTaskProgress, *taskInfos, taskid);
}

std::shared_ptr<WelfareActivityTaskVO_Info> WelfareActivityTaskControl::GetTaskVOInfo(int taskid) const {
    if (!taskInfos) return nullptr;
    // find does not insert, so an id outside the catalogue gives null and leaves the catalogue
    // unchanged.
    const auto it = taskInfos->find(taskid);
    return it == taskInfos->end() ? nullptr : it->second;
}
