#pragma once

#include <memory>
#include <string>
#include <vector>

class HeroVO;

namespace heroes::rules {

// The two numbered battle slots of the formation (a hero's `SelectPos`: 0 out, 1 or 2 its slot).
class GoToBattleRules {
public:
    struct Change {
        std::string heroId;
        int slot = 0;
        bool operator==(const Change&) const = default;
    };
    // What to store when the hero `heroId` takes `slot` (1 or 2): that hero gets the slot, the
    // heroes holding the same number leave it, and of the other heroes still in battle only the
    // first (list order) stays, so the formation keeps at most two heroes. Only heroes whose
    // number changes are listed; empty for an unknown hero or a slot other than 1 or 2.
    static std::vector<Change> Assign(const std::vector<std::shared_ptr<HeroVO>>& heroes, const std::string& heroId,
                                      int slot);
    // The label of a slot: the name of the last hero holding it, "空" when none does.
    static std::string SlotLabel(const std::vector<std::shared_ptr<HeroVO>>& heroes, int slot);
    // The toast after a slot button: "更换 " + slot + " 号战斗位".
    static std::string SlotToast(int slot);
};

}  // namespace heroes::rules
