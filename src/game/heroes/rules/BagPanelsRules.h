#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Bag_Base_VO;

namespace heroes::rules {

// The bag panel's prices, checks and texts, apart from its widgets.
class BagPanelsRules {
public:
    using Items = std::vector<std::shared_ptr<Bag_Base_VO>>;

    // "装备 12/120": the tab's name, the records it lists and 60 places per bag page.
    static std::string CountText(const std::string& tab, std::size_t count, int bagPages);

    // The sheet's title for its open tab (1 bag, 2 materials, 3 warehouse; the bag for others).
    static std::string TabTitle(int tab);

    // Whether a bag piece beats the worn piece of its kind for the hero class (1 warrior: both
    // physical attacks and their bases, 2 mage: magic, 3 Taoist: Taoist): true when nothing of
    // its kind is worn, false for another class.
    static bool BeatsWorn(const Bag_Base_VO& item, const Items& worn, int heroType);

    // The expansion question for the bag's pages: none above 3 pages (the bag is at its largest),
    // else the price text the dialog names after "是否花费" ("1000w金币扩容" from 2 pages,
    // "500元宝 扩容" from 3, nothing from fewer).
    static std::optional<std::string> ExpansionPriceText(int bagPages);

    // One paid expansion: the pages after it and its price in gold or silver (the 3-page price the
    // dialog names in yuanbao is paid from silver).
    struct Expansion {
        int nextPages = 0;
        int gold = 0;
        int silver = 0;
    };
    // The expansion the player can pay now, or none (no expansion from these pages, or too little
    // gold or silver).
    static std::optional<Expansion> ExpansionFor(int bagPages, int gold, int silver);

    // What the recycle of every unlocked bag piece gives: the pieces, their gold, one silver per
    // piece of quality 7 up from grade 5 and five military exploits per other piece of quality 7 up.
    struct Recycle {
        Items sold;
        int gold = 0;
        int silver = 0;
        int exploits = 0;
    };
    static Recycle RecycleOf(const Items& bag);
    // The dialog text after a recycle.
    static std::string RecycleText(const Recycle& r);
};

}  // namespace heroes::rules
