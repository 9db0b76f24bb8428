#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Bag_Base_VO;

namespace heroes::rules {

// The inventory screen's pages, recycle and formation checks, apart from its widgets.
class Panel_BagRules {
public:
    using Items = std::vector<std::shared_ptr<Bag_Base_VO>>;

    // The bag's pages: the bought pages plus one from VIP level 4.
    static int Pages(int bagPage, int vipLevel);

    // What the recycle gives: every piece neither locked nor carrying a suit, 50 gold per quality.
    struct Recycle {
        Items sold;
        int gold = 0;
    };
    static Recycle RecycleOf(const Items& bag);

    // The formation button's label for the shown hero's formation flag: what the button will do,
    // as the dialog it opens asks ("上阵" for a hero out of the formation, "下阵" for one in it).
    static std::string FormationLabel(int formationFlag);

    // The toast refusing to put a hero into the formation (two are already in), or none.
    static std::optional<std::string> JoinRefusal(int inFormation);
    // The toast refusing to take a hero out (it is the only one in), or none.
    static std::optional<std::string> LeaveRefusal(int inFormation);
};

}  // namespace heroes::rules
