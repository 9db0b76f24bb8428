/*
 * Turns level notifications into scene loading and switches the main screen's objects to match.
 * The constructor registers the routes, and HandleNotification looks up the scene loader before it
 * passes a notification on to them. The load and unload routes only log a warning while there is
 * no loader.
 */
#include "game/cloud/core/MainMediator.h"

#include "engine/Log.h"
#include "game/cloud/core/NotificationBody.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/framework/GameControllers.h"
#include "game/framework/NotiList.h"
#include "game/framework/Panels.h"
#include "game/framework/SceneLoader.h"
#include "game/framework/Tags.h"

using cloud::NotificationBody;
using MVC::NotiList;

MainMediator::MainMediator() : RoutingMediator(NAME) {
    Route(NotiList::PLAY_LEVEL, [this](const std::any& body) {
        const std::string scene = NotificationBody::Text(body);
        if (loader) {
            loader->LoadScene(scene);
        } else {
            engine::Log::Warningf("no scene loader: scene {} is not loaded", scene);
        }
    });
    Route(NotiList::LEVEL_LOADED, [](const std::any&) {
        cloud::ScreenCalls::TogglePanel(std::string(EnumName(Panels::MapSelects)), false);
        cloud::ScreenCalls::ToggleObjects(static_cast<int>(Tags::MainObjects), false);
    });
    Route(NotiList::UNLOAD_LEVEL, [this](const std::any& body) {
        const std::string scene = NotificationBody::Text(body);
        if (loader) {
            loader->UnloadScene(scene);
        } else {
            engine::Log::Warningf("no scene loader: scene {} is not unloaded", scene);
        }
        // Runs even when no loader was there, so the objects that LEVEL_LOADED switched off come
        // back.
        cloud::ScreenCalls::ToggleObjects(static_cast<int>(Tags::MainObjects), true);
    });
}

void MainMediator::HandleNotification(const std::string& name, const std::any& body) {
    // The lookup repeats on each notification until it yields a loader, so
    // GameControllers::instance may still be null when the mediator is built.
    if (!loader && GameControllers::instance) {
        loader = GameControllers::instance->object()->GetComponent<SceneLoader>();
    }
    RoutingMediator::HandleNotification(name, body);
}
