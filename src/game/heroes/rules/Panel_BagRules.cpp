/*
 * Answers the inventory screen's questions from the values passed in, changing neither bag nor
 * heroes.
 */
#include "game/heroes/rules/Panel_BagRules.h"

#include "game/model/Bag_Base_VO.h"

namespace heroes::rules {

int Panel_BagRules::Pages(int bagPage, int vipLevel) { return bagPage + (vipLevel > 3 ? 1 : 0); }

Panel_BagRules::Recycle Panel_BagRules::RecycleOf(const Items& bag) {
    Recycle r;
    for (const auto& item : bag) {
        // Pieces with overLap 99 or 100, whose suit is still to be rolled, are kept along with the
        // locked ones.
        if (item->overLap > 0 || item->suitequiptype > 0 || item->suitType > 0) continue;
        r.sold.push_back(item);
        r.gold += 50 * item->quality;
    }
    return r;
}

std::optional<std::string> Panel_BagRules::JoinRefusal(int inFormation) {
    // With one hero in, joining is allowed and leaving refused; with two, the reverse.
    if (inFormation > 1) return "当前上阵角色已满,请下阵后再上";
    return std::nullopt;
}

std::optional<std::string> Panel_BagRules::LeaveRefusal(int inFormation) {
    if (inFormation < 2) return "当前只有一个角色,不可取消";
    return std::nullopt;
}

std::string Panel_BagRules::FormationLabel(int formationFlag) { return formationFlag > 0 ? "下阵" : "上阵"; }

}  // namespace heroes::rules
