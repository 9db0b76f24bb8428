/*
 * Tracks the signed-in player's guide task from report to reward. Load fetches the catalogue and
 * the record and then registers this object as the tracker, which the static Apply needs to pass
 * reports on. CheckTask asks the rules for a step and UpdateTaskProgress stores it and redraws the
 * bar. Claim moves to the next task and SendAward pays for the finished one. Until SendAward ends,
 * crtTask still names the old task while the record already names the new one. Changes run inside
 * a PlayerAction, so that a failed write takes them back.
 */
#include "game/framework/screens/GreenhandGuideControl.h"

#include <vector>

#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/rules/GreenhandGuideRules.h"
#include "game/framework/screens/GreenhandGuidePanel.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Gem_VO.h"
#include "game/model/GreenhandGuide_TotalTaskVO.h"
#include "game/model/GreenhandGuide_UserVO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserPetVO.h"

using Common::SumSave;
using framework::GuideReport;
using MVC::NotiList;
using Step = framework::rules::GreenhandGuideRules::Step;

void GreenhandGuideControl::OnCreated() { Load(); }

void GreenhandGuideControl::OnDestroyed() {
    // Unregisters only itself: if a newer control has taken the place, that one stays the tracker.
    if (SumSave::GreenhandGuideControl == this) SumSave::GreenhandGuideControl = nullptr;
}

// May return early at two points, and in both cases loaded_ is not set and the tracker is not
// registered, so Apply does not hand reports to this object.
void GreenhandGuideControl::Load() {
    if (!SumSave::UserBase) {
        engine::Log::Warning("novice guide: no player is signed in; the guide stays empty");
        return;
    }
    if (!SumSave::GreenhandGuide_TotalTasks) SendNotification(NotiList::Guide_TotalTask);
    // The record of an account signed in before (same process) is not this player's.
    if (!SumSave::GreenhandGuide_User || SumSave::GreenhandGuide_User->useruid != SumSave::UserBase->uid) {
        // Dropped before the read, so a failed read leaves null for the check below instead of
        // another account's record.
        SumSave::GreenhandGuide_User.reset();
        SendNotification(NotiList::Guide_CurTaskProgress);
    }
    if (!SumSave::GreenhandGuide_TotalTasks || !SumSave::GreenhandGuide_User) {
        engine::Log::Warning("novice guide: the guide records could not be read; reports wait");
        return;
    }
    // Shares the record with SumSave instead of copying it, so changes made through either are
    // seen by both.
    userTask = SumSave::GreenhandGuide_User;
    crtTask = FindTaskByTaskid(userTask->taskid);
    curTaskProgress = 0;
    // The registration and loaded_ must both be set before the flush, because Apply turns reports
    // away until then.
    SumSave::GreenhandGuideControl = this;
    loaded_ = true;
    // What happened before the main menu (the power of the sign-in) counts now.
    framework::ProgressHooks::FlushGuide();
}

// False means the report was not taken because no loaded tracker exists. True means only that it
// was examined; it may still have counted for nothing.
bool GreenhandGuideControl::Apply(const GuideReport& report) {
    GreenhandGuideControl* tracker = SumSave::GreenhandGuideControl;
    if (!tracker || !tracker->loaded_) return false;
    tracker->CheckTask(report);
    return true;
}

void GreenhandGuideControl::CheckTask(const GuideReport& report) {
    // After the last task the id is -1 and the lookup gives no task, so reports end here.
    if (!userTask || !crtTask) return;
    const int taskid = userTask->taskid;
    Step step = Step::None;
    switch (report.kind) {
    case GuideReport::Kind::TaskId: return;  // the actions named by a task id count nothing
    case GuideReport::Kind::Kill:
        step = framework::rules::GreenhandGuideRules::KillStep(
            taskid, {report.name, report.monsterType, report.loadScene, report.hideMapPos});
        break;
    case GuideReport::Kind::Equip: step = framework::rules::GreenhandGuideRules::EquipStep(taskid, report.name); break;
    case GuideReport::Kind::Consumable: step = framework::rules::GreenhandGuideRules::ConsumableStep(taskid, report.name); break;
    case GuideReport::Kind::Skill: step = framework::rules::GreenhandGuideRules::SkillStep(taskid); break;
    case GuideReport::Kind::ExploitTask: step = framework::rules::GreenhandGuideRules::ExploitTaskStep(taskid); break;
    case GuideReport::Kind::AnimalRings: step = framework::rules::GreenhandGuideRules::AnimalRingsStep(taskid); break;
    // The power is read from SumSave at this moment, not from the report, so a delayed report is
    // judged by the current value.
    case GuideReport::Kind::Power: step = framework::rules::GreenhandGuideRules::PowerStep(taskid, SumSave::totalPower); break;
    }
    // A complete task waits for its claim; further actions change nothing.
    if (step == Step::None || TaskComplete()) return;
    // The step and its write are one operation: a write that fails takes the step back (inside a
    // running action, with that action), so the bar shows what the row holds.
    cloud::PlayerAction write("更新任务进度");
    // Both values are registered before the switch changes them; registered later, a failed write
    // would bring back the already raised count.
    write.SaveRecord(userTask).Save(curTaskProgress);
    switch (step) {
    case Step::Add: UpdateTaskProgress(1, false, write); break;
    // With commit true the record moves only when the target is reached. For a target of 3 and a
    // saved count of 0, the first two kills raise curTaskProgress to 1 and 2 and send nothing. The
    // third gives a total of 3, which stores and sends 3. Until then the count lives only in this
    // object and is lost with it.
    case Step::InMemory:
        ++curTaskProgress;
        UpdateTaskProgress(curTaskProgress, true, write);
        break;
    case Step::Check: UpdateTaskProgress(curTaskProgress, true, write); break;
    case Step::None: break;
    }
}

