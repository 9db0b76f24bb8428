/*
 * Answers permission, activity and plugin calls from one BridgeState that the static methods
 * share. A permission request passes through the optional answer handler into the refused set,
 * which later permission checks consult. Static and instance Java calls both end in Record, which
 * logs them and may throw.
 */
#include "stand_in/AndroidBridge.h"

#include <utility>

namespace stand_in {

namespace {

struct BridgeState {
    std::set<std::string> refused;  // everything not in here is granted
    std::vector<std::string> requests;
    std::function<bool(const std::string&)> answer;
    std::string serial = "unknown";
    AndroidBridge::Activity activity{"guaji"};
    std::vector<AndroidBridge::JavaCall> javaCalls;
    std::set<std::string> failing;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

// The call is logged before the failure test, so one that throws JavaError still shows in
// JavaCalls(). Failure goes by method name alone, whatever the target.
void Record(std::string target, const std::string& method, std::vector<std::string> args) {
    BridgeState& state = State();
    state.javaCalls.push_back({std::move(target), method, std::move(args)});
    if (state.failing.contains(method)) throw AndroidBridge::JavaError("java method " + method + " failed");
}

} // namespace

bool AndroidBridge::HasUserAuthorizedPermission(const std::string& permission) {
    return !State().refused.contains(permission);
}

void AndroidBridge::RequestUserPermission(const std::string& permission) {
    BridgeState& state = State();
    // Noted before the handler runs, so a handler that reads PermissionRequests() already finds
    // this request there.
    state.requests.push_back(permission);
    const bool granted = state.answer ? state.answer(permission) : true;
    SetPermissionGranted(permission, granted);
}

const AndroidBridge::Activity& AndroidBridge::CurrentActivity() { return State().activity; }

// The pointer leads into the shared state. Reset assigns over that state in place, so a pointer
// kept across it stays valid and then shows the start values.
const AndroidBridge::Activity* AndroidBridge::GetStatic(const std::string& className, const std::string& field) {
    if (className == kPlayerClass && field == "currentActivity") return &State().activity;
    return nullptr;
}

void AndroidBridge::CallStatic(const std::string& className, const std::string& method, std::vector<std::string> args) {
    Record(className, method, std::move(args));
}

void AndroidBridge::Call(const Activity& on, const std::string& method, std::vector<std::string> args) {
    Record(on.name, method, std::move(args));
}

const std::vector<AndroidBridge::JavaCall>& AndroidBridge::JavaCalls() { return State().javaCalls; }

// The name stays in the set until Reset, so every later call of that method throws, not just the
// next.
void AndroidBridge::FailJavaMethod(std::string method) { State().failing.insert(std::move(method)); }

std::string AndroidBridge::GetDeviceSerial(const Activity&) { return State().serial; }

void AndroidBridge::SetPermissionGranted(const std::string& permission, bool granted) {
    if (granted) {
        State().refused.erase(permission);
    } else {
        State().refused.insert(permission);
    }
}

void AndroidBridge::SetPermissionAnswer(std::function<bool(const std::string&)> answer) {
    State().answer = std::move(answer);
}

const std::vector<std::string>& AndroidBridge::PermissionRequests() { return State().requests; }

void AndroidBridge::SetDeviceSerial(std::string serial) { State().serial = std::move(serial); }

void AndroidBridge::Reset() { State() = BridgeState{}; }

} // namespace stand_in
