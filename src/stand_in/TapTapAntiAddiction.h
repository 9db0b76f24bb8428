#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace stand_in {

struct AntiAddictionConfig {
    std::string gameId;             // the account service's client id
    bool showSwitchAccount = false; // the kit's own switch-account button
};

// The anti-addiction kit of the account service. After a start-up check it calls the result
// callback with a code: 500 the player may play, 9002 the player chose to switch accounts (the
// game signs out), anything else a refusal the game answers by signing in again. Here every check
// passes with 500 unless a test or the desktop build scripts other codes. Answers come on the
// main thread in the next frame.
class TapTapAntiAddiction {
public:
    using Callback = std::function<void(int code, const std::string& errorMsg)>;

    static constexpr int kLoginSuccess = 500;
    static constexpr int kSwitchAccount = 9002;

    // The game id of the kit's shared configuration.
    static void SetSharedGameId(std::string gameId);
    static const std::string& sharedGameId();

    static void Init(const AntiAddictionConfig& config, Callback callback);
    static bool initialized();
    static const AntiAddictionConfig& config();

    // Checks the account; the result reaches the callback. Before Init nothing is checked (a
    // warning is logged).
    static void Startup(const std::string& userId, bool isTapUser);
    static void EnterGame();
    static void LeaveGame();
    static void Exit();

    // ---- controls for tests and the desktop build
    // The codes of the next checks, in order (with their messages); once used up, the default.
    static void QueueResults(std::vector<std::pair<int, std::string>> results);
    static void SetDefaultResult(int code);  // 500 at start
    // What the game asked of the kit, in order: "init", "startup <id>", "enter", "leave", "exit".
    static const std::vector<std::string>& Calls();
    static bool inGame();
    // Back to the start state: not initialised, default 500, no scripted codes, no calls.
    static void Reset();
};

} // namespace stand_in
