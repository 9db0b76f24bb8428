#pragma once

#include <memory>

#include "game/cloud/core/BaseProxy.h"

class StoreOrder;

// The proxy of the NPC shop: its catalogue (`Store`) and its purchases.
class StoreProxy : public BaseProxy {
public:
    static constexpr const char* NAME = "StoreProxy";

    StoreProxy();

    // "读取商店物品": SumSave::AllStore from the catalogue, in its order.
    void UpdateData() override;
    // "购买商店物品": the price of the order's pieces leaves the purse and the pieces join the
    // bag's stacks in one transaction; a short purse or an entry not for sale is refused with a
    // toast and changes nothing. Sets `order->bought` once both rows landed.
    void Buy(const std::shared_ptr<StoreOrder>& order);
};
