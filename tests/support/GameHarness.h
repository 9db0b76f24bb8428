#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/AssetLocator.h"
#include "backend/Audio.h"
#include "game/framework/AppFacade.h"
#include "mvc/Mediator.h"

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

}  // namespace testsupport
