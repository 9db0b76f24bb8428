#pragma once

#include <memory>

#include "game/cloud/core/BaseProxy.h"

class WorkshopOrder;

// The paid actions of the workshop screens (the older smithy, the jewellery shop, the tailor, the
// gem workshop, the handbook): one operation each.
class WorkshopProxy : public BaseProxy {
public:
    static constexpr const char* NAME = "WorkshopProxy";

    WorkshopProxy();

    // "工坊付款": in one transaction (login held) the stored gold and exploits are read under a
    // lock and the price is taken from them with writes conditional on the purse, the stacks are
    // spent, the order's grant runs and every piece and gem it changed is stored. A short purse
    // or stack is refused (order->refusal) and costs nothing; any failed write leaves rows and
    // memory as they were. Sets order->paid once everything landed.
    void Pay(const std::shared_ptr<WorkshopOrder>& order);
};
