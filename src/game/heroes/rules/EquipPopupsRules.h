#pragma once

#include <cstddef>
#include <optional>
#include <string>

class Bag_Base_VO;

namespace heroes::rules {

// The equipment window's prices and checks, apart from its widgets.
class EquipPopupsRules {
public:
    // The gold identification costs: 2,500,000 for a weapon and 1,000,000 for other pieces,
    // doubled above grade 5; VIP levels up to 7 take a tenth off per level (a higher level pays
    // the full price).
    static int IdentifyPrice(const Bag_Base_VO& item, int vipLevel);

    // Identifies a paid piece. Weapons and pieces above grade 3 or above quality 6 roll a suit
    // bonus (80%: kind 1 with 5..20, 15%: kind 2 with 1..5, 5%: kind 3 with 10..50); pieces with
    // overLap 99 or 100 roll their suit (sure from quality 7, else 100 - 5 x grade percent, at
    // least 10) and get the toast "鉴定成功" or "鉴定失败"; others no toast. The piece ends locked
    // (overLap 1). Draws from the engine's random source.
    static std::optional<std::string> Identify(Bag_Base_VO& item);

    // The toast refusing to wear the piece ("请先取出仓库" for a warehouse piece), or none.
    static std::optional<std::string> EquipRefusal(const Bag_Base_VO& item);

    // The toast refusing a move between bag and warehouse, whose capacity is 60 per bag page:
    // a warehouse piece (Appraisal 1) needs room in the bag, a bag piece (Appraisal 0) room in the
    // warehouse.
    static std::optional<std::string> HouseRefusal(const Bag_Base_VO& item, std::size_t inBag, std::size_t inHouse,
                                                   int bagPage);

    // The toast refusing a sale: a locked piece, a warehouse piece, a worn piece (HeroUid other
    // than the player's uid), checked in that order; none when it may be sold.
    static std::optional<std::string> SaleRefusal(const Bag_Base_VO& item, const std::string& playerUid);
};

}  // namespace heroes::rules
