/*
 * Resolves the data and asset folders and holds a quit flag, all in one shared state guarded by
 * one mutex. Folder lookups try an explicit override, then environment variables, then fixed
 * fallbacks. The file helpers resolve relative paths through persistentDataPath, which locks the
 * mutex itself, so they must call it without holding that lock. The quit functions deal with the
 * current engine first and the flag second.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/Engine.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct AppState {
    std::mutex mutex;
    fs::path dataDir;
    fs::path assetsDir;
    bool quit = false;
};
AppState& State() {
    static AppState state;
    return state;
}

// A variable set to an empty string counts as unset, so the caller moves on to its next choice.
fs::path EnvPath(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? fs::path(v) : fs::path();
}

fs::path DefaultDataDir() {
    if (auto p = EnvPath("GUAJI_DATA_DIR"); !p.empty()) return p;
    if (auto p = EnvPath("XDG_DATA_HOME"); !p.empty()) return p / "guaji";
    if (auto p = EnvPath("HOME"); !p.empty()) return p / ".local" / "share" / "guaji";
    return fs::temp_directory_path() / "guaji";
}

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

fs::path DefaultAssetsDir() {
    if (auto p = EnvPath("GUAJI_ASSETS"); !p.empty()) return p;
    std::error_code ec;
    // For /opt/game/bin/app this tries /opt/game/bin/assets, /opt/game/assets, /opt/assets and
    // /assets, in that order.
    for (fs::path dir = ExecutableDir(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
        // The parent of the root is the root itself, so without this break the walk would never
        // end.
        if (dir == dir.root_path()) break;
    }
    if (auto p = EnvPath("GUAJI_SOURCE_DIR"); !p.empty()) return p / "assets";
    return fs::current_path(ec) / "assets";
}

fs::path InDataDir(const fs::path& path) {
    return path.is_absolute() ? path : Application::persistentDataPath() / path;
}

} // namespace

fs::path Application::persistentDataPath() {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    // The default is worked out again on each call, not stored, so dataDir stays empty unless it
    // was set.
    fs::path dir = s.dataDir.empty() ? DefaultDataDir() : s.dataDir;
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

void Application::SetPersistentDataPath(fs::path path) {
    std::lock_guard lock(State().mutex);
    State().dataDir = std::move(path);
}

fs::path Application::assetsPath() {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    // The search result is kept, so later calls skip the disk; setting an empty path makes the
    // next call search again.
    if (s.assetsDir.empty()) s.assetsDir = DefaultAssetsDir();
    return s.assetsDir;
}

void Application::SetAssetsPath(fs::path path) {
    std::lock_guard lock(State().mutex);
    State().assetsDir = std::move(path);
}

bool Application::FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(InDataDir(path), ec);
}

bool Application::DeleteFile(const fs::path& path) {
    std::error_code ec;
    return fs::remove(InDataDir(path), ec);
}

void Application::Quit() {
    if (Engine* e = Engine::TryCurrent()) e->RequestQuit();
    std::lock_guard lock(State().mutex);
    State().quit = true;
}

bool Application::quitRequested() {
    if (Engine* e = Engine::TryCurrent(); e && e->quitRequested()) return true;
    std::lock_guard lock(State().mutex);
    return State().quit;
}

void Application::ClearQuitRequest() {
    if (Engine* e = Engine::TryCurrent()) e->ClearQuitRequest();
    std::lock_guard lock(State().mutex);
    State().quit = false;
}

} // namespace engine
