/*
 * Draws task progress and stage awards, and pays a pressed stage. The state lives in SumSave: the
 * user record holds vitality and claimed stages, and the tracker holds the task counters.
 * UpdateTaskState redraws the bars, buttons and rows from them; Show, the tracker's callback and a
 * successful claim call it. OnCreated must bind the children before InitComponent, which gathers
 * the buttons and rows from the bound boxes. Award presses end in Claim.
 */
#include "game/shops/WelfareActivityTaskWideget.h"

#include <string>

#include "game/cloud/core/PlayerAction.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/screens/WelfareActivityTaskControl.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/SumSave.h"
#include "game/model/WelfareActivityTaskVO.h"
#include "game/model/WelfareActivityTaskVO_Info.h"
#include "game/shops/rules/WelfareRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace rules = shops::rules;

namespace {

constexpr const char* kRefused = "活跃度不足或请按顺序领取";

// A claimed button is disabled and tinted grey; white puts the art back to its own colours. A
// stage that is not reached yet stays pressable, and its press is answered by the refusal toast in
// Claim.
void Mark(ui::Button* button, bool claimed) {
    if (!button) return;
    button->SetInteractable(!claimed);
    if (auto* art = button->object()->GetComponent<ui::Image>())
        art->SetColor(claimed ? ui::Color{0.5f, 0.5f, 0.5f, 1.0f} : ui::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

// Keeps the order of the children and leaves out those without a button. The position in the
// result becomes the stage number, so reordering the template's children changes which stage a
// button claims. A null box gives an empty list.
std::vector<ui::Button*> ButtonsUnder(engine::Object* box) {
    std::vector<ui::Button*> out;
    if (!box) return out;
    for (int i = 0; i < box->childCount(); ++i)
        if (auto* b = box->GetChild(i)->GetComponent<ui::Button>()) out.push_back(b);
    return out;
}

}  // namespace

const Bindings<WelareActivityTaskItem>& WelareActivityTaskItem::Children() {
    using I = WelareActivityTaskItem;
    static const Bindings<I> table{
        Bind<&I::slider>("Slider"),
        Bind<&I::progress>("Slider/Progress"),
        Bind<&I::button>("Button", &I::SendAward),
    };
    return table;
}

const engine::Properties<WelareActivityTaskItem>& WelareActivityTaskItem::TemplateProperties() {
    static const engine::Properties<WelareActivityTaskItem> table{
        engine::Field<&WelareActivityTaskItem::taskID>("taskID"),
        engine::Field<&WelareActivityTaskItem::index>("index"),
    };
    return table;
}

// Two separate keys are used: taskID finds the target, index finds the counter. A counter of 3
// with a target of 5 gives a bar of 0.6 and the text "3/5". A missing tracker or task, or an index
// out of range, counts as 0, and a target of 0 leaves the bar empty instead of dividing by zero.
void WelareActivityTaskItem::UpdateSlider() {
    BindOnce();
    const auto* control = SumSave::WelfareActivityTaskControl;
    const auto info = control ? control->GetTaskVOInfo(taskID) : nullptr;
    const int target = info ? info->TaskProgress : 0;
    const int done = control && index >= 0 && index < static_cast<int>(control->CurTaskProgress.size())
                         ? control->CurTaskProgress[static_cast<std::size_t>(index)]
                         : 0;
    if (slider) slider->SetValue(target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 0.0f);
    if (progress) progress->SetText(std::to_string(done) + "/" + std::to_string(target));
}

// A missing tracker is treated as an unfinished task.
void WelareActivityTaskItem::SendAward() {
    const auto* control = SumSave::WelfareActivityTaskControl;
    if (!control || !control->TaskisComplete(taskID)) AlertDec::Show("任务未完成");
}

const Bindings<WelfareActivityTaskWideget>& WelfareActivityTaskWideget::Children() {
    using W = WelfareActivityTaskWideget;
    static const Bindings<W> table{
        Bind<&W::Day_Slider>("DaysAward/Slider"),
        Bind<&W::Week_Slider>("WeeksAward/Slider"),
        Bind<&W::daysAward>("DaysAward/Award"),
        Bind<&W::weeksAward>("WeeksAward/Award"),
        Bind<&W::taskListContainer>("TaskList"),
    };
    return table;
}

void WelfareActivityTaskWideget::OnCreated() {
    // The record is requested only while none is loaded; until one exists, both stage getters
    // return 0.
    if (!SumSave::WelfareActivityTask_User) SendNotification(NotiList::WelfareActivityTask_Read);
    BindChildren(*this, Children());
    InitComponent();
    if (auto* control = SumSave::WelfareActivityTaskControl) {
        // The tracker holds the callback apart from this screen's lifetime, so the lambda captures
        // a Ref and tests it before use, rather than a plain this.
        engine::Ref<WelfareActivityTaskWideget> self = this;
        control->wideget = [self] {
            if (auto* screen = self.get()) screen->UpdateTaskState();
        };
    }
}

void WelfareActivityTaskWideget::OnDestroyed() {
    if (auto* control = SumSave::WelfareActivityTaskControl) control->wideget = nullptr;
}

void WelfareActivityTaskWideget::InitComponent() {
    DayAwardsBox = ButtonsUnder(daysAward);
    WeekAwardsBox = ButtonsUnder(weeksAward);
    // The listener captures i by value and adds 1 because stages count from 1: the button at
    // position 0 claims stage 1. Listeners are added on every call, so this method must run once
    // per screen.
    for (std::size_t i = 0; i < DayAwardsBox.size(); ++i)
        DayAwardsBox[i]->onClick.AddListener([this, i] { SendDayAward(static_cast<int>(i) + 1); });
    for (std::size_t i = 0; i < WeekAwardsBox.size(); ++i)
        WeekAwardsBox[i]->onClick.AddListener([this, i] { SendWeekAward(static_cast<int>(i) + 1); });
    TaskItems.clear();
    if (taskListContainer) {
        for (int i = 0; i < taskListContainer->childCount(); ++i)
            if (auto* item = taskListContainer->GetChild(i)->GetComponent<WelareActivityTaskItem>()) TaskItems.push_back(item);
    }
}

void WelfareActivityTaskWideget::Show() {
    BasePanel::Show();
    UpdateTaskState();
}

// This is the stage the vitality has reached, not the stage claimed, which is DayStage in the
// record. UpdateTaskState uses the first for the bar and the second for the buttons.
int WelfareActivityTaskWideget::GetDayStage() const {
    const auto& data = SumSave::WelfareActivityTask_User;
    return data ? rules::StageReached(data->Vitality_Day, rules::kDayStageVitality) : 0;
}

int WelfareActivityTaskWideget::GetWeekStage() const {
    const auto& data = SumSave::WelfareActivityTask_User;
    return data ? rules::StageReached(data->Vitality_Week, rules::kWeekStageVitality) : 0;
}

void WelfareActivityTaskWideget::UpdateTaskState() {
    const auto& data = SumSave::WelfareActivityTask_User;
    // The bar takes fixed positions from kStageBar instead of following the vitality smoothly.
    // Entry 0 is the bar before the first stage, so the table needs one entry more than there are
    // stages.
    if (Day_Slider) Day_Slider->SetValue(rules::kStageBar[static_cast<std::size_t>(GetDayStage())]);
    if (Week_Slider) Week_Slider->SetValue(rules::kStageBar[static_cast<std::size_t>(GetWeekStage())]);
    // DayStage is a count and k starts at 0: with DayStage 2, buttons 0 and 1 are marked claimed
    // and the rest stay open. Without a record none is marked.
    for (std::size_t k = 0; k < DayAwardsBox.size(); ++k) Mark(DayAwardsBox[k], data && static_cast<int>(k) < data->DayStage);
    for (std::size_t k = 0; k < WeekAwardsBox.size(); ++k)
        Mark(WeekAwardsBox[k], data && static_cast<int>(k) < data->WeekStage);
    for (auto* item : TaskItems) item->UpdateSlider();
}

void WelfareActivityTaskWideget::SendDayAward(int index) { Claim(index, false); }

void WelfareActivityTaskWideget::SendWeekAward(int index) { Claim(index, true); }

// The day and week awards share this path; week only selects the vitality, the thresholds, the
// stage counter and the reward table. The check and the grants run within the same action.
void WelfareActivityTaskWideget::Claim(int index, bool week) {
    cloud::PlayerAction action("福利阶段");
    action.SaveRecord(SumSave::WelfareActivityTask_User);
    action.Run([&] {
        framework::Click();
        const auto& data = SumSave::WelfareActivityTask_User;
        const bool claimable =
            data && (week ? rules::StageClaimable(data->Vitality_Week, rules::kWeekStageVitality, data->WeekStage, index)
                          : rules::StageClaimable(data->Vitality_Day, rules::kDayStageVitality, data->DayStage, index));
        if (!claimable) {
            AlertDec::Show(kRefused);
            return;
        }
        // The stage is stored before its grants, so a claim is paid once.
        (week ? data->WeekStage : data->DayStage) += 1;
        SendNotification(NotiList::WelfareActivityTask_Update);
        // The reward is looked up only after StageClaimable has accepted index, so a refused stage
        // never reaches the table.
        const rules::StageReward& reward = week ? rules::WeekStageReward(index) : rules::DayStageReward(index);
        if (reward.gold > 0) SendNotification(NotiList::Add_Money, reward.gold);
        if (reward.silver > 0) SendNotification(NotiList::silverCoin, reward.silver);
        for (const auto& [name, count] : reward.materials) Common::Addition::DropBag(name, count, 3, 1);
        Common::Addition::Obtain_Consumables("超大瓶血药", reward.potions, SumSave::UserConsumables);
        AlertDec::Show(std::string(reward.toast));
        // Sent after the potions have been granted, so that the refreshed display can show the new
        // count.
        SendNotification(NotiList::RefreshConsumables);
        UpdateTaskState();  // the claimed stage turns grey
    });
}
