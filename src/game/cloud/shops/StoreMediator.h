#pragma once

#include <memory>

#include "game/cloud/core/RoutingMediator.h"

class StoreProxy;

// Routes the NPC-shop read to the store proxy.
class StoreMediator : public RoutingMediator {
public:
    static constexpr const char* NAME = "StoreMediator";

    StoreMediator();
};