// False when either the task or the record is missing, so a guide without a current task does not
// look claimable.
bool GreenhandGuideControl::TaskComplete() const {
    return crtTask && userTask && userTask->progress >= crtTask->progress;
}

std::shared_ptr<GreenhandGuide_TotalTaskVO> GreenhandGuideControl::FindTaskByTaskid(int taskid) const {
    if (!SumSave::GreenhandGuide_TotalTasks) return nullptr;
    const auto it = SumSave::GreenhandGuide_TotalTasks->find(taskid);
    return it == SumSave::GreenhandGuide_TotalTasks->end() ? nullptr : it->second;
}

int GreenhandGuideControl::FindTaskIdByOrder(int order) const {
    return SumSave::GreenhandGuide_TotalTasks ? framework::rules::GreenhandGuideRules::FindTaskIdByOrder(*SumSave::GreenhandGuide_TotalTasks, order)
                                              : -1;
}

// Applies the rules to the shared record and runs the resulting write through the caller's action,
// which must already hold the record and curTaskProgress. A count that is only compared and stays
// below the target writes nothing but still redraws the bar.
void GreenhandGuideControl::UpdateTaskProgress(int progress, bool commit, cloud::PlayerAction& step) {
    if (!userTask || !crtTask) return;
    const auto result = framework::rules::GreenhandGuideRules::UpdateTaskProgress(*userTask, *crtTask, progress, commit);
    if (result.complete) {
        // The in-memory count now has its result in the record. Left standing, it would be added
        // to the count of the next task.
        curTaskProgress = 0;
        // The reached target is written too, so that a restart finds the task waiting for its claim.
        const int reached = userTask->progress;
        step.Run([&] { SendNotification(NotiList::Guide_UpdateTaskProgress, reached); });
    } else if (result.send) {
        step.Run([&] { SendNotification(NotiList::Guide_UpdateTaskProgress, result.saved); });
    }
    GreenhandGuidePanel* bar = panels.get();
    // The bar is optional: the record is already up to date and the write has been run when it is
    // absent.
    if (bar == nullptr) return;
    // TaskComplete is asked again because a failed write may have put the old count back, and the
    // bar must not announce a completion that was undone.
    if (result.complete && TaskComplete()) bar->ComplateTaskInfo();
    bar->Redraw();
}

// Sends the claim, pays the reward if the record moved on, and returns true only when both
// happened and the operation landed.
bool GreenhandGuideControl::Claim() {
    if (!userTask || !SumSave::GreenhandGuide_TotalTasks) return false;
    // Remembered because the notification's receiver is expected to move this shared record to the
    // next order; comparing afterwards shows whether it did.
    const int order = userTask->taskorder;
    // The next task and the reward are one operation: a reward that does not land leaves the task
    // to be claimed again, in the row and on the bar.
    bool claimed = false;
    cloud::PlayerAction claim("新手引导奖励");
    // crtTask is registered too, since SendAward replaces it at its end. Without this, a failed
    // claim would leave the next task beside the restored record.
    claim.SaveRecord(userTask).Save(curTaskProgress).Save(crtTask);
    const bool landed = claim.Run([&] {
        SendNotification(NotiList::Guide_ComplateTask);
        // An unchanged order means the claim was not accepted. Leaving here skips the reward and
        // keeps claimed false.
        if (userTask->taskorder == order) return;
        curTaskProgress = 0;
        SendAward();
        claimed = true;
    }).Landed();
    // The two flags answer different questions: landed covers the action's writes, claimed whether
    // the body got as far as the reward.
    if (!landed || !claimed) {
        engine::Log::Warning("novice guide: the claim was not stored; the task stays to be claimed");
        return false;
    }
    return true;
}

