/*
 * Builds the fate temple's texts from a seat number or a list of holders and keeps no state.
 */
#include "game/service/rules/FateTempleRules.h"

namespace service::rules::fate {

std::string SeatTitle(int seat) {
    if (seat == 3) return "命运三号";
    if (seat == 2) return "命运二号";
    return "命运一号";
}

std::string Text(const std::vector<std::string>& holders) {
    // Guards the index: with one holder, seat one shows the name and the other two stay blank.
    auto at = [&](std::size_t i) { return i < holders.size() ? holders[i] : std::string(); };
    return "<color=red> 命运点数：1   攻击伤害 + 5 %</color> \n <color=yellow> 一号宝座：" + at(0) +
           " </color>\n\n<color=red> 命运点数：2   攻击伤害 + 5 %</color> \n <color=yellow> 二号宝座：" + at(1) +
           " </color>\n\n<color=red> 命运点数：3   攻击伤害 + 5 %</color> \n <color=yellow> 三号宝座：" + at(2) +
           " </color>";
}

}  // namespace service::rules::fate
