#include "game/service/SkillItem.h"

#include <string>

#include "game/framework/UIManager.h"
#include "game/model/SkillVO.h"
#include "game/service/rules/SkillRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

void SkillItem::Bind() {
    if (bound_) return;
    bound_ = true;
    icon = Find<ui::Image>(kIconPath);
    info = Find<ui::Text>(kInfoPath);
    Tips = Find<ui::Text>(kTipsPath);
    EquipBtn = Find<ui::Button>(kEquipPath);
    button = object()->GetComponent<ui::Button>();
    if (EquipBtn) {
        EquipBtn->onClick.AddListener([this] {
            object()->SendMessageToAncestor(kScreenDepth, "Equip_Skill", static_cast<SkillItem*>(this));
        });
    }
}

void SkillItem::OnCreated() { Bind(); }

void SkillItem::SetData(std::shared_ptr<SkillVO> value) {
    Bind();
    data_ = std::move(value);
    if (!data_) return;
    if (icon) icon->SetSprite(UIManager::I()->GetEquipSprite("AAANew/Skill/", data_->show_name));
    if (info) {
        info->SetText(data_->magName + "LV." + std::to_string(data_->expLv) + "\texp:" + std::to_string(data_->exp) + "/" +
                      SkillRules::NeedExpText(*data_));
    }
    EquipSkill();
}

void SkillItem::EquipSkill() {
    if (Tips && data_) Tips->SetText(data_->isselet <= 0 ? "装备" : "使用中");
}
