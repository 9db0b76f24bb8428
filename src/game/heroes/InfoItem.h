#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

namespace ui {
class Text;
}

// The attribute labels of the hero screens, in row order.
enum class Attribute_List {
    生命, 魔法, 防御, 魔防, 攻击, 魔攻, 道术, 精准度, 敏捷度, 魔法躲避, 毒物躲避, 中毒回复, 体力回复,
    魔法回复, 攻击速度, 暴击几率, 攻击伤害, 伤害反弹, 减少物理伤害, 减少魔法伤害, 无视目标防御,
    人物体力增加, 战斗爆率增加, 战斗Boss点, 暴击抵抗, 暴伤抵抗,
};
inline constexpr std::array<std::string_view, 26> kAttributeNames{
    "生命", "魔法", "防御", "魔防", "攻击", "魔攻", "道术", "精准度", "敏捷度", "魔法躲避", "毒物躲避",
    "中毒回复", "体力回复", "魔法回复", "攻击速度", "暴击几率", "攻击伤害", "伤害反弹", "减少物理伤害",
    "减少魔法伤害", "无视目标防御", "人物体力增加", "战斗爆率增加", "战斗Boss点", "暴击抵抗", "暴伤抵抗"};
std::string_view EnumName(Attribute_List a);

// One attribute row: the value and the label.
class InfoItem : public framework::BoundCell<InfoItem> {
public:
    // The children the cell binds, with the members that keep them.
    static const Bindings<InfoItem>& Children();
    ui::Text* info = nullptr;      // child "Value"
    ui::Text* baseinfo = nullptr;  // child "baseinfo"

    // The value, labelled with the attribute name of position pos.
    void Show(const std::string& value, int pos);
    // The value with a label of the caller's choice.
    void Show(const std::string& value, std::string_view label);

private:
};
