#pragma once

// The real game for benchmarks: the program's host (app::GameHost) in a data folder and working
// folder of its own, against the private server, with a player signed in through the sign-in
// screens (tests/app/signin.script).
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/GameHost.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "game/framework/GameLogin.h"
#include "support/TestDatabase.h"
#include "ui/driver/ScriptRunner.h"

namespace bench {

inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A run of the game as the program makes it, in a data folder and working folder of its own.
class Game {
public:
    explicit Game(bool headless) : folder_(MakeFolder()) {
        app::ResetProcessState();
        engine::Application::SetPersistentDataPath(folder_);
        engine::Preferences::Reload();
        engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(20261228));
        GameLogin::UseSettings(testsupport::Database().Settings());
        std::filesystem::current_path(folder_);
        app::HostOptions options;
        options.headless = headless;
        options.sound = false;
        host_ = std::make_unique<app::GameHost>(options);
        host_->LoadScene();
    }
    ~Game() {
        host_.reset();
        app::ResetProcessState();
        engine::Random::SetSource(nullptr);
        engine::Application::SetPersistentDataPath({});
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

    app::GameHost& host() { return *host_; }

    // The sign-in road of a new player to the main menu.
    void SignIn() {
        std::ostringstream out;
        std::ostringstream err;
        ui::ScriptRunner runner(host_->driver(), out, err);
        const std::filesystem::path script = testsupport::Database().SourceDir() / "tests" / "app" / "signin.script";
        if (runner.RunFile(script) != 0) throw std::runtime_error("the sign-in script failed:\n" + err.str());
    }

    void Tap(const std::string& path) {
        host_->driver().Tap(path);
        host_->driver().StepFrames(2);
    }

    // CPU milliseconds per frame of `frames` frames of the program's loop, unpaced.
    double FrameMs(int frames) {
        host_->Run(app::GameHost::Loop{30, false, true});  // what the last change left to draw
        const double cpu0 = CpuSeconds();
        host_->Run(app::GameHost::Loop{frames, false, true});
        return (CpuSeconds() - cpu0) * 1e3 / frames;
    }

    // The share of a core the paced loop takes over `seconds`.
    double CoreShare(double seconds) {
        host_->Run(app::GameHost::Loop{15, true, true});
        const auto start = std::chrono::steady_clock::now();
        const double cpu0 = CpuSeconds();
        host_->Run(app::GameHost::Loop{static_cast<long long>(seconds * host_->engine().frameRate()), true, true});
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return (CpuSeconds() - cpu0) / wall;
    }

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "guaji-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }

    std::filesystem::path folder_;
    std::unique_ptr<app::GameHost> host_;
};

}  // namespace bench
