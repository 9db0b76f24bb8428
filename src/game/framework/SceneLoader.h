#pragma once

#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "game/framework/BaseMono.h"

// Loads battle scenes beside the main one, with the loading bar, and reports the end of a load
// with "加载场景完毕". Lives on the object of GameControllers.
class SceneLoader : public MVC::BaseMono {
public:
    // The load being watched; null while idle.
    std::shared_ptr<engine::AsyncOperation> async;

    // Starts an additive load and shows the loading bar. A second load while one runs replaces the
    // one being watched; the first still completes, silently.
    void LoadScene(const std::string& name);
    // Starts unloading; nothing waits for it.
    void UnloadScene(const std::string& name);

    // Copies the progress to the loading bar; at 1 hides it and sends "加载场景完毕".
    void OnFrame() override;
};
