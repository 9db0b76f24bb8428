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
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

} // namespace

bool AndroidBridge::HasUserAuthorizedPermission(const std::string& permission) {
    return !State().refused.contains(permission);
}

void AndroidBridge::RequestUserPermission(const std::string& permission) {
    BridgeState& state = State();
    state.requests.push_back(permission);
    const bool granted = state.answer ? state.answer(permission) : true;
    SetPermissionGranted(permission, granted);
}

const AndroidBridge::Activity& AndroidBridge::CurrentActivity() { return State().activity; }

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
