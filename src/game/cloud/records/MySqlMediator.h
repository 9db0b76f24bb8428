#pragma once

#include <memory>

#include "game/cloud/core/RoutingMediator.h"

class MySqlProxy;

// Routes the server-data notifications (start-up and daily data, currencies other than gold, codes,
// market, item tables, exploits, world boss, wild maps, welfare, guide and store records) to the
// server-data proxy.
class MySqlMediator : public RoutingMediator {
public:
    static constexpr const char* NAME = "MySqlMediator";

    MySqlMediator();
};
