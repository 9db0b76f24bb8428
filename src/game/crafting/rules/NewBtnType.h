#pragma once

#include <string_view>

class Bag_Base_VO;

// The ten operations of the red smithy; the member name is the title of the operation pane.
enum class NewBtnType {
    强化装备 = 1,
    幸运祝福 = 2,
    鉴定装备 = 3,
    强化服饰 = 4,
    强化首饰 = 5,
    元素洗炼 = 6,
    封神四格 = 7,
    腰牌龙珠 = 8,
    时装合成 = 9,
    装备合成 = 10,
};

namespace crafting::rules {

// The pane title of an operation value (the member name); "" outside 1 to 10.
std::string_view EnumName(int type);
// The operation's name and hint written into the pane's info text.
std::string_view OperationName(int type);
std::string_view OperationHint(int type);
// Whether the operation lists this worn item.
bool Accepts(int type, const Bag_Base_VO& item);
// Operations 1 and 6 re-select the very record selected before; the others re-select by name.
inline bool ReselectsByRecord(int type) { return type == 1 || type == 6; }

}  // namespace crafting::rules
