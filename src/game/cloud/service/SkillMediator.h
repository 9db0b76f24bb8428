#pragma once

#include <memory>

#include "game/cloud/core/RoutingMediator.h"

class SkillProxy;

// Routes the skill and title notifications to the registered skill proxy (not the title centre).
class SkillMediator : public RoutingMediator {
public:
    static constexpr const char* NAME = "SkillMediator";

    SkillMediator();
};
