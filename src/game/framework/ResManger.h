#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "game/framework/MonoSingleton.h"
#include "ui/Sprite.h"

// Loads screen templates and pictures from the resources tree by path, at once or in the
// background (finished by the frame loop).
class ResManger : public Common::MonoSingleton<ResManger> {
public:
    using Action = std::function<void(engine::Object*)>;

    // An instance of the template at `path` under `parent` (the top of the scene when null),
    // handed to `action`. In the background (isAsync) the call returns at once and `action` runs
    // when the load is done; otherwise a path with no template throws std::runtime_error.
    static void LoadPrefabInstance(const std::string& path, Action action, engine::Object* parent, bool isAsync);
    // The picture at `path` on the image of `target`, which then moves under `parent` when one is
    // given.
    static void LoadSpriteToImage(const std::string& path, engine::Object* target, bool isAsync,
                                  engine::Object* parent = nullptr);
    void SetGameObjView(engine::Object* target, bool isView);
    // The pictures of the folder's ".png" files, by name; empty when the folder does not exist.
    static std::optional<std::vector<ui::SpritePtr>> LoadSpriteFromFolder(const std::string& path);

    template <class T>
    static void AddComponent(engine::Object* target) {
        if (target && !target->GetComponent<T>()) target->AddComponent<T>();
    }
    // Reads the text resource at `path` as JSON into JsonClass; returns the text.
    template <class T>
    static std::string ReadInfoJSON(const std::string& path, T& JsonClass) {
        auto asset = engine::Resources::LoadOrThrow<engine::TextAsset>(path);
        JsonClass = asset->Json().template get<T>();
        return asset->text;
    }

    engine::Routine IELoadResoucresAsync(std::string path, Action action, engine::Ref<engine::Object> parent,
                                         bool hasParent);
    engine::Routine IELoadSpriteToImage(std::string path, engine::Ref<engine::Object> target,
                                        engine::Ref<engine::Object> parent, bool hasParent);
};

// The component T on the object, added when missing.
class TransformExtension {
public:
    template <class T>
    static T* GetOrAddComponent(engine::Object* transform) {
        return transform->GetOrAddComponent<T>();
    }
};
