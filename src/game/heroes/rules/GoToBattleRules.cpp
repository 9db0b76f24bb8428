/*
 * Works out which heroes change battle slots when one is placed, and the texts shown for it.
 * Assign compares against the heroes' current SelectPos and modifies no hero, so the caller has to
 * store the listed changes.
 */
#include "game/heroes/rules/GoToBattleRules.h"

#include <algorithm>

#include "game/model/HeroVO.h"

namespace heroes::rules {

std::vector<GoToBattleRules::Change> GoToBattleRules::Assign(const std::vector<std::shared_ptr<HeroVO>>& heroes,
                                                             const std::string& heroId, int slot) {
    std::vector<Change> changes;
    if (slot != 1 && slot != 2) return changes;
    const auto chosen = std::find_if(heroes.begin(), heroes.end(), [&](const auto& h) { return h && h->HeroID == heroId; });
    if (chosen == heroes.end()) return changes;
    if ((*chosen)->SelectPos != slot) changes.push_back({heroId, slot});
    // With A in 1 and B in 2, placing C in 1 gives {C,1} and {A,0} and keeps B; moving A from 1 to
    // 2 gives {A,2} and {B,0}, leaving slot 1 empty.
    bool partnerKept = false;
    for (const auto& hero : heroes) {
        if (!hero || hero->HeroID == heroId || hero->SelectPos == 0) continue;
        // The other slot keeps its first holder; the replaced slot and any third hero leave.
        if (hero->SelectPos != slot && !partnerKept) {
            partnerKept = true;
            continue;
        }
        changes.push_back({hero->HeroID, 0});
    }
    return changes;
}

std::string GoToBattleRules::SlotLabel(const std::vector<std::shared_ptr<HeroVO>>& heroes, int slot) {
    std::string name = "空";
    for (const auto& hero : heroes) {
        if (hero && hero->SelectPos == slot) name = hero->Name;
    }
    return name;
}

std::string GoToBattleRules::SlotToast(int slot) { return "更换 " + std::to_string(slot) + " 号战斗位"; }

}  // namespace heroes::rules
