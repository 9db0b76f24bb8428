/*
 * Fills one skill cell from a SkillVO and reports presses of its equip button. SetData binds the
 * children, stores the skill and draws it; SendEquip passes the cell itself upward, and the equip
 * label can be redrawn alone afterwards.
 */
#include "game/service/SkillItem.h"

#include <string>

#include "game/framework/UIManager.h"
#include "game/model/SkillVO.h"
#include "game/service/rules/SkillRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

const Bindings<SkillItem>& SkillItem::Children() {
    static const Bindings<SkillItem> table{
        Bind<&SkillItem::icon>("icon"),
        Bind<&SkillItem::info>("bg/info"),
        Bind<&SkillItem::Tips>("Up/Text"),
        Bind<&SkillItem::EquipBtn>("Up", &SkillItem::SendEquip),
    };
    return table;
}

void SkillItem::OnBound() {
    button = object()->GetComponent<ui::Button>();
}

void SkillItem::SendEquip() { object()->SendMessageToAncestor(kScreenDepth, "Equip_Skill", this); }

void SkillItem::SetData(std::shared_ptr<SkillVO> value) {
    // Must come first: the child fields are null until bound, and the null checks below would then
    // skip the drawing.
    BindOnce();
    data_ = std::move(value);
    if (!data_) return;
    if (icon) icon->SetSprite(UIManager::I()->GetEquipSprite("AAANew/Skill/", data_->show_name));
    if (info) {
        info->SetText(data_->magName + "LV." + std::to_string(data_->expLv) + "\texp:" + std::to_string(data_->exp) + "/" +
                      service::rules::SkillRules::NeedExpText(*data_));
    }
    EquipSkill();
}

void SkillItem::EquipSkill() {
    // Zero or below reads as not equipped; a positive value reads as in use.
    if (Tips && data_) Tips->SetText(data_->isselet <= 0 ? "装备" : "使用中");
}
