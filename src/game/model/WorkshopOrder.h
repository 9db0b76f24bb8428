#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Bag_Base_VO;
class Gem_VO;

// One paid action of a workshop screen as it sends it ("工坊付款"): the price it showed and what
// the payment buys. The workshop proxy takes the price from the stored purse and stacks, runs
// `grant` and stores what it changed, all in one transaction; `paid` tells the screen it landed.
class WorkshopOrder {
public:
    std::int64_t gold = 0;
    int exploits = 0;
    // Stacks spent by name; the stored stack must hold at least the count.
    std::vector<std::pair<std::string, int>> materials;
    // The ledger's word for the action.
    std::string reason;
    // The refusal of a short purse or stack ("金币不足", "战功不足", "<name>不足").
    std::string shortExploits = "战功不足";

    // The pieces and gems `grant` may change: saved first, written after (pieces through
    // "刷新装备", gems through "刷新宝石属性"). Gems made by `grant` go into `newGems`.
    std::vector<std::shared_ptr<Bag_Base_VO>> pieces;
    std::vector<std::shared_ptr<Gem_VO>> gems;
    std::vector<std::shared_ptr<Gem_VO>> newGems;
    // Pieces that leave the bag once paid ("出售全部物品", which credits nothing).
    std::vector<std::shared_ptr<Bag_Base_VO>> removePieces;
    // Runs once the price is taken: the rolls and their changes in memory.
    std::function<void(WorkshopOrder&)> grant;
    // Extra rows the grant needs stored inside the operation (a notification of its own).
    std::function<void()> store;

    // Set by the proxy.
    bool paid = false;
    std::string refusal;
};
