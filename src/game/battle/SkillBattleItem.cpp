#include "game/battle/SkillBattleItem.h"

#include <string>

#include "game/framework/UIManager.h"
#include "game/model/SkillVO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

const Bindings<SkillBattleItem>& SkillBattleItem::Children() {
    static const Bindings<SkillBattleItem> table{
        Bind<&SkillBattleItem::icon>("icon"),
        Bind<&SkillBattleItem::info>("Text"),
    };
    return table;
}

void SkillBattleItem::BindOnce() {
    if (bound_) return;
    bound_ = true;
    BindChildren(*this, Children());
    button = object()->GetComponent<ui::Button>();
}

void SkillBattleItem::OnCreated() { BindOnce(); }

void SkillBattleItem::SetData(std::shared_ptr<SkillVO> value) {
    BindOnce();
    data_ = std::move(value);
    if (!data_) return;
    if (info) info->SetText(data_->magName + "LV." + std::to_string(data_->expLv));
    if (icon) icon->SetSprite(UIManager::I()->GetEquipSprite("AAANew/Skill/", data_->show_name));
}
