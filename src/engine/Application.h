#pragma once

#include <filesystem>

namespace engine {

// Process-wide application services: folders, files and the quit request.
class Application {
public:
    // The folder of the game's own files (preferences, the local database file):
    // $GUAJI_DATA_DIR, else $XDG_DATA_HOME/guaji, else ~/.local/share/guaji. Created on first use.
    static std::filesystem::path persistentDataPath();
    // Overrides the folder (tests point it at a temporary folder); empty: back to the default.
    static void SetPersistentDataPath(std::filesystem::path path);

    // The resources tree: a set root, else $GUAJI_ASSETS, else the first "assets" folder found
    // going up from the executable's folder, else $GUAJI_SOURCE_DIR/assets, else ./assets.
    static std::filesystem::path assetsPath();
    static void SetAssetsPath(std::filesystem::path path);

    // File helpers for the data folder (any path works; relative paths are taken from the
    // persistent data folder). Deleting a missing file is not an error and returns false.
    static bool FileExists(const std::filesystem::path& path);
    static bool DeleteFile(const std::filesystem::path& path);

    // Asks the main loop to stop (Engine::RequestQuit on the current engine; remembered in a flag
    // of its own when no engine runs).
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();  // tests
};

} // namespace engine
