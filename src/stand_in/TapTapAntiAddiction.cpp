/*
 * Plays the anti-addiction kit from one KitState: configuration, callback, scripted results and a
 * log of calls. Init installs the configuration and callback; Startup then picks a result and
 * posts the callback to the main thread, so Init has to come first for an answer to arrive.
 * EnterGame, LeaveGame and Exit only log themselves and set the inGame flag.
 */
#include "stand_in/TapTapAntiAddiction.h"

#include <deque>
#include <optional>
#include <stdexcept>

#include "engine/Log.h"
#include "stand_in/TapTapMainThread.h"

namespace stand_in {

namespace {

struct KitState {
    std::string sharedGameId;
    std::optional<AntiAddictionConfig> config;
    TapTapAntiAddiction::Callback callback;
    std::deque<std::pair<int, std::string>> scripted;
    int defaultCode = TapTapAntiAddiction::kLoginSuccess;
    std::vector<std::string> calls;
    bool inGame = false;
};

KitState& State() {
    static KitState state;
    return state;
}

// Gives the text for the default code only; scripted results bring their own. Any code other than
// the two named ones counts as a refusal.
std::string MessageFor(int code) {
    switch (code) {
    case TapTapAntiAddiction::kLoginSuccess: return "";
    case TapTapAntiAddiction::kSwitchAccount: return "切换账号";
    default: return "防沉迷认证未通过";
    }
}

} // namespace

void TapTapAntiAddiction::SetSharedGameId(std::string gameId) { State().sharedGameId = std::move(gameId); }

const std::string& TapTapAntiAddiction::sharedGameId() { return State().sharedGameId; }

void TapTapAntiAddiction::Init(const AntiAddictionConfig& config, Callback callback) {
    auto& state = State();
    state.config = config;
    state.callback = std::move(callback);
    state.calls.push_back("init");
}

bool TapTapAntiAddiction::initialized() { return State().config.has_value(); }

const AntiAddictionConfig& TapTapAntiAddiction::config() {
    // Guards the dereference of an empty optional; initialized() tells beforehand whether this
    // would throw.
    if (!State().config) throw std::logic_error("anti-addiction kit: not initialised");
    return *State().config;
}

void TapTapAntiAddiction::Startup(const std::string& userId, bool isTapUser) {
    auto& state = State();
    // Logged before the check below, so a start-up without Init still appears in Calls().
    state.calls.push_back("startup " + userId);
    // An empty callback is turned away too, since invoking an empty std::function throws.
    if (!state.config || !state.callback) {
        engine::Log::Warning("anti-addiction kit: start-up before initialisation, nothing checked");
        return;
    }
    std::pair<int, std::string> result{state.defaultCode, MessageFor(state.defaultCode)};
    // Each check uses up one scripted result. With 9002 queued and a default of 500, the first
    // check answers 9002 and the second 500.
    if (!state.scripted.empty()) {
        result = state.scripted.front();
        state.scripted.pop_front();
    }
    // The stand-in admits everyone; its answer is worth a line only when debugging.
    engine::Log::Debugf("anti-addiction kit: checking {} ({}): {}", userId, isTapUser ? "TapTap account" : "other",
                       result.first);
    // The callback of this check is the one installed now, even if Init runs again meanwhile.
    PostToMainThread([callback = state.callback, result] { callback(result.first, result.second); });
}

void TapTapAntiAddiction::EnterGame() {
    State().calls.push_back("enter");
    State().inGame = true;
}

void TapTapAntiAddiction::LeaveGame() {
    State().calls.push_back("leave");
    State().inGame = false;
}

void TapTapAntiAddiction::Exit() {
    auto& state = State();
    state.calls.push_back("exit");
    state.inGame = false;
}

void TapTapAntiAddiction::QueueResults(std::vector<std::pair<int, std::string>> results) {
    // Appends, so results left over from an earlier call are answered first.
    for (auto& r : results) State().scripted.push_back(std::move(r));
}

void TapTapAntiAddiction::SetDefaultResult(int code) { State().defaultCode = code; }

const std::vector<std::string>& TapTapAntiAddiction::Calls() { return State().calls; }

bool TapTapAntiAddiction::inGame() { return State().inGame; }

// An answer already posted carries its own callback and result, so it still arrives after a reset.
void TapTapAntiAddiction::Reset() { State() = KitState{}; }

} // namespace stand_in
