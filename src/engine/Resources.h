#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AsyncOperation.h"

namespace engine {

// A text resource (".txt", ".json", ".csv", ".bytes", ".xml" files).
struct TextAsset {
    std::string name;  // the file name without extension
    std::string text;
    // The text parsed as JSON; throws nlohmann::json::parse_error for malformed text.
    nlohmann::json Json() const { return nlohmann::json::parse(text); }
    nlohmann::ordered_json OrderedJson() const { return nlohmann::ordered_json::parse(text); }
};

// Resources by path under the resources tree (Application::assetsPath()). A resource path names a
// file relative to the tree without its extension ("PanelPrefab/Item/ResourcesItem",
// "AudioClip/购买物品"); the extension comes from the loader registered for the requested type.
// The engine registers TextAsset and Template (".json"); the backend registers sprites, textures
// and audio clips. Loaded resources are cached by type and path until Unload.
//
// A path that holds no resource of the type gives nullptr; a path that leaves the tree ("..") is
// refused with a warning; a loader that throws is logged as an Error line and gives nullptr.
class Resources {
public:
    template <class T>
    using LoaderFn = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;

    // Registers (or replaces) the loader for type T with its file extensions, in preference order
    // (".png", ".jpg").
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, LoaderFn<T> load) {
        RegisterErased(typeid(T), std::move(extensions),
                       [load = std::move(load)](const std::filesystem::path& f) -> std::shared_ptr<void> {
                           return load(f);
                       });
    }

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    // Like Load, but throws std::runtime_error("no resource at \"<path>\"") when missing.
    template <class T>
    static std::shared_ptr<T> LoadOrThrow(std::string_view path) {
        auto r = Load<T>(path);
        if (!r) ThrowMissing(path);
        return r;
    }
    // Every resource of type T under the folder (recursively), in path order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& p : ListPaths(typeid(T), folder)) {
            if (auto r = Load<T>(p)) out.push_back(std::move(r));
        }
        return out;
    }
    // A background load: completes in the frame loop two frames later (progress 0.5 after the
    // first), so callers see the same frame-by-frame behaviour as a real background load.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        StartAsync(request, [request, p = std::string(path)] { request->SetAsset(Load<T>(p)); });
        return request;
    }

    // The resource paths of type T under a folder (recursively), in path order.
    static std::vector<std::string> ListPaths(std::type_index type, std::string_view folder);
    // The file a resource path maps to for type T, or empty when there is none.
    static std::filesystem::path FileOf(std::type_index type, std::string_view path);

    // Drops cached resources (all types) at the path / all.
    static void Unload(std::string_view path);
    static void UnloadAll();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader load);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    static void StartAsync(std::shared_ptr<AsyncOperation> op, std::function<void()> load);
    [[noreturn]] static void ThrowMissing(std::string_view path);
};

} // namespace engine
