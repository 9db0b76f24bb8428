#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Settings.h"
#include "mvc/Singleton.h"

// The TapTap sign-in: starts the account service and its anti-addiction kit, signs the player in
// (or takes the account already signed in on the device), keeps the account's object id in
// SumSave::Tapid and lets the kit's verdict decide whether the sign-in screen offers its confirm
// button. Every continuation runs on the main thread (the service answers in a later frame).
class GameLogin : public Singleton<GameLogin> {
public:
    // The settings the service is started with; read once from the settings file when the
    // program has not handed them over before the first use.
    static void UseSettings(const engine::Settings& settings);
    static engine::Settings CurrentSettings();

    // Where the kit's verdict goes: the sign-in screen's ShowStartBtn. The screen installs itself
    // when it is created; null removes it.
    using StartButton = std::function<void(bool isShow)>;
    static void SetStartButton(StartButton show);

    void AntiAddictionInit();
    // Signs in and starts the anti-addiction check; returns at once.
    void Login();
    // Starts the check for the account signed in on the device.
    void AntiAddiction();
    void Logout();

    // The kit's result callback.
    void OnAntiAddictionResult(int code, const std::string& errorMsg);

    GameLogin() = default;

protected:
    void Initialize() override;

private:
    void Signed(const std::string& objectId);
    static void ShowStartBtn(bool isShow);
};
