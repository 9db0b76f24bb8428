#pragma once

#include <memory>

#include "game/cloud/core/RoutingMediator.h"

class PetProxy;

// Routes the battle-pet notifications to the pet proxy.
class PetMediator : public RoutingMediator {
public:
    static constexpr const char* NAME = "PetMediator";

    PetMediator();
};
