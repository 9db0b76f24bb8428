/*
 * Prices and performs the identification of a piece and decides whether it may be equipped, moved
 * or sold. The refusal methods change nothing and return the text to show, or nothing when the
 * action may go ahead; Identify alone writes to the piece.
 */
#include "game/heroes/rules/EquipPopupsRules.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/model/Bag_Base_VO.h"

namespace heroes::rules {

// A weapon of Shape 6 starts at 5000000; at VIP level 3 three tenths come off, leaving 3500000.
int EquipPopupsRules::IdentifyPrice(const Bag_Base_VO& item, int vipLevel) {
    int price = item.StdMode == "Weapon" ? 2500000 : 1000000;
    if (item.Shape > 5) price *= 2;
    if (vipLevel <= 7) price -= vipLevel * (price / 10);
    return price;
}

std::optional<std::string> EquipPopupsRules::Identify(Bag_Base_VO& item) {
    if (item.StdMode == "Weapon" || item.Shape > 3 || item.quality > 6) {
        // The upper end of Range is excluded, so r runs from 1 to 99 and the first value from 5 to
        // 20.
        const int r = engine::Random::Range(1, 100);
        if (r <= 80) {
            item.suitequiptype = 1;
            item.suitValue = engine::Random::Range(5, 21);
        } else if (r <= 95) {
            item.suitequiptype = 2;
            item.suitValue = engine::Random::Range(1, 6);
        } else {
            item.suitequiptype = 3;
            item.suitValue = engine::Random::Range(10, 51);
        }
    }
    std::optional<std::string> toast;
    if (item.overLap == 99 || item.overLap == 100) {
        // Shape 4 below quality 7 succeeds in 80 of 100 draws; the floor of 10 applies from Shape
        // 18.
        const int chance = item.quality >= 7 ? 100 : std::max(100 - 5 * item.Shape, 10);
        if (engine::Random::Range(0, 100) < chance) {
            item.suitType = engine::Random::Range(1, 10);
            toast = "鉴定成功";
        } else {
            toast = "鉴定失败";
        }
    }
    // Must follow the test of 99 and 100 above; afterwards SaleRefusal reports the piece as
    // locked.
    item.overLap = 1;
    return toast;
}

std::optional<std::string> EquipPopupsRules::EquipRefusal(const Bag_Base_VO& item) {
    if (item.Appraisal == 1) return "请先取出仓库";
    return std::nullopt;
}

std::optional<std::string> EquipPopupsRules::HouseRefusal(const Bag_Base_VO& item, std::size_t inBag,
                                                          std::size_t inHouse, int bagPage) {
    // Sixty places per page; a negative count is raised to 0 before the cast, which would
    // otherwise wrap to a huge capacity.
    const std::size_t capacity = static_cast<std::size_t>(std::max(0, bagPage * 60));
    if (item.Appraisal == 1 && inBag >= capacity) return "背包已满，请先清理背包";
    if (item.Appraisal == 0 && inHouse >= capacity) return "仓库已满，请先清理仓库";
    return std::nullopt;
}

std::optional<std::string> EquipPopupsRules::SaleRefusal(const Bag_Base_VO& item, const std::string& playerUid) {
    if (item.overLap > 0) return "当前物品已锁定";
    if (item.Appraisal == 1) return "仓库物品不可出售";
    if (item.HeroUid != playerUid) return "请先脱下装备";
    return std::nullopt;
}

}  // namespace heroes::rules
