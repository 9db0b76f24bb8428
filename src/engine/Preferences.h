#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The local key-value preference store: text, integer and float values under text keys (any
// UTF-8). Stored as one JSON object in "preferences.json" in the persistent data folder
// (Application::persistentDataPath). Every change is written through at once (atomically, by
// renaming a temporary file), so nothing is lost when the process ends without Save.
// Reading a key as the wrong kind gives the default, like a missing key.
class Preferences {
public:
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store (changes are already written; kept for callers that save explicitly).
    static void Save();

    // Forgets the values in memory and reads the file again on next use (tests; also after the
    // data folder changed).
    static void Reload();
    // The file in use.
    static std::filesystem::path FilePath();
};

} // namespace engine
