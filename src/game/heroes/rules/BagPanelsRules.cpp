/*
 * Works out what the bag panel shows and offers, and returns results without touching the player's
 * items or money. ExpansionPriceText supplies the question for an expansion and ExpansionFor
 * checks whether it can be paid; each holds the prices itself, so they must be changed together.
 * RecycleOf totals a recycle, pricing each piece through CrateStditems::GetMoeny, and RecycleText
 * prints that total.
 */
#include "game/heroes/rules/BagPanelsRules.h"

#include <cstdint>

#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"

namespace heroes::rules {

std::string BagPanelsRules::CountText(const std::string& tab, std::size_t count, int bagPages) {
    // The product is taken in 64 bits, so a large page count cannot overflow.
    return tab + " " + std::to_string(count) + "/" + std::to_string(std::int64_t{bagPages} * 60);
}

bool BagPanelsRules::BeatsWorn(const Bag_Base_VO& item, const Items& worn, int heroType) {
    std::shared_ptr<Bag_Base_VO> same;
    for (const auto& e : worn) {
        if (e && e->StdMode == item.StdMode) {
            // Only the first worn piece of the same StdMode is compared, even if more are worn.
            same = e;
            break;
        }
    }
    // This comes before the class check, so an empty place counts as beaten for an unknown class
    // too.
    if (!same) return true;
    const auto sum = [heroType](const Bag_Base_VO& b) {
        switch (heroType) {
            case 1: return b.dc + b.dc2 + b.baseDc + b.baseDc2;
            case 2: return b.mc + b.mc2 + b.baseMc + b.baseMc2;
            case 3: return b.sc + b.sc2 + b.baseSc + b.baseSc2;
            default: return 0;
        }
    };
    if (heroType < 1 || heroType > 3) return false;
    // An equal sum does not beat the worn piece.
    return sum(item) > sum(*same);
}

std::optional<std::string> BagPanelsRules::ExpansionPriceText(int bagPages) {
    if (bagPages > 3) return std::nullopt;
    if (bagPages == 2) return "1000w金币扩容";
    if (bagPages == 3) return "500元宝 扩容";
    // An empty text still means that a question is asked, unlike the missing value above 3 pages.
    return "";
}

std::optional<BagPanelsRules::Expansion> BagPanelsRules::ExpansionFor(int bagPages, int gold, int silver) {
    if (bagPages == 2) {
        if (gold < 10000000) return std::nullopt;
        return Expansion{3, 10000000, 0};
    }
    if (bagPages == 3) {
        if (silver < 500) return std::nullopt;
        return Expansion{4, 0, 500};
    }
    return std::nullopt;
}

BagPanelsRules::Recycle BagPanelsRules::RecycleOf(const Items& bag) {
    Recycle r;
    for (const auto& item : bag) {
        // Base_stditem sets this mark on pieces that end at quality 7 or more, so they are passed
        // over until it is back at 0.
        if (item->overLap > 0) continue;
        r.sold.push_back(item);
        if (item->quality >= 7) {
            // Shape 5 gives 1 silver and Shape 4 gives 5 exploits; either way the gold below is
            // added as well.
            if (item->Shape >= 5) {
                r.silver += 1;
            } else {
                r.exploits += 5;
            }
        }
        r.gold += Common::CrateStditems::GetMoeny(*item);
    }
    return r;
}

std::string BagPanelsRules::RecycleText(const Recycle& r) {
    return "回收装备" + std::to_string(r.sold.size()) + "件/n收获金币 * " + std::to_string(r.gold) + "\n收获Boss点 * " +
           std::to_string(r.exploits) + "\n收获元宝 * " + std::to_string(r.silver);
}

std::string BagPanelsRules::TabTitle(int tab) {
    switch (tab) {
        case 2: return "材料";
        case 3: return "仓库";
        default: return "背包";
    }
}

}  // namespace heroes::rules
