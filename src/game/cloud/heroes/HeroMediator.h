#pragma once

#include <memory>

#include "game/cloud/core/RoutingMediator.h"

class HeroProxy;

// Routes the hero, currency, battle-record, setting, soul-ring and ranking notifications to the
// hero proxy.
class HeroMediator : public RoutingMediator {
public:
    static constexpr const char* NAME = "HeroMediator";

    HeroMediator();
};
