/*
 * Runs one row of the training page and tells a tap on its Up button from a long press. A press
 * resets the timer, frames add to it while the press lasts, and the release compares it with
 * kLongPress; the plain click reaches the page by its own listener. Both paths do nothing until
 * `page` is set.
 */
#include "game/service/jnItem.h"

#include "engine/Engine.h"
#include "game/framework/UIManager.h"
#include "game/model/SkillVO.h"
#include "game/service/rules/SkillTrainingRules.h"
#include "game/service/独立面.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

const Bindings<jnItem>& jnItem::Children() {
    using C = jnItem;
    static const Bindings<C> table{Bind<&C::icon>("icon"), Bind<&C::info>("bg/info"), Bind<&C::Tips>("Up/Text"),
                                   Bind<&C::Up>("Up")};
    return table;
}

void jnItem::OnBound() {
    button = object()->GetComponent<ui::Button>();
    if (Up) {
        Up->onPress.AddListener([this] { OnPointerDown1(); });
        Up->onRelease.AddListener([this] { OnPointerUp1(); });
        Up->onClick.AddListener([this] {
            if (page) page->Equip_Skill(*this);
        });
    }
}

void jnItem::OnFrame() {
    if (onPress) time += engine::Time::deltaTime();
}

void jnItem::SetData(std::shared_ptr<SkillVO> skill) {
    // The child pointers are null until bound, and without them the checks below would skip every
    // update.
    BindOnce();
    data_ = std::move(skill);
    if (!data_) return;
    if (icon) icon->SetSprite(UIManager::I()->GetEquipSprite("AAANew/Skill/", data_->show_name));
    if (info) info->SetText(service::rules::training::RowText(*data_));
    if (Tips) Tips->SetText(service::rules::training::Tips(*data_));
}

std::string jnItem::TipsText() const { return data_ ? service::rules::training::Tips(*data_) : std::string(); }

void jnItem::OnPointerDown1() {
    time = 0.0f;
    onPress = true;
}

void jnItem::OnPointerUp1() {
    onPress = false;
    // Strictly longer: 0.8 seconds counts as held, exactly 0.5 does not. Read before the timer is
    // reset.
    const bool held = time > kLongPress;
    time = 0.0f;
    if (held && page) page->Equip_SkillNumber(*this);
}
