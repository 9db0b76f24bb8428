/*
 * Describes the ten red smithy operations and decides which worn items each one lists. The texts
 * come from one table reached through Of, which turns a value outside 1 to 10 into null and so
 * into an empty view. Accepts is a separate switch on the same numbers, so a new operation needs
 * an entry in both.
 */
#include "game/crafting/rules/NewBtnType.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "game/model/Bag_Base_VO.h"

namespace crafting::rules {

namespace {

struct Operation {
    std::string_view title;
    std::string_view name;
    std::string_view hint;
};

// Row i belongs to operation i + 1, so rows must follow the NewBtnType values. Title and name are
// separate because they differ for operations 1 and 8.
constexpr std::array<Operation, 10> kOperations{{
    {"强化装备", "强化武器", "放入强化武器"},
    {"幸运祝福", "幸运祝福", "放入武器或项链"},
    {"鉴定装备", "鉴定装备", "放入待鉴定装备"},
    {"强化服饰", "强化服饰", "放入待强化服饰"},
    {"强化首饰", "强化首饰", "放入待强化首饰"},
    {"元素洗炼", "元素洗炼", "放入待洗炼装备"},
    {"封神四格", "封神四格", "放入待升级四格"},
    {"腰牌龙珠", "龙珠腰牌", "放入龙珠或腰牌"},
    {"时装合成", "时装合成", "放入待升级时装"},
    {"装备合成", "装备合成",
     "需要两件同名装备 + 合成卷轴*1\n默认成功率15 % 每放入 <color=red> 幸运符 </color> *1 可增加2 % "},
}};

const Operation* Of(int type) {
    if (type < 1 || type > static_cast<int>(kOperations.size())) return nullptr;
    return &kOperations[static_cast<std::size_t>(type - 1)];
}

bool OneOf(const std::string& kind, std::initializer_list<std::string_view> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run and callers need not
// copy them.
std::string_view EnumName(int type) { return Of(type) ? Of(type)->title : std::string_view(); }
std::string_view OperationName(int type) { return Of(type) ? Of(type)->name : std::string_view(); }
std::string_view OperationHint(int type) { return Of(type) ? Of(type)->hint : std::string_view(); }

bool Accepts(int type, const Bag_Base_VO& item) {
    const std::string& k = item.StdMode;
    switch (type) {
        // Operations 1, 3 and 6 exclude kinds, so an unfamiliar StdMode is let in; the others name
        // the kinds they take and keep it out.
        case 1: return !OneOf(k, {"hat", "shield", "rose", "war", "Dragon", "waist", "fashion"});
        case 2: return OneOf(k, {"Weapon", "Necklace"}) && item.Anicount <= 6;
        case 3:
            return !OneOf(k, {"hat", "shield", "rose", "war", "Dragon", "waist", "fashion"}) && item.overLap > 98 &&
                   item.Shape > 2;
        case 4: return OneOf(k, {"Clothes", "Helmet", "Belt", "Shoes"});
        case 5: return OneOf(k, {"Ring", "Necklace", "Pants"});
        case 6:
            // Either condition is enough: quality 7 passes with any Shape, and Shape 4 with any
            // quality.
            return !OneOf(k, {"fashion", "hat", "shield", "war", "rose", "waist", "animal", "Dragon"}) &&
                   (item.quality > 6 || item.Shape > 3);
        case 7: return OneOf(k, {"hat", "shield", "rose", "war"});
        case 8: return OneOf(k, {"Dragon", "waist"});
        case 9: return k == "fashion";
        // Quality must be exactly 6; higher pieces are not listed.
        case 10: return OneOf(k, {"Clothes", "Weapon"}) && item.quality == 6;
        default: return false;
    }
}

}  // namespace crafting::rules
