/*
 * Keeps a process-wide table of scene builders and loaded scene roots, and turns load and unload
 * requests into frame tasks on the current engine. Build prefers a registered builder over the
 * JSON template and records the root, which Root, IsLoaded and LoadedNames then look up by engine
 * and name. A builder therefore has to be registered before the load reaches its second step.
 */
#include "engine/Scenes.h"

#include <map>
#include <mutex>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Template.h"

namespace engine {

namespace {

struct SceneState {
    std::map<std::string, Scenes::Builder, std::less<>> builders;
    // Loaded scenes by name, per engine (tests run several engines one after the other).
    std::map<std::pair<Engine*, std::string>, Ref<Object>, std::less<>> loaded;
};

SceneState& State() {
    static SceneState state;
    return state;
}

void Build(const std::string& name) {
    SceneState& s = State();
    Engine& e = Engine::Current();
    if (auto b = s.builders.find(name); b != s.builders.end()) {
        Object* root = Object::Create(name);
        // Recorded before the builder runs, so code inside the builder already finds the scene
        // through Root and IsLoaded.
        s.loaded[{&e, name}] = root;
        b->second(*root);
        return;
    }
    auto t = Resources::Load<Template>("Scenes/" + name);
    if (!t) {
        Log::Errorf("scene \"{}\" does not exist", name);
        return;
    }
    // The scene object is named after the scene (no "(Clone)").
    Object* root = BuildFromJson(t->root(), nullptr, name);
    // BuildFromJson takes the name only as a default, so a "name" key in the template would win
    // without this.
    root->SetName(name);
    s.loaded[{&e, name}] = root;
}

} // namespace

void Scenes::Register(std::string name, Builder build) { State().builders[std::move(name)] = std::move(build); }

bool Scenes::IsLoaded(std::string_view name) { return Root(name) != nullptr; }

Object* Scenes::Root(std::string_view name) {
    SceneState& s = State();
    Engine* e = Engine::TryCurrent();
    auto it = s.loaded.find(std::make_pair(e, std::string(name)));
    return it == s.loaded.end() ? nullptr : it->second.get();
}

std::vector<std::string> Scenes::LoadedNames() {
    std::vector<std::string> names;
    Engine* e = Engine::TryCurrent();
    for (auto& [key, ref] : State().loaded) {
        if (key.first == e && ref) names.push_back(key.second);
    }
    return names;
}

std::shared_ptr<AsyncOperation> Scenes::LoadAdditive(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    if (IsLoaded(name)) {
        op->Complete();
        return op;
    }
    Engine::Current().AddFrameTask([op, name, step = 0]() mutable {
        if (step++ == 0) {
            op->SetProgress(0.5f);
            return false;
        }
        // Asked again because another load of the same name may have finished since this one was
        // queued.
        if (!IsLoaded(name)) {
            try {
                Build(name);
            } catch (...) {
                // A failed build is logged and the operation still completes, so whoever waits on
                // it is not left hanging.
                Engine::LogHookFailure(nullptr, "loading scene " + name);
            }
        }
        op->Complete();
        return true;
    });
    return op;
}

std::shared_ptr<AsyncOperation> Scenes::Unload(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    if (Object* root = Root(name)) root->Destroy();
    State().loaded.erase(std::make_pair(Engine::TryCurrent(), name));
    Engine::Current().AddFrameTask([op] {
        op->Complete();
        return true;
    });
    return op;
}

} // namespace engine
