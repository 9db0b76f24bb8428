#pragma once

#include <functional>
#include <set>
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
    // The device serial that the helper plugin reports for the activity; "unknown" unless set.
    static std::string GetDeviceSerial(const Activity& activity);

    // ---- controls for tests and the desktop build
    static void SetPermissionGranted(const std::string& permission, bool granted);
    // Decides each request: true grants it. Without a handler every request is granted.
    static void SetPermissionAnswer(std::function<bool(const std::string& permission)> answer);
    // Every permission requested so far, in order.
    static const std::vector<std::string>& PermissionRequests();
    static void SetDeviceSerial(std::string serial);
    // Back to the start state: everything granted, no requests, no handler, serial "unknown".
    static void Reset();
};

} // namespace stand_in
