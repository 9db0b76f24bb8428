#pragma once

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace stand_in {

// What the game asks of the Android platform: runtime permissions, the current activity and the
// device-serial call of the helper plugin. There is no Android here: every permission counts as
// granted and a request is granted at once without a dialog (so no focus change follows it),
// unless a test or the desktop build says otherwise. State is process-wide, like the platform's.
class AndroidBridge {
public:
    // The running activity, handed to plugin calls.
    struct Activity {
        std::string name;
    };

    // Whether the user has granted the permission.
    static bool HasUserAuthorizedPermission(const std::string& permission);
    // Asks the user for the permission. The request is recorded; the answer (granted unless an
    // answer handler says no) takes effect at once.
    static void RequestUserPermission(const std::string& permission);

    static const Activity& CurrentActivity();

    // The Java side: the engine's player class, its static field "currentActivity" and the
    // plugin methods called on it. Nothing runs them here; each call is recorded in order, and a
    // method a test makes fail throws JavaError as a failing Java call would.
    static constexpr const char* kPlayerClass = "com.guaji.player.GamePlayer";
    struct JavaCall {
        std::string target;  // the class of a static call, else the activity's name
        std::string method;
        std::vector<std::string> args;
    };
    struct JavaError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // The object a static field of a class holds: the current activity for the player class's
    // "currentActivity", none for any other.
    static const Activity* GetStatic(const std::string& className, const std::string& field);
    static void CallStatic(const std::string& className, const std::string& method, std::vector<std::string> args = {});
    static void Call(const Activity& on, const std::string& method, std::vector<std::string> args = {});
    static const std::vector<JavaCall>& JavaCalls();
    static void FailJavaMethod(std::string method);
    // The device serial that the helper plugin reports for the activity; "unknown" unless set.
    static std::string GetDeviceSerial(const Activity& activity);

    // ---- controls for tests and the desktop build
    static void SetPermissionGranted(const std::string& permission, bool granted);
    // Decides each request: true grants it. Without a handler every request is granted.
    static void SetPermissionAnswer(std::function<bool(const std::string& permission)> answer);
    // Every permission requested so far, in order.
    static const std::vector<std::string>& PermissionRequests();
    static void SetDeviceSerial(std::string serial);
    // Back to the start state: everything granted, no requests, no handler, serial "unknown",
    // no Java calls and none failing.
    static void Reset();
};

} // namespace stand_in
