#pragma once

#include <memory>

#include "game/cloud/core/RoutingMediator.h"

class MonsterProxy;

// Routes the enemy read to the monster proxy.
class MonsterMediator : public RoutingMediator {
public:
    static constexpr const char* NAME = "MonsterMediator";

    MonsterMediator();
};
