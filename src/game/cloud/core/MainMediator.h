#pragma once

#include "engine/Object.h"
#include "game/cloud/core/RoutingMediator.h"

class SceneLoader;

// Drives the additive loading of battle scenes; it has no proxy.
class MainMediator : public RoutingMediator {
public:
    static constexpr const char* NAME = "MainMediator";

    // The scene loader of the bootstrap object, taken at the first delivered notification.
    engine::Ref<SceneLoader> loader;

    MainMediator();

    void HandleNotification(const std::string& name, const std::any& body) override;
};
