/*
 * Drives one skill button: it binds the child widgets, shows the record's name and level, and runs
 * the record's cool-down on the frame clock. BattleMode and UseSkill both end in ProduceMonster,
 * which takes the first step at once; OnFrame then takes the later ones until CountStep finds no
 * time left. CD and isCoding live in the shared record, so a caster reads readiness there and not
 * from the button.
 */
#include "game/battle/SkillBattleItem.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/battle/rules/BattleRules.h"
#include "game/model/SkillVO.h"
#include "ui/Image.h"
#include "ui/Text.h"

const Bindings<SkillBattleItem>& SkillBattleItem::Children() {
    static const Bindings<SkillBattleItem> table{
        Bind<&SkillBattleItem::info>("info"),
        Bind<&SkillBattleItem::time>("time"),
    };
    return table;
}

void SkillBattleItem::OnCreated() {
    icon = GetComponent<ui::Image>();
    BindChildren(*this, Children());
}

void SkillBattleItem::SetData(std::shared_ptr<SkillVO> skill) {
    // A button made while its screen is still being set up is bound here, before its creation hook.
    if (info == nullptr && time == nullptr) OnCreated();
    data = std::move(skill);
    if (!data) return;
    if (info != nullptr) info->SetText(data->magName + "LV." + std::to_string(data->expLv));
    if (icon != nullptr) icon->SetSpritePath("AAANew/Skill/" + data->show_name);
}

void SkillBattleItem::ShowTime() {
    if (time != nullptr) time->SetText(fmt::format("{:.1f}s", data->CD));
}

void SkillBattleItem::BattleMode(int index) {
    if (!data) return;
    if (index == 1) battle::rules::BattleNumbers(*data);
    if (time != nullptr) time->object()->SetActive(true);
    ShowTime();
    ProduceMonster();
}

void SkillBattleItem::UseSkill() {
    if (!data) return;
    data->isCoding = false;
    data->CD = battle::rules::FullCoolDown(*data);
    ProduceMonster();
}

void SkillBattleItem::ProduceMonster() {
    // A button that is gone or hidden runs no countdown (a routine would not start there either).
    if (!data || destroyed()) return;
    // A request made while hidden is kept for OnShown if the button has never been shown; after a
    // first showing it is dropped.
    if (!object()->activeInHierarchy()) {
        waitingToShow_ = !shownOnce_;
        return;
    }
    waitingToShow_ = false;
    counting_ = true;
    CountStep();
}

// A CD of 0.25 becomes 0.15, 0.05 and -0.05 over three calls; the fourth clears the label and
// stops.
void SkillBattleItem::CountStep() {
    if (data->CD > 0.0f) {
        data->CD -= 0.1f;
        waited_ = 0.0f;
        // The frame that starts a countdown adds nothing to the wait; OnFrame counts from the next
        // one.
        armed_ = engine::Time::frameCount();
        return;
    }
    if (time != nullptr) time->SetText(std::string());
    data->isCoding = true;
    counting_ = false;
}

void SkillBattleItem::OnFrame() {
    if (!data) return;
    // Readiness follows CD itself, one frame after it reaches zero, even if another holder of the
    // record changed it.
    if (!data->isCoding && data->CD <= 0.0f) data->isCoding = true;
    if (!counting_ || engine::Time::frameCount() <= armed_) return;
    waited_ += engine::Time::deltaTime();
    if (waited_ < 0.1f) return;
    ShowTime();
    CountStep();
}

void SkillBattleItem::OnHidden() { counting_ = false; }

void SkillBattleItem::OnShown() {
    shownOnce_ = true;
    if (!waitingToShow_) return;
    waitingToShow_ = false;
    ProduceMonster();
}
