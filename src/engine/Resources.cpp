/*
 * Turns resource paths into files under the assets folder, loads them with the loader registered
 * for the requested type and caches the results. A load cleans the path, looks in the cache, finds
 * the file by trying the type's extensions, then runs the loader. Loaders and cache share one
 * state object behind one mutex, and the typed templates in the header reach it through
 * type-erased functions. Background loads run the same path from a frame task.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const fs::path&)> load;
};

struct ResourceState {
    // Recursive because LoadErased holds it while calling FileOf, which locks again, and while
    // running a loader, which may itself load resources.
    std::recursive_mutex mutex;
    std::map<std::type_index, LoaderEntry> loaders;
    // Keyed by type and cleaned path, so one .json file can be cached both as a TextAsset and as a
    // Template.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    bool builtins = false;
};

std::shared_ptr<TextAsset> LoadText(const fs::path& file) {
    // Binary mode keeps the bytes as stored, without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    auto asset = std::make_shared<TextAsset>();
    asset->name = file.stem().string();
    asset->text = text.str();
    return asset;
}

ResourceState& State() {
    static ResourceState state;
    std::lock_guard lock(state.mutex);
    if (!state.builtins) {
        // The built-in loaders go in on the first access to the state, before any RegisterErased
        // call can write to it, so a later registration for the same type replaces them.
        state.builtins = true;
        state.loaders[typeid(TextAsset)] = {{".txt", ".json", ".csv", ".bytes", ".xml"},
                                            [](const fs::path& f) -> std::shared_ptr<void> { return LoadText(f); }};
        state.loaders[typeid(Template)] = {{".json"},
                                           [](const fs::path& f) -> std::shared_ptr<void> { return Template::FromFile(f); }};
    }
    return state;
}

// The path's names, or nullopt when it is absolute or climbs out of the tree.
bool CleanPath(std::string_view path, std::string& out) {
    // Splits on both slash kinds and joins with "/": "a\\b//./c/" becomes "a/b/c", and a leading
    // slash is dropped. Any ".." fails, even in "a/../b", and leaves out empty. An empty path
    // succeeds with an empty result.
    out.clear();
    std::string part;
    std::vector<std::string> parts;
    auto flush = [&] {
        if (part.empty() || part == ".") {
            part.clear();
            return true;
        }
        if (part == "..") return false;
        parts.push_back(part);
        part.clear();
        return true;
    };
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!flush()) return false;
        } else {
            part.push_back(c);
        }
    }
    // The last name has no separator after it, so it is flushed here; this is also where "a/.." is
    // refused.
    if (!flush()) return false;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return true;
}

std::string ToResourcePath(const fs::path& relative) {
    fs::path noExt = relative;
    // Strips the last extension only, so "a/b.c.png" gives "a/b.c"; the forward slashes match what
    // CleanPath produces.
    noExt.replace_extension();
    return noExt.generic_string();
}

} // namespace

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader load) {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    s.loaders[type] = {std::move(extensions), std::move(load)};
    // Results of the previous loader are dropped so that the next load uses the new one. Pointers
    // callers already hold stay valid.
    for (auto it = s.cache.begin(); it != s.cache.end();) {
        it = it->first.first == type ? s.cache.erase(it) : std::next(it);
    }
}

fs::path Resources::FileOf(std::type_index type, std::string_view path) {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) return {};
    std::string clean;
    if (!CleanPath(path, clean) || clean.empty()) return {};
    const fs::path root = Application::assetsPath();
    std::error_code ec;
    // A path that already carries one of the type's extensions names its file directly.
    const fs::path direct = root / fs::path(clean);
    const std::string ext = direct.extension().string();
    const auto& exts = loader->second.extensions;
    // The comparison is case-sensitive. When the named file does not exist, the search below still
    // runs with the whole name, so "a.txt" then tries "a.txt.txt".
    if (!ext.empty() && std::find(exts.begin(), exts.end(), ext) != exts.end() && fs::is_regular_file(direct, ec)) {
        return direct;
    }
    for (const std::string& e : exts) {
        // The extension is appended, not replaced, so a dotted name such as "v1.2" becomes
        // "v1.2.png".
        fs::path candidate = root / fs::path(clean + e);
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    std::string clean;
    if (!CleanPath(path, clean)) {
        Log::Warningf("resource path \"{}\" leaves the resources tree; refused", path);
        return nullptr;
    }
    // "x" and "x.json" are different keys even when they reach the same file, so each gets its own
    // cached object and is unloaded separately.
    auto key = std::make_pair(type, clean);
    if (auto hit = s.cache.find(key); hit != s.cache.end()) return hit->second;
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Log::Warningf("no resource loader for the type asked at \"{}\"", path);
        return nullptr;
    }
    const fs::path file = FileOf(type, clean);
    if (file.empty()) return nullptr;
    std::shared_ptr<void> loaded;
    try {
        loaded = loader->second.load(file);
    } catch (const std::exception& e) {
        Log::Errorf("loading resource \"{}\" failed: {}", clean, e.what());
        return nullptr;
    }
    // Failures are not cached: a file that appears later is found by the next load.
    if (loaded) s.cache[key] = loaded;
    return loaded;
}

std::vector<std::string> Resources::ListPaths(std::type_index type, std::string_view folder) {
    ResourceState& s = State();
    std::vector<std::string> exts;
    {
        std::lock_guard lock(s.mutex);
        auto loader = s.loaders.find(type);
        if (loader == s.loaders.end()) return {};
        // Copied so that the walk over the disk runs without holding the lock.
        exts = loader->second.extensions;
    }
    std::string clean;
    if (!CleanPath(folder, clean)) return {};
    const fs::path root = Application::assetsPath();
    const fs::path dir = clean.empty() ? root : root / fs::path(clean);
    // The set sorts the paths and merges files that differ only in extension: "a/b.png" and
    // "a/b.jpg" list "a/b" once.
    std::set<std::string> paths;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return {};
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string ext = it->path().extension().string();
        if (std::find(exts.begin(), exts.end(), ext) == exts.end()) continue;
        paths.insert(ToResourcePath(fs::relative(it->path(), root, ec)));
    }
    return {paths.begin(), paths.end()};
}

void Resources::Unload(std::string_view path) {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    std::string clean;
    if (!CleanPath(path, clean)) return;
    for (auto it = s.cache.begin(); it != s.cache.end();) {
        // Matches the path under every type. Only the cache's reference goes; objects still held
        // elsewhere live on, and a later load reads the file again.
        it = it->first.second == clean ? s.cache.erase(it) : std::next(it);
    }
}

void Resources::UnloadAll() {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    s.cache.clear();
}

void Resources::StartAsync(std::shared_ptr<AsyncOperation> op, std::function<void()> load) {
    Engine* e = Engine::TryCurrent();
    // With no engine there is no frame loop to finish the work, so the operation is already
    // complete when this returns.
    if (!e) {
        load();
        op->Complete();
        return;
    }
    e->AddFrameTask([op, load = std::move(load), step = 0]() mutable {
        // The first call loads, blocking inside the task, and reports half progress; the second
        // completes. The captured op keeps the request alive in between.
        if (step++ == 0) {
            load();
            op->SetProgress(0.5f);
            return false;
        }
        op->Complete();
        return true;
    });
}

void Resources::ThrowMissing(std::string_view path) {
    throw std::runtime_error("no resource at \"" + std::string(path) + "\"");
}

} // namespace engine
