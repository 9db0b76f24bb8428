#pragma once

#include <memory>

#include "game/cloud/core/RoutingMediator.h"

class BagProxy;

// Routes the bag, equipment, warehouse and consumables notifications to the bag proxy.
class BagMediator : public RoutingMediator {
public:
    static constexpr const char* NAME = "BagMediator";

    BagMediator();
};
