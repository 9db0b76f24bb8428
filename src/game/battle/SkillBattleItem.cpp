#include "game/battle/SkillBattleItem.h"

#include <string>

#include "game/framework/UIManager.h"
#include "game/model/SkillVO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

void SkillBattleItem::Bind() {
    if (bound_) return;
    bound_ = true;
    icon = Find<ui::Image>(kIconPath);
    info = Find<ui::Text>(kTextPath);
    button = object()->GetComponent<ui::Button>();
}

void SkillBattleItem::OnCreated() { Bind(); }

void SkillBattleItem::SetData(std::shared_ptr<SkillVO> value) {
    Bind();
    data_ = std::move(value);
    if (!data_) return;
    if (info) info->SetText(data_->magName + "LV." + std::to_string(data_->expLv));
    if (icon) icon->SetSprite(UIManager::I()->GetEquipSprite("AAANew/Skill/", data_->show_name));
}
