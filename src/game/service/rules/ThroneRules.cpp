/*
 * Maps a class number to its throne title and refusal, and lays out the three thrones as one
 * rich-text block.
 */
#include "game/service/rules/ThroneRules.h"

namespace service::rules::thrones {

std::string KeyOf(int type) {
    switch (type) {
    case 1: return "第一战士";
    case 2: return "第一法师";
    case 3: return "第一道士";
    default: return "";
    }
}

// Class 3 and every unknown number share the last text, whereas KeyOf answers an unknown class
// with an empty key.
std::string Shortfall(int type) {
    switch (type) {
    case 1: return "攻击力不足";
    case 2: return "魔攻不足";
    default: return "道术不足";
    }
}

std::string Text(const Seat& w, const Seat& m, const Seat& t) {
    // Prints the lower bound first, so attack2 comes before attack.
    auto range = [](const Seat& s) { return std::to_string(s.attack2) + " - " + std::to_string(s.attack); };
    return "<color>天下第一战士 ：</color><color=yellow>" + w.name + "</color>\n\n <color=red>攻击 " + range(w) +
           "</color>\n <color=red>奖励称号 伤害 + 10 %</color>\n\n\n<color>天下第一法师 ：</color><color=yellow>" + m.name +
           "</color>\n\n <color=red>魔攻 " + range(m) +
           "</color>\n <color=red>奖励称号 伤害 + 10 %</color>\n\n\n<color>天下第一道士 ：</color><color=yellow> " + t.name +
           "</color>\n\n <color=red>道术 " + range(t) + "</color>\n <color=red>奖励称号 伤害 + 10 %</color>";
}

}  // namespace service::rules::thrones
