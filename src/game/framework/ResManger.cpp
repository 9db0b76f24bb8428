/*
 * Creates template instances and sets pictures, either within the call or through a routine
 * started on the singleton. The routines take paths by value and objects as engine::Ref, because
 * they resume after the caller has returned and must check again what still exists.
 */
#include "game/framework/ResManger.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Template.h"
#include "ui/Image.h"

void ResManger::LoadPrefabInstance(const std::string& path, Action action, engine::Object* parent, bool isAsync) {
    if (isAsync) {
        ResManger* loader = I();
        // The flag records whether a parent was asked for. After the wait an empty reference alone
        // could not tell "no parent wanted" from "parent destroyed meanwhile".
        loader->StartRoutine(loader->IELoadResoucresAsync(path, std::move(action), parent, parent != nullptr));
        return;
    }
    auto prefab = engine::Resources::LoadOrThrow<engine::Template>(path);
    engine::Object* instance = engine::Instantiate(*prefab, parent);
    // The action is tested first because calling an empty std::function throws.
    if (action && instance) action(instance);
}

engine::Routine ResManger::IELoadResoucresAsync(std::string path, Action action, engine::Ref<engine::Object> parent,
                                                bool hasParent) {
    auto request = engine::Resources::LoadAsync<engine::Template>(path);
    co_await request;
    if (hasParent && !parent) {
        // The screen that asked is gone: nothing to make.
        engine::Resources::Unload(path);
        co_return;
    }
    auto prefab = request->asset();
    // A load that yields no template ends here without an exception and without running the
    // action, so a caller cannot wait on the action to learn of a failure.
    if (!prefab) co_return;
    engine::Object* instance = engine::Instantiate(*prefab, parent.get());
    if (action) action(instance);
}

void ResManger::LoadSpriteToImage(const std::string& path, engine::Object* target, bool isAsync,
                                  engine::Object* parent) {
    if (!target) return;
    if (isAsync) {
        ResManger* loader = I();
        loader->StartRoutine(loader->IELoadSpriteToImage(path, target, parent, parent != nullptr));
        return;
    }
    // A target without an image component skips the picture but is still moved under the parent.
    if (auto* image = target->GetComponent<ui::Image>()) image->SetSprite(ui::Sprites::Load(path));
    if (parent) target->SetParent(parent);
}

engine::Routine ResManger::IELoadSpriteToImage(std::string path, engine::Ref<engine::Object> target,
                                               engine::Ref<engine::Object> parent, bool hasParent) {
    // Pictures come from the backend's picture source; the load is finished in the next frame
    // like other background loads.
    co_await engine::NextFrame{};
    ui::SpritePtr sprite = ui::Sprites::Load(path);
    if (hasParent && !parent) co_return;
    // A missing picture also leaves the target where it was, while the immediate path moves it
    // regardless.
    if (!sprite || !target) co_return;
    if (auto* image = target->GetComponent<ui::Image>()) image->SetSprite(sprite);
    if (parent) target->SetParent(parent.get());
}

void ResManger::SetGameObjView(engine::Object* target, bool isView) {
    if (target) target->SetActive(isView);
}

std::optional<std::vector<ui::SpritePtr>> ResManger::LoadSpriteFromFolder(const std::string& path) {
    // A path that names a plain file gives nullopt too, not only one that does not exist.
    if (!std::filesystem::is_directory(engine::Application::assetsPath() / path)) return std::nullopt;
    return ui::Sprites::LoadAll(path);
}
