#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Composition.h"
#include "app/GameTypes.h"
#include "backend/Backend.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "game/framework/AudioSource.h"
#include "game/framework/FirstScene.h"
#include "ui/TouchRouter.h"
#include "ui/driver/TestDriver.h"

namespace app {

struct HostOptions {
    bool headless = false;  // no window, silent sound; frames are drawn off screen
    std::string font;       // empty: GUAJI_FONT, then fontconfig
    bool sound = true;
    std::string scene = "Main";
};

// The running game: the platform backend, the engine with its scene, touch routing and the test
// driver, wired together. The program and the test harness both run the game through it. It
// composes the process first (the facade, the registration list, the hooks).
class GameHost {
public:
    // Throws std::runtime_error when a window is asked for and none can be opened.
    explicit GameHost(const HostOptions& options)
        : options_(options), backend_((Compose(), std::make_unique<backend::Backend>(BackendOptionsOf(options)))) {
        RegisterGameTypes();
        engine_ = std::make_unique<engine::Engine>();
        router_ = std::make_unique<ui::TouchRouter>(*engine_);
        driver_ = std::make_unique<ui::TestDriver>(*engine_, *router_);
        backend_->Attach(*router_);
        backend_->InstallScreenshotHook(*engine_);
        AudioSource::SetDevice(&backend_->audio());
    }

    ~GameHost() {
        if (AudioSource::Device() == &backend_->audio()) AudioSource::SetDevice(nullptr);
        driver_.reset();
        router_.reset();
        engine_.reset();  // the scene goes before the backend it draws with
    }

    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    engine::Engine& engine() { return *engine_; }
    backend::Backend& backend() { return *backend_; }
    ui::TouchRouter& router() { return *router_; }
    ui::TestDriver& driver() { return *driver_; }

    // Builds the first scene (its hooks run; its start hooks run with the first frame).
    std::vector<engine::Object*> LoadScene() { return FirstScene::Load(options_.scene); }

    // One frame: input, the frame loop, and drawing what changed (a frame in which nothing
    // changed shows the last one again at no cost).
    void Frame() {
        Step();
        backend_->DrawChangedFrame(*engine_);
    }

    // The same without drawing: a run nobody looks at (headless) draws only when a screenshot
    // asks for the picture.
    void Step() {
        HandleInput();
        engine_->Step();
    }

    // The device's input since the last call: application events to the engine, touches and
    // text to the widgets.
    void HandleInput() { backend::Backend::Route(backend_->PumpInto(*engine_), *router_); }

    // Lays out and draws the scene as it stands.
    void Draw() { backend_->DrawFrame(*engine_); }

    // Draws the scene and writes it as a PNG of the 720 x 1280 canvas.
    bool Screenshot(const std::filesystem::path& png) {
        Draw();
        return backend_->renderer().SaveScreenshot(png.string());
    }

    bool quitRequested() const { return engine_->quitRequested(); }

    // The program's frame loop: frames until the quit (or `frames` of them, when given). Paced
    // at the engine's frame rate (a slow frame does not make the next ones hurry), or as fast as
    // they come. Each frame draws what changed unless `draw` is off (nobody looks). Returns the
    // frames run.
    struct Loop {
        std::optional<long long> frames;
        bool paced = true;
        bool draw = true;
    };
    long long Run(const Loop& loop) {
        using Clock = std::chrono::steady_clock;
        long long frame = 0;
        auto due = Clock::now();
        while (!quitRequested() && !engine::Application::quitRequested()) {
            if (loop.frames && frame >= *loop.frames) break;
            if (loop.draw) {
                Frame();
            } else {
                Step();
            }
            ++frame;
            if (!loop.paced) continue;
            due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / engine_->frameRate()));
            const auto now = Clock::now();
            if (due > now) {
                std::this_thread::sleep_until(due);
            } else {
                due = now;
            }
        }
        return frame;
    }

    // The game ends (window closed, the counted frames or the script run out): every running
    // screen hears it (OnAppQuit) and leaves as it would, so what it holds is stored.
    void Quit() { engine_->NotifyQuit(); }

private:
    static backend::BackendOptions BackendOptionsOf(const HostOptions& o) {
        backend::BackendOptions b;
        b.headless = o.headless;
        b.font = o.font;
        b.sound = o.sound;
        return b;
    }

    HostOptions options_;
    std::unique_ptr<backend::Backend> backend_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<ui::TouchRouter> router_;
    std::unique_ptr<ui::TestDriver> driver_;
};

} // namespace app
