/*
 * Starts an additive scene load and follows it frame by frame: LoadScene stores the operation, and
 * OnFrame passes its progress to the loading bar until it reaches 1.
 */
#include "game/framework/SceneLoader.h"

#include "game/framework/Loadings.h"
#include "game/framework/NotiList.h"
#include "engine/Scenes.h"

void SceneLoader::LoadScene(const std::string& name) {
    async = engine::Scenes::LoadAdditive(name);
    Loadings::I()->Show();
}

void SceneLoader::UnloadScene(const std::string& name) { engine::Scenes::Unload(name); }

void SceneLoader::OnFrame() {
    if (!async) return;
    Loadings::I()->UpdateProgress(async->progress());
    if (async->progress() >= 1.0f) {
        Loadings::I()->Hide();
        // Cleared before the notification, so a LoadScene made in response to it is not wiped out.
        async = nullptr;
        SendNotification(MVC::NotiList::LEVEL_LOADED);
    }
}
