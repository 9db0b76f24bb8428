#pragma once

#include "game/cloud/core/RoutingMediator.h"

// Routes the workshops' paid actions to the workshop proxy.
class WorkshopMediator : public RoutingMediator {
public:
    static constexpr const char* NAME = "WorkshopMediator";

    WorkshopMediator();
};