void GreenhandGuideControl::SendAward() {
    // Runs inside the claim's operation: its writes land with the claim or not at all.
    const std::shared_ptr<GreenhandGuide_TotalTaskVO> done = crtTask;
    if (done && framework::rules::GreenhandGuideRules::HasAwards(*done)) {
        const auto& task = *done;
        // Each award kind has its own branch, and a kind without one sends nothing. Name and
        // number are read by index with the same fallbacks as in AwardText, so the toast and the
        // payment use the same values.
        for (std::size_t i = 0; i < task.AwardType.size(); ++i) {
            const std::string& kind = task.AwardType[i];
            const std::string name = i < task.Award.size() ? task.Award[i] : std::string();
            const int number = i < task.AwardNumber.size() ? task.AwardNumber[i] : 0;
            if (kind == "货币") {
                SendCurrey(name, number);
            } else if (kind == "魂环") {
                // Creates one random ring per award entry; the entry's name and number are not
                // used.
                auto ring = Common::CrateStditems::CrateZodiac(engine::Random::Range(1, 13), 1, 1);
                SendNotification(NotiList::Crate_AnimalRings_Setting, ring);
            } else if (kind == "战功") {
                SendNotification(NotiList::MilitaryExploits, number);
            } else if (kind == "宝石") {
                SendGem(number);
            } else if (kind == "材料") {
                // Makes one drop call per unit, so a number of 5 gives five calls and 0 gives
                // none.
                for (int n = 0; n < number; ++n) Common::Addition::DropBag(name, 1, 3, 1);
            } else if (kind == "经验") {
                SendNotification(NotiList::Add_Exp, number);
            } else if (kind == "装备") {
                SendNotification(NotiList::CrateEquip, Common::CrateStditems::CrateStditem(name, 7, false, 0, false));
            } else if (kind == "技能") {
                // The book depends on the hero's type, so the award's own name is not used for the
                // drop.
                const std::string book =
                    framework::rules::GreenhandGuideRules::ClassSkillBook(SumSave::crtHero ? SumSave::crtHero->Type : 0);
                for (int n = 0; n < number; ++n) Common::Addition::DropBag(book, 1, 1, 1);
            } else if (kind == "宠物") {
                auto pet = std::make_shared<UserPetVO>();
                pet->Name = name;
                pet->Lv = 1;
                pet->SkillLv = 1;
                pet->IsSelect = 0;
                SendNotification(NotiList::CratePet, pet);
            }
        }
        // Sent once after the loop, so that a task with several awards refreshes a single time.
        SendNotification(NotiList::RefreshConsumables);
        AlertDec::Show(framework::rules::GreenhandGuideRules::AwardText(task));
    }
    // Done last, and also for a task without awards, so that crtTask matches the record again. It
    // becomes null when no task follows.
    crtTask = userTask ? FindTaskByTaskid(userTask->taskid) : nullptr;
}

// Only gold is paid out; another currency name sends nothing.
void GreenhandGuideControl::SendCurrey(const std::string& name, int num) {
    if (name == "金币") SendNotification(NotiList::Add_Money, num);
}

void GreenhandGuideControl::SendGem(int count) {
    // A gem needs an owner, so nothing is made without a signed-in player; a count of zero or less
    // sends no empty list.
    if (!SumSave::UserBase || count <= 0) return;
    std::vector<std::shared_ptr<Gem_VO>> gems;
    for (int i = 0; i < count; ++i) {
        // A new object for each gem, as the list holds shared pointers and reusing one would make
        // all entries the same gem.
        auto gem = std::make_shared<Gem_VO>();
        gem->useruid = SumSave::UserBase->uid;
        gem->herouid = SumSave::UserBase->uid;
        gem->uid = engine::Guid::NewText();
        gem->index = 0;
        gem->pos = 1;
        gem->type = engine::Random::Range(1, 9);
        // Derived from the type just drawn, so the two agree: type 3 gives 蓝宝石.
        gem->name = framework::rules::GreenhandGuideRules::GemName(gem->type);
        gem->lv = 1;
        gem->exp = 1;
        gems.push_back(gem);
    }
    // All gems go out in one notification, not one per gem.
    SendNotification(NotiList::Crate_Gems, gems);
}
