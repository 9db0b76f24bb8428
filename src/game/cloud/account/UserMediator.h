#pragma once

#include <memory>

#include "game/cloud/core/RoutingMediator.h"

class UserProxy;

// Routes the account notifications to the user proxy, and drives the switch from sign-in to the
// main screen or to hero creation.
class UserMediator : public RoutingMediator {
public:
    static constexpr const char* NAME = "UserMediator";

    UserMediator();

    // "登录主界面": main-screen objects on; with a current hero, the bag, skills and pets are read
    // and the battle record rebuilt.
    void ShowMainObjects();
    // "登录创建角色": hero-creation objects and screen on.
    void ShowHeroStage();
};
