/*
 * Keeps the preference values as one JSON object in a process-wide state and mirrors it to disk.
 * Every public call takes the state's lock; all but Reload do so through Locked, which loads the
 * file on first use and hands the callback the state and its values. Setters change the object and
 * then rewrite the whole file while still holding the lock, so changes reach the file in the order
 * they were made.
 */
#include "engine/Preferences.h"

#include <fstream>
#include <mutex>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PrivateFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct PrefState {
    std::recursive_mutex mutex;
    // Empty until the first load and again after Reload; `file` is set in the same step that fills
    // it, so it is current only while this holds a value.
    std::optional<nlohmann::json> values;
    fs::path file;
};

PrefState& State() {
    static PrefState state;
    return state;
}

nlohmann::json& Values(PrefState& s) {
    if (!s.values) {
        s.file = Application::persistentDataPath() / "preferences.json";
        // The empty object goes in before the read, so a missing, unparsable or non-object file
        // still leaves a usable store.
        s.values = nlohmann::json::object();
        std::ifstream in(s.file, std::ios::binary);
        if (in) {
            try {
                nlohmann::json parsed = nlohmann::json::parse(in);
                if (parsed.is_object()) {
                    s.values = std::move(parsed);
                } else {
                    Log::Warningf("preferences file {} holds no object; starting empty", s.file.string());
                }
            } catch (const std::exception& e) {
                Log::Warningf("preferences file {} is unreadable ({}); starting empty", s.file.string(), e.what());
            }
        }
    }
    return *s.values;
}

void WriteFile(PrefState& s) {
    std::string error;
    if (!WritePrivateFile(s.file, Values(s).dump(2), error)) {
        Log::Errorf("cannot write preferences file {}: {}", s.file.string(), error);
    }
}

// Plain `auto` returns by value, so a result stays usable after the lock is released.
template <class F>
auto Locked(F&& f) {
    PrefState& s = State();
    std::lock_guard lock(s.mutex);
    return f(s, Values(s));
}

} // namespace

void Preferences::SetString(std::string_view key, std::string_view value) {
    Locked([&](PrefState& s, nlohmann::json& v) {
        v[std::string(key)] = std::string(value);
        WriteFile(s);
    });
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Locked([&](PrefState&, nlohmann::json& v) {
        auto it = v.find(std::string(key));
        return it != v.end() && it->is_string() ? it->get<std::string>() : std::string(defaultValue);
    });
}

void Preferences::SetInt(std::string_view key, int value) {
    Locked([&](PrefState& s, nlohmann::json& v) {
        v[std::string(key)] = value;
        WriteFile(s);
    });
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Locked([&](PrefState&, nlohmann::json& v) {
        auto it = v.find(std::string(key));
        return it != v.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
    });
}

void Preferences::SetFloat(std::string_view key, float value) {
    Locked([&](PrefState& s, nlohmann::json& v) {
        // Kept as a JSON floating-point number: 2.0f is dumped as 2.0, not 2, and so still passes
        // GetFloat's kind check after a reload.
        v[std::string(key)] = static_cast<double>(value);
        WriteFile(s);
    });
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Locked([&](PrefState&, nlohmann::json& v) {
        auto it = v.find(std::string(key));
        return it != v.end() && it->is_number_float() ? static_cast<float>(it->get<double>()) : defaultValue;
    });
}

bool Preferences::HasKey(std::string_view key) {
    return Locked([&](PrefState&, nlohmann::json& v) { return v.contains(std::string(key)); });
}

void Preferences::DeleteKey(std::string_view key) {
    Locked([&](PrefState& s, nlohmann::json& v) {
        // Erasing a missing key returns 0 and leaves the file untouched.
        if (v.erase(std::string(key)) > 0) WriteFile(s);
    });
}

void Preferences::DeleteAll() {
    Locked([&](PrefState& s, nlohmann::json& v) {
        v = nlohmann::json::object();
        WriteFile(s);
    });
}

void Preferences::Save() {
    Locked([&](PrefState& s, nlohmann::json&) { WriteFile(s); });
}

void Preferences::Reload() {
    // Locks by hand because Locked would first load the very values being dropped. The next access
    // works out the path again too.
    PrefState& s = State();
    std::lock_guard lock(s.mutex);
    s.values.reset();
}

fs::path Preferences::FilePath() {
    // Going through Locked makes sure the path has been set, even when this is the first call.
    return Locked([&](PrefState& s, nlohmann::json&) { return s.file; });
}

} // namespace engine
