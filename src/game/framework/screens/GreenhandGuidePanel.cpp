/*
 * Draws the current guide task as one line of text and turns a tap on the bar into either a
 * description or a claim. The task and its counts stay in the tracker on the same object, while
 * the bar keeps receive_state, which picks both the colour of the line and the branch a tap takes.
 * Creation looks the tracker up once and hands it a reference to the bar, so the tracker has to be
 * on the object first.
 */
#include "game/framework/screens/GreenhandGuidePanel.h"

#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/ClipEnum.h"
#include "game/framework/rules/GreenhandGuideRules.h"
#include "game/framework/screens/GreenhandGuideControl.h"
#include "game/model/GreenhandGuide_TotalTaskVO.h"
#include "game/model/GreenhandGuide_UserVO.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;

namespace {
constexpr ui::Color kWhite{1, 1, 1, 1};
constexpr ui::Color kGreen{0, 1, 0, 1};
} // namespace

const Bindings<GreenhandGuidePanel>& GreenhandGuidePanel::Children() {
    using G = GreenhandGuidePanel;
    static const Bindings<G> table{
        Bind<&G::taskDesc>(kDescPath),
        Bind<&G::receiveAward>(kBGPath, &G::receiveAwardEvent, [] { AudioManager::Play(ClipEnum::购买物品); }),
    };
    return table;
}

void GreenhandGuidePanel::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    control = GetComponent<GreenhandGuideControl>();
    if (GreenhandGuideControl* tracker = control.get()) {
        tracker->panels = this;
        receive_state = tracker->TaskComplete();
    }
    UpdateNextInfo(false);
}

void GreenhandGuidePanel::Show() {
    BasePanel::Show();
    Redraw();
}

void GreenhandGuidePanel::Redraw() {
    if (!taskDesc) return;
    GreenhandGuideControl* tracker = control.get();
    std::string line;
    if (tracker && tracker->crtTask && tracker->userTask) {
        // The count passed on is the saved progress plus the unsaved one: with progress 0 and
        // curTaskProgress 3, Describe gets 3.
        line = framework::rules::GreenhandGuideRules::Describe(*tracker->crtTask, tracker->userTask->progress + tracker->curTaskProgress);
    }
    taskDesc->SetText(line);
    taskDesc->SetColor(receive_state ? kGreen : kWhite);
}

void GreenhandGuidePanel::ComplateTaskInfo() {
    receive_state = true;
    Redraw();
}

void GreenhandGuidePanel::receiveAwardEvent() {
    GreenhandGuideControl* tracker = control.get();
    if (!tracker || !tracker->userTask) return;
    if (!receive_state) {
        if (auto task = tracker->FindTaskByTaskid(tracker->userTask->taskid)) {
            Alert::Show(task->task_dec_type, task->task_dec_value);
        }
        return;
    }
    AlertDec::Show("已经完成当前的任务");
    // A failed claim leaves receive_state true, so the line stays green and the next tap tries the
    // claim again.
    if (!tracker->Claim()) {
        Redraw();
        return;
    }
    receive_state = false;
    UpdateNextInfo(true);
}

void GreenhandGuidePanel::UpdateNextInfo(bool claimed) {
    GreenhandGuideControl* tracker = control.get();
    const bool loaded = tracker && tracker->userTask && SumSave::GreenhandGuide_TotalTasks;
    if (loaded && !framework::rules::GreenhandGuideRules::Finished(*tracker->userTask, *SumSave::GreenhandGuide_TotalTasks)) {
        // Read afresh from the tracker, because the task that follows a claim may already have
        // reached its target.
        receive_state = tracker->TaskComplete();
        Redraw();
        return;
    }
    // Nothing to show (no guide loaded, or every task claimed): the bar goes away for good.
    if (object()) object()->SetActive(false);
    // Creation passes claimed as false, so a player who finished the guide earlier sees the bar
    // vanish without the message.
    if (loaded && claimed) AlertDec::Show("恭喜你，全部任务完成！");
}
