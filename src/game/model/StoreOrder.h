#pragma once

#include <memory>

#include "game/model/StoreVO.h"

// One purchase of the NPC shop as the buy dialog sends it ("购买商店物品"); the shop's proxy sets
// `bought` once the price is paid and the pieces are in the bag.
class StoreOrder {
public:
    std::shared_ptr<StoreVO> item;
    int number = 1;
    bool bought = false;
};
