#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

class Object;

// Additive scenes. A scene is one top-level object named after the scene, holding everything the
// scene brings; it is built from a code builder registered under the name, else from the
// template "Scenes/<name>" of the resources tree. Loading and unloading take a few frames:
// LoadAdditive reports progress 0.5 after the first frame, builds the scene in the second (its
// objects' creation hooks run then) and is done (progress 1) at that moment; Unload destroys the
// scene object at once (its hooks run at the end of the frame) and completes in the frame loop's
// next background phase (phase 7 of Engine::Step). A scene that is
// already loaded is not loaded twice (the operation completes at once). A missing scene logs an
// Error line and completes without building anything.
class Scenes {
public:
    using Builder = std::function<void(Object& sceneRoot)>;
    static void Register(std::string name, Builder build);

    static std::shared_ptr<AsyncOperation> LoadAdditive(std::string name);
    static std::shared_ptr<AsyncOperation> Unload(std::string name);
    static bool IsLoaded(std::string_view name);
    // The scene's top-level object, or nullptr.
    static Object* Root(std::string_view name);
    static std::vector<std::string> LoadedNames();
};

} // namespace engine
