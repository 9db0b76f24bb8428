#pragma once

#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/Composition.h"
#include "app/GameHost.h"
#include "backend/AssetLocator.h"
#include "backend/Audio.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "game/framework/AppFacade.h"
#include "game/framework/AudioManager.h"
#include "game/framework/AudioSource.h"
#include "game/model/SumSave.h"
#include "mvc/IMediator.h"
#include "mvc/Mediator.h"
#include "mvc/NotificationCenter.h"
#include "stand_in/AndroidBridge.h"
#include "stand_in/Analytics.h"
#include "ui/TouchRouter.h"
#include "ui/driver/TestDriver.h"

namespace testsupport {

// What the framework's audio sees: every clip exists, every effect play is recorded.
// Install it with AudioSource::SetDevice (GameHarness does).
class AudioSpy : public backend::Audio {
public:
    AudioSpy();

    bool audible() const override { return false; }
    bool LoadEffect(std::string_view) override { return true; }
    bool PlayEffect(std::string_view resource_path) override;
    bool SetMusic(std::string_view resource_path) override;
    bool PlayMusic() override;
    void StopMusic() override { playing_ = false; }
    bool musicPlaying() const override { return playing_; }
    void SetPaused(bool paused) override { paused_ = paused; }
    void SetMuted(bool muted) override { muted_ = muted; }

    // Resource paths of the effects played, in order ("AudioClip/购买物品").
    std::vector<std::string> effects;
    std::string music;
    // How many times the effect (by clip name, "购买物品") was played.
    int Count(std::string_view clipName) const;
    void Clear() { effects.clear(); }

private:
    bool playing_ = false;
};

// One notification as a test sees it: the name and the body as text ("" for no body, the
// number for an int, the text for a std::string; "<other>" for anything else).
struct SentNotification {
    std::string name;
    std::string body;
    std::any data;
    bool operator==(const SentNotification& o) const { return name == o.name && body == o.body; }
};
std::string BodyText(const std::any& data);

// Listens on the game facade for the given names while it lives (a mediator of its own name,
// removed again in the destructor) and records what arrives, in order.
class NotificationSpy {
public:
    explicit NotificationSpy(std::vector<std::string> names, std::string spyName = "TestNotificationSpy");
    ~NotificationSpy();
    NotificationSpy(const NotificationSpy&) = delete;
    NotificationSpy& operator=(const NotificationSpy&) = delete;

    const std::vector<SentNotification>& sent() const;
    // "name" or "name=body" per notification, for compact expectations.
    std::vector<std::string> Lines() const;
    void Clear();
    // Runs f whenever a notification arrives (a stand-in for the handler of a later subsystem).
    void OnNotification(std::function<void(const std::string& name, const std::any& data)> f);

private:
    class Listener;
    std::shared_ptr<Listener> listener_;
    std::string name_;
};


// The game as a test plays it: the headless backend (the same drawing as the window, off
// screen), the main scene loaded, the ui test driver, a fixed frame time of 1/30 s, a scripted
// random source, the audio spy as the sound device, and a data folder of its own (preferences
// start empty). The game state (SumSave), the Android and analytics stand-ins and the facade's
// registrations are put back when it ends, so the next test starts from a fresh process state.
//
//   testsupport::GameHarness game;                       // scene loaded, first frame not yet run
//   game.Step();                                         // start hooks: "启动MVC框架", screens hidden
//   game.driver().Tap("MainCanvas/LoginPanels/TapLoginBtn");
//   EXPECT_EQ(game.audio().Count("购买物品"), 1);
class GameHarness {
public:
    struct Options {
        bool loadMainScene = true;
        std::string scene = "Main";
    };

    GameHarness() : GameHarness(Options{}) {}
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    engine::Engine& engine() { return host_->engine(); }
    ui::TestDriver& driver() { return host_->driver(); }
    backend::Backend& backend() { return host_->backend(); }
    app::GameHost& host() { return *host_; }
    AudioSpy& audio() { return *audio_; }
    // Draws come from here: add values before the code under test draws them.
    engine::ScriptedRandomSource& random() { return *random_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void Step(int frames = 1) { host_->driver().StepFrames(frames); }
    void StepSeconds(float seconds) { host_->driver().StepSeconds(seconds); }
    // The object at a path from the scene root, or null.
    engine::Object* Find(std::string_view path) { return host_->driver().Find(path); }
    // The T on the object at the path; null when either is missing.
    template <class T>
    T* Get(std::string_view path) {
        engine::Object* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Draws the scene and writes it as a PNG.
    bool Screenshot(const std::filesystem::path& png) { return host_->Screenshot(png); }

private:
    static void ResetProcessState();

    std::filesystem::path dataDir_;
    std::shared_ptr<AudioSpy> audio_;
    std::shared_ptr<engine::ScriptedRandomSource> random_;
    std::unique_ptr<app::GameHost> host_;
};

// ---- definitions. They stay in the header: the support library is linked after the game and
// backend libraries, so what it needs from them must be compiled into the test itself.

inline AudioSpy::AudioSpy() : Audio(backend::AssetLocator({})) {}

inline bool AudioSpy::PlayEffect(std::string_view resource_path) {
    effects.emplace_back(resource_path);
    ++stats_.effects_played;
    return true;
}

inline bool AudioSpy::SetMusic(std::string_view resource_path) {
    music = std::string(resource_path);
    return true;
}

inline bool AudioSpy::PlayMusic() {
    playing_ = !music.empty();
    if (playing_) ++stats_.music_started;
    return playing_;
}

inline int AudioSpy::Count(std::string_view clipName) const {
    const std::string path = "AudioClip/" + std::string(clipName);
    return static_cast<int>(std::count(effects.begin(), effects.end(), path));
}

class NotificationSpy::Listener : public DruvanMVC::Mediator {
public:
    Listener(std::string name, std::vector<std::string> names) : Mediator(std::move(name)), names_(std::move(names)) {}

    void HandleNotification(const std::string& name, const std::any& data) override {
        sent.push_back({name, BodyText(data), data});
        if (hook) hook(name, data);
    }
    std::vector<std::string> ListNotificationInterests() const override { return names_; }

    std::vector<SentNotification> sent;
    std::function<void(const std::string&, const std::any&)> hook;

private:
    std::vector<std::string> names_;
};

inline NotificationSpy::NotificationSpy(std::vector<std::string> names, std::string spyName)
    : listener_(std::make_shared<Listener>(spyName, std::move(names))), name_(std::move(spyName)) {
    MVC::AppFacade::I()->RegisterMediator(listener_);
}

inline NotificationSpy::~NotificationSpy() { MVC::AppFacade::I()->RemoveMediator(name_); }

inline const std::vector<SentNotification>& NotificationSpy::sent() const { return listener_->sent; }

inline std::vector<std::string> NotificationSpy::Lines() const {
    std::vector<std::string> lines;
    for (const auto& n : listener_->sent) lines.push_back(n.data.has_value() ? n.name + "=" + n.body : n.name);
    return lines;
}

inline void NotificationSpy::Clear() { listener_->sent.clear(); }

inline void NotificationSpy::OnNotification(std::function<void(const std::string&, const std::any&)> f) {
    listener_->hook = std::move(f);
}


inline GameHarness::GameHarness(Options options)
    : audio_(std::make_shared<AudioSpy>()), random_(std::make_shared<engine::ScriptedRandomSource>()) {
    ResetProcessState();
    std::random_device seed;
    dataDir_ = std::filesystem::temp_directory_path() /
               ("guaji-harness-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir_);
    engine::Application::SetPersistentDataPath(dataDir_);
    engine::Preferences::Reload();
    engine::Random::SetSource(random_);

    app::HostOptions host;
    host.headless = true;
    host.scene = options.scene;
    host_ = std::make_unique<app::GameHost>(host);
    AudioSource::SetDevice(audio_.get());
    host_->engine().SetFrameTime(1.0f / 30.0f);
    if (options.loadMainScene) host_->LoadScene();
}

inline GameHarness::~GameHarness() {
    host_.reset();
    AudioSource::SetDevice(nullptr);
    ResetProcessState();
    engine::Random::SetSource(nullptr);
    engine::Application::SetPersistentDataPath({});
    engine::Preferences::Reload();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

inline void GameHarness::ResetProcessState() { app::ResetProcessState(); }

}  // namespace testsupport
